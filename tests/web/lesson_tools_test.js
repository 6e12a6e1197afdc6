// The lesson tools in the web edition, in headless Chromium: "Alles zurücksetzen" after
// random steps against a fresh start (also one that a link set), each source against the
// energy it sets, and the keyboard help against the keys the page really answers.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { openPage, canvasPixels } = require('./support');

const CANVASES = ['PaintBox1', 'PaintBox2', 'PaintBox3'];

// What a fresh start shows: the views' pixels, the read-outs, the cursor read-out and what
// a screen reader hears of the sliders.
async function stateOf(session) {
  const shown = await session.evaluate(() => {
    const ids = ['Edit1', 'Edit2', 'Edit11', 'Edit3', 'Edit4', 'Edit7', 'Edit8', 'Edit12'];
    const sliders = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3'];
    return {
      readOuts: ids.map((id) => document.getElementById(id).value),
      spoken: sliders.map((id) => document.getElementById(id).getAttribute('aria-valuetext') + '|' +
                                  document.getElementById(id + 'Text').textContent),
      thumbs: sliders.map((id) => document.getElementById(id).querySelector('.thumb').getAttribute('style')),
      nuclide: document.getElementById('NuclideLabel').hidden,
    };
  });
  const pixels = [];
  for (const id of CANVASES) pixels.push(await canvasPixels(session, id));
  return { ...shown, pixels };
}

// Random slider steps by key and by position, the pointer over the spectrum, and F9.
async function walkAround(session, seed) {
  let state = seed;
  const random = (n) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % n;
  };
  const keys = ['ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End'];
  const ids = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3'];
  for (let step = 0; step < 12; ++step) {
    const slider = random(3);
    if (step % 4 === 3) {
      await session.evaluate((index, fraction) => {
        const all = window.gammastreu.sliders;
        const slider = [all.angle, all.energy, all.zoom][index];
        slider.set(slider.min + Math.floor(fraction * (slider.max - slider.min)));
      }, slider, random(1000) / 1000);
    } else {
      await session.focus(ids[slider]);
      await session.press(keys[random(keys.length)]);
    }
  }
  const box = await session.evaluate(() => {
    const { left, top } = document.getElementById('PaintBox3').getBoundingClientRect();
    return { left, top };
  });
  await session.mouse.move(box.left + 200, box.top + 100);
  await session.press('F9');
}

async function pressAltR(session) {
  await session.page.keyboard.down('Alt');
  await session.page.keyboard.press('KeyR');
  await session.page.keyboard.up('Alt');
}

for (const [name, query] of [['the usual start', '?massstab=1'],
                             ['a link\'s start', '?massstab=1&winkel=90&energie=661,7&zoom=40']]) {
  describe(`"Alles zurücksetzen" from ${name}`, () => {
    let session;
    before(async () => { session = await openPage('de-DE', 1, query); });
    after(async () => session && session.close());

    it('Alt+R after random steps shows the fresh start, keeps the series and says so', async () => {
      const fresh = await stateOf(session);
      for (const seed of [1, 7]) {
        await walkAround(session, seed);
        assert.notDeepEqual((await stateOf(session)).readOuts, fresh.readOuts);
        await session.focus('ScrollBar2');
        await pressAltR(session);
        const reset = await stateOf(session);
        assert.deepEqual(reset.readOuts, fresh.readOuts);
        assert.deepEqual(reset.spoken, fresh.spoken);
        assert.deepEqual(reset.thumbs, fresh.thumbs);
        assert.equal(reset.nuclide, fresh.nuclide);
        CANVASES.forEach((id, index) => assert.ok(reset.pixels[index].equals(fresh.pixels[index]), id));
        assert.equal(await session.evaluate(() => document.activeElement.id), 'ScrollBar2');
      }
      assert.equal(await session.evaluate(() => window.gammastreu.core._gs_series_size()), 2);
      const expected = query.includes('winkel=90') ? 'Alles zurückgesetzt: 90 °, 661,7 keV, Zoom 40'
                                                   : 'Alles zurückgesetzt: 50 °, 300 keV, Zoom 20';
      assert.equal(await session.evaluate(() => document.getElementById('LessonAnnouncer').textContent),
                   expected);
    });
  });
}

describe('the sources and the keyboard help in the page', () => {
  let session;
  before(async () => { session = await openPage('de-DE'); });
  after(async () => session && session.close());

  it('offers "Quelle …", "Alles zurücksetzen" and "Tastenhilfe" in the context menu', async () => {
    await session.evaluate(() => window.gammastreu.contextMenu.open(10, 10));
    const labels = await session.evaluate(() => Array.from(
      document.querySelectorAll('#ContextMenu [role="menuitem"]'), (item) => item.textContent));
    for (const wanted of ['Quelle …', 'Alles zurücksetzenAlt+R', 'TastenhilfeUmschalt+F1']) {
      assert.ok(labels.includes(wanted), wanted);
    }
    await session.evaluate(() => window.gammastreu.contextMenu.close());
  });

  it('sets each source\'s line exactly and names the nuclide while the energy is on it', async () => {
    const expected = [['Am-241', 595, '59,5'], ['Cd-109', 880, '88'], ['Co-57', 1221, '122,1'],
                      ['Tc-99m', 1405, '140,5'], ['Ba-133', 3560, '356'], ['Na-22', 5110, '511'],
                      ['Cs-137', 6617, '661,7']];
    for (const [index, [name, position, readOut]] of expected.entries()) {
      await session.evaluate(() => window.gammastreu.lesson.showSources());
      await session.page.click(`#Source${index}`);
      const shown = await session.evaluate(() => ({
        position: window.gammastreu.sliders.energy.position,
        energy: document.getElementById('Edit8').value,
        label: document.getElementById('NuclideLabel').hidden ? null
                                                             : document.getElementById('NuclideLabel').textContent,
        spoken: document.getElementById('NuclideText').textContent,
        dialog: document.getElementById('SourceDialog').hidden,
      }));
      assert.deepEqual(shown, { position, energy: readOut, label: name, spoken: `Linie von ${name}.`,
                                dialog: true });
    }
    assert.equal(await session.evaluate(() => document.getElementById('Source7').disabled), true);
    assert.match(await session.evaluate(() => document.getElementById('Source7').textContent),
                 /^Co-60: 1173,2 und 1332,5 keV \(über 800 keV/);
    await session.focus('ScrollBar2');
    await session.press('ArrowLeft');
    assert.deepEqual(await session.evaluate(() => [document.getElementById('NuclideLabel').hidden,
                                                   document.getElementById('NuclideText').textContent]),
                     [true, '']);
  });

  it('lists every key the page answers, and answers every key it lists', async () => {
    // Probe: a key the page takes is one whose default it prevents. Every function key and
    // letter with each modifier, and the keys a focused slider or the window takes (a
    // slider steps alike with a modifier held, so those go plain).
    const answered = await session.evaluate(() => {
      const names = [];
      for (let f = 1; f <= 12; ++f) names.push(['F' + f, 'F' + f]);
      for (let c = 65; c <= 90; ++c) names.push([String.fromCharCode(c + 32), 'Key' + String.fromCharCode(c)]);
      const plain = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown',
                     'Home', 'End', 'Enter', 'Escape', 'Delete', ' '];
      names.push(['Tab', 'Tab'], [',', 'Comma']);
      const portable = { ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down',
                         PageUp: 'PgUp', PageDown: 'PgDown', Delete: 'Del', Escape: 'Esc', ' ': 'Space' };
      const modifiers = [{}, { shiftKey: true }, { ctrlKey: true }, { altKey: true }];
      const prefix = (m) => (m.ctrlKey ? 'Ctrl+' : '') + (m.altKey ? 'Alt+' : '') + (m.shiftKey ? 'Shift+' : '');
      const found = new Set();
      const closeAll = () => {
        for (const dialog of document.querySelectorAll('[role="dialog"]')) dialog.hidden = true;
        window.gammastreu.contextMenu.close();
      };
      for (const target of ['Button3', 'ScrollBar2']) {
        const probes = [...names.flatMap(([key, code]) => modifiers.map((m) => [key, code, m])),
                        ...plain.map((key) => [key, key, {}])];
        for (const [key, code, modifier] of probes) {
          {
            closeAll();
            const element = document.getElementById(target);
            element.focus();
            const event = new KeyboardEvent('keydown', { key, code, bubbles: true, cancelable: true, ...modifier });
            element.dispatchEvent(event);
            if (event.defaultPrevented) {
              const name = portable[key] || (key.length === 1 ? key.toUpperCase() : key);
              found.add(prefix(modifier) + name);
            }
          }
        }
      }
      closeAll();
      return Array.from(found).sort();
    });
    const listed = await session.evaluate(() => window.gammastreu.lesson.keyHelp);
    const listedKeys = new Set(listed.flatMap((entry) => entry.keys));
    for (const key of answered) assert.ok(listedKeys.has(key), `${key} is answered but not in the help`);
    for (const entry of listed.filter((e) => e.handler === 'command' || e.handler === 'slider')) {
      for (const key of entry.keys) assert.ok(answered.includes(key), `${key} is in the help but not answered`);
    }
    await session.evaluate(() => window.gammastreu.resetAll());
  });
});
