// The web edition in the system's headless Chromium, opened from disk with the network
// blocked, against the desktop edition's rendering of the same positions.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { describe, it, before, after } = require('node:test');
const {
  PAGE, VIEWS, openPage, nativeReference, pagePositions, assertMatchesDesktop, canvasPixels,
  firstDifference,
} = require('./support');

const START = [-50, 3000, 20];

// Each keyboard action on a slider, and the position it leads to from the one before.
const KEY_STEPS = [
  { slider: 'ScrollBar2', key: 'ArrowRight', position: [-50, 3001, 20] },
  { slider: 'ScrollBar2', key: 'ArrowUp', position: [-50, 3000, 20] },
  { slider: 'ScrollBar2', key: 'PageDown', position: [-50, 3010, 20] },
  { slider: 'ScrollBar2', key: 'PageUp', position: [-50, 3000, 20] },
  { slider: 'ScrollBar2', key: 'End', position: [-50, 8000, 20] },
  { slider: 'ScrollBar1', key: 'ArrowDown', position: [-49, 8000, 20] },
  { slider: 'ScrollBar1', key: 'Home', position: [-170, 8000, 20] },
  { slider: 'ScrollBar3', key: 'End', position: [-170, 8000, 150] },
  { slider: 'ScrollBar1', key: 'End', position: [170, 8000, 150] },
  { slider: 'ScrollBar2', key: 'Home', position: [170, 550, 150] },
  { slider: 'ScrollBar3', key: 'ArrowLeft', position: [170, 550, 149] },
  { slider: 'ScrollBar3', key: 'Home', position: [170, 550, 5] },
  { slider: 'ScrollBar1', key: 'PageUp', position: [169, 550, 5] },
];

const TAB_ORDER = ['Edit1', 'Edit2', 'Edit11', 'Edit3', 'Edit4', 'ScrollBar1', 'Edit7', 'Edit12',
                   'ScrollBar2', 'Edit8', 'Button2', 'Button3', 'ScrollBar3'];

// The desktop window's places and sizes, relative to the window's client area.
const LAYOUT = {
  Panel1: [512, 8, 497, 433], Panel2: [8, 8, 497, 433], ScrollBar1: [464, 56, 12, 337],
  Panel3: [256, 448, 753, 257], Panel4: [8, 448, 241, 257], PaintBox1: [520, 16, 480, 340],
  Edit1: [664, 372, 41, 19], Edit2: [664, 404, 41, 19], Edit11: [920, 364, 73, 19],
  Edit3: [920, 388, 73, 19], Edit4: [920, 412, 73, 19], PaintBox2: [16, 16, 420, 419],
  Edit7: [448, 403, 43, 22], PaintBox3: [265, 456, 735, 241], Edit12: [940, 642, 45, 19],
  ScrollBar2: [24, 493, 209, 12], Edit8: [24, 512, 49, 22], Button2: [136, 656, 89, 25],
  Button3: [32, 656, 89, 25], ScrollBar3: [24, 592, 209, 12],
};

const activeId = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
const counts = (page) => page.evaluate(() => ({ ...window.gammastreu.counts }));
const value = (page, id) => page.$eval(`#${id}`, (element) => element.value);
const box = (page, id) => page.$eval(`#${id}`, (element) => {
  const r = element.getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
});

describe('the web edition under a German browser language', () => {
  let session;
  let page;
  let reference;

  before(async () => {
    reference = nativeReference([START, ...KEY_STEPS.map((step) => step.position)], [0, 137, 734]);
    session = await openPage('de-DE');
    page = session.page;
  });
  after(async () => {
    if (session) await session.close();
  });

  it('is one file of at most 2 MB that loads nothing else', () => {
    assert.ok(fs.statSync(PAGE).size <= 2 * 1024 * 1024);
    const others = session.requests.filter((url) => !url.startsWith('data:'));
    assert.equal(others.length, 1, `requests: ${others}`);
  });

  it('starts with the desktop read-outs and views, the focus on "Info" and "Cursor"', async () => {
    assert.deepEqual(await pagePositions(page), START);
    await assertMatchesDesktop(page, reference);
    assert.equal(await activeId(page), 'Button3');
    assert.equal(await value(page, 'Edit12'), 'Cursor');
    assert.deepEqual(await counts(page), { recalculate: 1, drawSetup: 1 });
    assert.equal(await page.title(), 'Gammastreu');
  });

  it('gives a screen reader the desktop\'s names, roles, spoken values and descriptions', async () => {
    const spoken = reference.byPosition.get(START.join(',')).texts.spoken;
    const nodes = [];
    (function walk(node) {
      if (!node) return;
      nodes.push(node);
      for (const child of node.children || []) walk(child);
    })(await page.accessibility.snapshot({ interestingOnly: false }));
    const named = (role, name) => {
      const found = nodes.filter((node) => node.role === role && node.name === name);
      assert.equal(found.length, 1, `one ${role} named "${name}"`);
      return found[0];
    };
    const sliders = [['ScrollBar1', 'Streuwinkel', '50 °'],
                     ['ScrollBar2', 'Energie der Gammastrahlung', '300 keV'],
                     ['ScrollBar3', 'Zoom Impulsdiagramm', 'Zoom 20']];
    for (const [id, name, valueText] of sliders) {
      const node = named('slider', name);
      // The browser's own tree, as this driver reads it, leaves aria-valuetext out; the
      // attribute itself is what screen readers get.
      assert.equal(await page.$eval(`#${id}`, (e) => e.getAttribute('aria-valuetext')), valueText,
                   `${id}'s spoken value`);
      assert.equal(spoken[`${id}Value`], valueText, `the desktop's spoken value of ${id}`);
      assert.equal(node.description, spoken[id], `${id}'s description`);
    }
    for (const [id, name] of [['PaintBox1', 'Impulsdiagramm'], ['PaintBox2', 'Versuchsaufbau'],
                              ['PaintBox3', 'Spektrum']]) {
      assert.equal(named('image', name).description, spoken[id], `${id}'s description`);
    }
    named('textbox', 'Wellenlänge am Mauszeiger in pm');
  });

  it('places the controls as the desktop window does, the canvases 1:1', async () => {
    for (const [id, [left, top, width, height]] of Object.entries(LAYOUT)) {
      assert.deepEqual(await box(page, id), { x: left, y: top, width, height }, id);
    }
    for (const view of VIEWS) {
      const size = await page.$eval(`#${view.id}`, (c) => [c.width, c.height, c.clientWidth, c.clientHeight]);
      assert.deepEqual(size.slice(2), size.slice(0, 2), view.id);
    }
  });

  it('shows the canvases on screen pixel for pixel', async () => {
    // The momentum diagram: no control lies over it.
    const diagram = await box(page, 'PaintBox1');
    const shot = await page.screenshot({ clip: diagram, encoding: 'base64' });
    const onScreen = Buffer.from(await page.evaluate(async (png) => {
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(image, 0, 0);
      return Array.from(context.getImageData(0, 0, image.width, image.height).data);
    }, shot));
    const drawn = await canvasPixels(page, 'PaintBox1');
    assert.equal(firstDifference(onScreen, drawn, 480), null);
  });

  it('follows the keyboard on every slider, as the desktop draws each position', async () => {
    for (const step of KEY_STEPS) {
      await page.focus(`#${step.slider}`);
      await page.keyboard.press(step.key);
      assert.deepEqual(await pagePositions(page), step.position, `${step.slider} ${step.key}`);
      await assertMatchesDesktop(page, reference);
    }
  });

  it('redraws nothing for a key at the end of a range; the setup view only for the angle', async () => {
    await page.focus('#ScrollBar3');
    await page.keyboard.press('Home');
    const before = await counts(page);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('PageUp');
    assert.deepEqual(await counts(page), before);
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await counts(page), { recalculate: before.recalculate + 1, drawSetup: before.drawSetup });
    await page.focus('#ScrollBar1');
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await counts(page), { recalculate: before.recalculate + 2, drawSetup: before.drawSetup + 1 });
  });

  it('follows the mouse: arrows, track clicks and a drag through every position', async () => {
    const positions = [];
    const check = async () => positions.push(await pagePositions(page));
    const zoom = await box(page, 'ScrollBar3');
    const energy = await box(page, 'ScrollBar2');
    const angle = await box(page, 'ScrollBar1');

    await page.focus('#ScrollBar3');
    await page.keyboard.press('Home');
    await page.mouse.click(zoom.x + zoom.width - 5, zoom.y + 6);  // the increase arrow
    assert.deepEqual((await pagePositions(page))[2], 6);
    await page.mouse.click(zoom.x + 5, zoom.y + 6);  // the decrease arrow
    assert.deepEqual((await pagePositions(page))[2], 5);
    await check();

    await page.focus('#ScrollBar2');
    await page.keyboard.press('Home');
    await page.mouse.click(energy.x + 150, energy.y + 6);  // the track right of the thumb
    assert.deepEqual((await pagePositions(page))[1], 560);
    await check();

    // Drag the angle thumb down by 40 pixels: every position passed is drawn once.
    const startAngle = (await pagePositions(page))[0];
    const thumb = await page.$eval('#ScrollBar1 .thumb', (t) => {
      const r = t.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    const before = await counts(page);
    await page.mouse.move(thumb.x, thumb.y);
    await page.mouse.down();
    await page.mouse.move(thumb.x, thumb.y - 40, { steps: 4 });
    await page.mouse.up();
    const endAngle = (await pagePositions(page))[0];
    assert.ok(endAngle < startAngle - 30, `dragged from ${startAngle} to ${endAngle}`);
    const after = await counts(page);
    assert.equal(after.recalculate - before.recalculate, startAngle - endAngle);
    assert.equal(after.drawSetup - before.drawSetup, startAngle - endAngle);
    assert.equal(await activeId(page), 'ScrollBar1');
    await check();

    // A click in the angle track below the thumb: the large step, 1.
    await page.mouse.click(angle.x + 6, angle.y + angle.height - 20);
    assert.equal((await pagePositions(page))[0], endAngle + 1);
    await check();

    const mouseReference = nativeReference(positions);
    for (const position of positions) {
      await page.evaluate((p) => {
        const s = window.gammastreu.sliders;
        s.angle.set(p[0]);
        s.energy.set(p[1]);
        s.zoom.set(p[2]);
      }, position);
      await assertMatchesDesktop(page, mouseReference);
    }
  });

  it('goes round the controls in the desktop tab order, "Infobox schließen" only with the overlay', async () => {
    await page.focus('#Edit1');
    const seen = [await activeId(page)];
    for (let i = 0; i < TAB_ORDER.length; ++i) {
      await page.keyboard.press('Tab');
      seen.push(await activeId(page));
    }
    assert.deepEqual(seen, [...TAB_ORDER, 'Edit1']);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await activeId(page), 'ScrollBar3');

    await page.click('#Button3');
    await page.focus('#ScrollBar3');
    await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'Button1');
    await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'Edit1');
    await page.click('#Button1');
  });

  it('shows the info overlay over everything until "Infobox schließen"', async () => {
    const start = await pagePositions(page);
    const drawn = await counts(page);
    await page.focus('#Button3');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#Panel5', (p) => p.hidden), false);
    assert.equal(await page.$eval('#Button1', (b) => b.textContent), 'Infobox schließen');
    const image = await page.$eval('#Image4', (i) => [i.naturalWidth, i.naturalHeight, i.complete]);
    assert.deepEqual(image, [768, 482, true]);
    // Every panel and the angle slider lie under it.
    for (const [x, y] of [[470, 200], [100, 100], [700, 100], [500, 600], [100, 600]]) {
      const inside = await page.evaluate((px, py) => document.getElementById('Panel5').contains(document.elementFromPoint(px, py)), x, y);
      assert.ok(inside, `(${x}, ${y}) is covered`);
    }
    // A click on the picture changes nothing; "Info" again neither.
    await page.mouse.click(400, 300);
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#Panel5', (p) => p.hidden), false);
    // The keyboard still reaches the sliders below, which redraw behind the overlay.
    await page.focus('#ScrollBar2');
    await page.keyboard.press('ArrowRight');
    assert.equal((await pagePositions(page))[1], start[1] + 1);
    await page.click('#Button1');
    assert.equal(await page.$eval('#Panel5', (p) => p.hidden), true);
    assert.equal(await activeId(page), 'BODY');
    const after = await counts(page);
    assert.equal(after.recalculate, drawn.recalculate + 1);
  });

  it('reads the wavelength under the pointer, "Cursor" over the panel and the window', async () => {
    const plot = await box(page, 'PaintBox3');
    for (const x of [0, 137, 734]) {
      await page.mouse.move(plot.x + x + 0.5, plot.y + 100);
      assert.equal(await value(page, 'Edit12'), reference.cursor[String(x)], `column ${x}`);
    }
    assert.equal(reference.cursor['137'], '5,48');
    // Onto the read-out itself, which lies over the plot: the number stays.
    const edit = await box(page, 'Edit12');
    await page.mouse.move(edit.x + 10, edit.y + 8);
    assert.equal(await value(page, 'Edit12'), reference.cursor['734']);
    // Over another panel: nothing changes.
    await page.mouse.move(600, 100);
    assert.equal(await value(page, 'Edit12'), reference.cursor['734']);
    await page.mouse.move(plot.x + 2, plot.y + plot.height + 4);  // the spectrum panel's margin
    assert.equal(await value(page, 'Edit12'), 'Cursor');
    await page.mouse.move(plot.x + 137.5, plot.y + 50);
    await page.mouse.move(252, 600);  // the window between the panels
    assert.equal(await value(page, 'Edit12'), 'Cursor');
    await page.mouse.move(plot.x + 137.5, plot.y + 50);
    await page.mouse.move(1050, 300);  // the page right of the window
    assert.equal(await value(page, 'Edit12'), 'Cursor');
  });

  it('logged no console error or warning', () => {
    assert.deepEqual(session.problems, []);
  });
});

describe('the web edition under an English browser language', () => {
  let session;
  after(async () => {
    if (session) await session.close();
  });

  it('writes the read-outs with a decimal point', async () => {
    const reference = nativeReference([START], [137]);
    session = await openPage('en-US');
    const { page } = session;
    await assertMatchesDesktop(page, reference, '.');
    assert.equal(await value(page, 'Edit2'), '53.50 °');
    const plot = await box(page, 'PaintBox3');
    await page.mouse.move(plot.x + 137.5, plot.y + 100);
    assert.equal(await value(page, 'Edit12'), '5.48');
    assert.deepEqual(session.problems, []);
  });
});

describe('"Ende"', () => {
  let session;
  after(async () => {
    if (session) await session.close();
  });

  it('closes the page, or where the browser keeps it open, leaves a note that the program ended', async () => {
    session = await openPage('de-DE');
    const { page } = session;
    const closed = new Promise((resolve) => page.once('close', () => resolve('closed')));
    await page.click('#Button2');
    const outcome = await Promise.race([closed, new Promise((resolve) => setTimeout(resolve, 500, 'open'))]);
    if (outcome === 'open') {
      assert.equal(await page.$('#Form1'), null);
      assert.equal(await page.$eval('#Ended', (e) => e.hidden), false);
    }
  });
});
