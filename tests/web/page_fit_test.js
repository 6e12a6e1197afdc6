// The web edition fitted to the browser window, in headless Chromium: on a whiteboard, a
// laptop with the browser's bars and a phone, the window fits without scroll bars, the core
// draws the views at the combined scale (fit times device pixel ratio) and the screen shows
// its pixels 1:1, also on a 4:3 projector and an upright screen; it fits itself anew on a
// resize and a rotation, and moves where a resize keeps the fit; "?massstab=1" keeps the
// window 1:1; a finger works the sliders, the buttons and the cursor read-out, also beside
// the thin sliders, whose margins are layout pixels at every fit.
'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { pageForBlock, pagePositions, deviceLength } = require('./support');

const LAYOUT = { width: 1017, height: 713 };
const START = [-50, 3000, 20];

const SCREENS = [
  { name: 'a whiteboard', width: 1920, height: 1080, ratio: 1 },
  { name: 'a laptop with the browser\'s bars', width: 1366, height: 650, ratio: 1 },
  // A phone shows the page in one column (column_layout_test.js); here its window is forced.
  { name: 'a phone', width: 390, height: 844, ratio: 3, touch: true, query: '?layout=fenster' },
  // Fitted by the width, not the height.
  { name: 'a 4:3 projector', width: 1024, height: 768, ratio: 1 },
  { name: 'a screen turned upright', width: 1080, height: 1920, ratio: 1 },
];

// The viewport of a screen; a phone also takes the page's viewport meta tag and touch.
const viewport = ({ width, height, ratio, touch = false }) =>
  ({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });

// Where the window lies on the page, the room it has, and whether the page scrolls.
const geometry = (page) => page.evaluate(() => {
  const root = document.documentElement;
  const form = document.getElementById('Form1').getBoundingClientRect();
  return {
    form: { left: form.left, top: form.top, right: form.right, bottom: form.bottom },
    room: { width: root.clientWidth, height: root.clientHeight },
    scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
    ratio: window.devicePixelRatio,
  };
});

// Each view's backing store, and how it differs from the core's own rendering of the same
// positions at the page's scale (through the export that draws pictures) and from what the
// screen shows over the canvas, in device pixels; the cursor read-out that lies over the
// spectrum is left out of the screen's part.
async function views(page) {
  const screenshot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const screen = new OffscreenCanvas(image.width, image.height).getContext('2d', { willReadFrequently: true });
    screen.drawImage(image, 0, 0);
    const { core, sliders } = window.gammastreu;
    const ratio = window.devicePixelRatio;
    const scale = PageFit.scale();
    const cursor = document.getElementById('Edit12').getBoundingClientRect();
    const result = { scale, views: {} };
    for (const [id, view] of [['PaintBox1', 0], ['PaintBox3', 1], ['PaintBox2', 2]]) {
      const canvas = document.getElementById(id);
      const { width, height } = canvas;
      const copy = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
      copy.drawImage(canvas, 0, 0);
      const drawn = copy.getImageData(0, 0, width, height).data;
      const pointer = core._gs_picture_rgba(view, sliders.angle.position, sliders.energy.position,
                                            sliders.zoom.position, scale);
      const ownSize = [core._gs_picture_width(), core._gs_picture_height()];
      const own = core.HEAPU8.subarray(pointer, pointer + width * height * 4);
      const box = canvas.getBoundingClientRect();
      const left = Math.round(box.left * ratio);
      const top = Math.round(box.top * ratio);
      const shown = screen.getImageData(left, top, width, height).data;
      const covered = (x, y) => x + left >= Math.floor(cursor.left * ratio) - 1 &&
        x + left < Math.ceil(cursor.right * ratio) + 1 &&
        y + top >= Math.floor(cursor.top * ratio) - 1 && y + top < Math.ceil(cursor.bottom * ratio) + 1;
      let fromCore = null;
      let onScreen = null;
      for (let i = 0; i < drawn.length && (fromCore === null || onScreen === null); i += 4) {
        const x = (i / 4) % width;
        const y = Math.floor(i / 4 / width);
        const same = (other) => drawn[i] === other[i] && drawn[i + 1] === other[i + 1] &&
                                drawn[i + 2] === other[i + 2];
        if (fromCore === null && (ownSize[0] !== width || ownSize[1] !== height || !same(own))) {
          fromCore = [x, y];
        }
        if (onScreen === null && !covered(x, y) && !same(shown)) onScreen = [x, y];
      }
      result.views[id] = {
        store: [width, height],
        // The canvas's corner and size on the screen in device pixels.
        device: [box.left * ratio, box.top * ratio, box.width * ratio, box.height * ratio],
        fromCore,
        onScreen,
      };
    }
    return result;
  }, screenshot);
}

const VIEW_SIZES = { PaintBox1: [480, 340], PaintBox3: [735, 241], PaintBox2: [420, 419] };

// The window fills the room in one direction, lies centred within it and inside it, and the
// views are the core's at the scale of its size on the screen, shown 1:1.
async function assertFitted(page, screen) {
  const { form, room, scrolls, ratio } = await geometry(page);
  const deviceTolerance = 1 / ratio;
  assert.equal(scrolls, false, 'no scroll bars');
  assert.ok(form.left >= 0 && form.top >= 0 && form.right <= room.width + 1e-6 &&
            form.bottom <= room.height + 1e-6, `inside the room: ${JSON.stringify(form)}`);
  const width = form.right - form.left;
  const height = form.bottom - form.top;
  assert.ok(Math.abs(width / height - LAYOUT.width / LAYOUT.height) < 1e-3, 'proportions kept');
  assert.ok(room.width - width < 2 * deviceTolerance || room.height - height < 2 * deviceTolerance,
            `fills the room: ${width} × ${height} in ${room.width} × ${room.height}`);
  assert.ok(Math.abs(form.left - (room.width - form.right)) <= 2 * deviceTolerance &&
            Math.abs(form.top - (room.height - form.bottom)) <= 2 * deviceTolerance, 'centred');

  const { scale, views: shown } = await views(page);
  assert.ok(Math.abs(scale - (width / LAYOUT.width) * ratio) < 1e-5,
            `drawn at ${scale}, shown at ${(width / LAYOUT.width) * ratio}`);
  for (const [id, [layoutWidth, layoutHeight]] of Object.entries(VIEW_SIZES)) {
    const view = shown[id];
    const where = `${id} on ${screen.name}`;
    assert.deepEqual(view.store, [deviceLength(layoutWidth, scale), deviceLength(layoutHeight, scale)], where);
    for (const [index, value] of view.device.entries()) {
      const expected = index < 2 ? Math.round(value) : view.store[index - 2];
      assert.ok(Math.abs(value - expected) < 1e-3, `${where} on whole device pixels: ${view.device}`);
    }
    assert.equal(view.fromCore, null, `${where} differs from the core's rendering`);
    assert.equal(view.onScreen, null, `${where} differs on the screen`);
  }
}

const boxOf = (page, selector) => page.$eval(selector, (element) => {
  const r = element.getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
});

describe('the web edition fitted to the browser window', () => {
  let session;
  let page;
  pageForBlock((opened) => {
    session = opened;
    page = opened.page;
  }, 'de-DE', 1, '');

  for (const screen of SCREENS) {
    it(`fits ${screen.name} (${screen.width} × ${screen.height}, ratio ${screen.ratio}) crisp and without scroll bars`, async () => {
      await page.setViewport(viewport(screen));
      await session.open(screen.query);
      await assertFitted(page, screen);
    });
  }

  // A whiteboard's browser leaving full screen, a phone turned on its side, and the browser
  // zoomed to 200 %, which halves the CSS pixels of the browser window: the window still
  // fills it, its views drawn at the new ratio. Changes along the side with room to spare
  // keep the fit and only move the window: the whiteboard's browser narrowed at the same
  // height, the laptop's widened, the projector's browser showing its bar.
  const CHANGES = [
    [SCREENS[0], { ...SCREENS[0], name: 'the same, smaller', width: 1600, height: 800 }],
    [SCREENS[2], { ...SCREENS[2], name: 'the phone on its side', width: 844, height: 390 }],
    // (Zoomed to 200 % the laptop would reflow into the column; here the window is forced.)
    [{ ...SCREENS[1], query: '?layout=fenster' },
     { ...SCREENS[1], name: 'the laptop zoomed to 200 %', width: 683, height: 325, ratio: 2 }],
    [SCREENS[0], { ...SCREENS[0], name: 'the whiteboard\'s browser narrowed', width: 1700, height: 1080 }],
    [SCREENS[1], { ...SCREENS[1], name: 'the laptop\'s browser widened', width: 1600, height: 650 }],
    [SCREENS[3], { ...SCREENS[3], name: 'the projector\'s browser with its bar', width: 1024, height: 730 }],
  ];

  it('fits itself anew when the browser window changes, drawing the views at the new scale', async () => {
    for (const [from, to] of CHANGES) {
      await page.setViewport(viewport(from));
      await session.open(from.query);
      const counts = await page.evaluate(() => ({ ...window.gammastreu.counts }));
      await page.setViewport(viewport(to));
      // The resize and the size observer have run by the second frame after the new size.
      await page.waitForFunction((width, height) => document.documentElement.clientWidth === width &&
                                   document.documentElement.clientHeight === height, {}, to.width, to.height);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      await assertFitted(page, to);
      // Only the views' scale changed, if anything: no step of the model ran.
      assert.deepEqual(await page.evaluate(() => ({ ...window.gammastreu.counts })), counts, to.name);
    }
  });

  it('shows the window 1:1 with "?massstab=1", also beside a link\'s setting', async () => {
    await page.setViewport(viewport(SCREENS[0]));
    for (const [query, position] of [['?massstab=1', START],
                                     ['?winkel=90&massstab=1&energie=661,7&zoom=40', [-90, 6617, 40]]]) {
      await session.open(query);
      assert.deepEqual(await pagePositions(page), position, query);
      const { form } = await geometry(page);
      assert.deepEqual(form, { left: 0, top: 0, right: LAYOUT.width, bottom: LAYOUT.height }, query);
      const { scale, views: shown } = await views(page);
      assert.equal(scale, 1, query);
      for (const [id, size] of Object.entries(VIEW_SIZES)) {
        assert.deepEqual(shown[id].store, size, `${id} ${query}`);
        assert.deepEqual(shown[id].device, [...shown[id].device.slice(0, 2).map(Math.round), ...size], `${id} ${query}`);
        assert.equal(shown[id].fromCore, null, `${id} ${query}`);
        assert.equal(shown[id].onScreen, null, `${id} ${query}`);
      }
    }
  });

  it('fits the window for any other "massstab" and says so, as text', async () => {
    const once = 'Im Link: massstab kennt nur den Wert 1 (die Seite in Originalgröße). ' +
                 'Stattdessen passt sich die Seite dem Browserfenster an.';
    const twice = 'Im Link: massstab ist mehrfach angegeben, bitte nur einmal. ' +
                  'Stattdessen passt sich die Seite dem Browserfenster an.';
    await page.setViewport(viewport(SCREENS[1]));
    for (const [query, note] of [['?massstab=2', once], ['?massstab=1&massstab=1', twice],
                                 ['?massstab=%3Cimg%20src%3Dx%20onerror%3D%22window.injected%3D1%22%3E', once]]) {
      await session.open(query);
      const notes = await page.evaluate(() => ({
        texts: Array.from(document.querySelectorAll('#Notes p'), (p) => p.textContent),
        markup: document.querySelectorAll('#Notes p *').length,
        injected: 'injected' in window,
      }));
      assert.deepEqual(notes, { texts: [note], markup: 0, injected: false }, query);
      // The window fits below the note.
      const notesBottom = await page.$eval('#Notes', (bar) => bar.getBoundingClientRect().bottom);
      const { form, scrolls } = await geometry(page);
      assert.equal(scrolls, false, query);
      assert.ok(form.top >= notesBottom && form.right - form.left < LAYOUT.width, query);
    }
    assert.deepEqual(await session.problems(), []);
  });

  describe('under a finger', () => {
    const tap = (x, y) => page.touchscreen.tap(x, y);

    it('drags the energy thumb, steps on a trough and an arrow, taps a button, reads the spectrum (fitted phone)', async () => {
      await page.setViewport(viewport(SCREENS[2]));
      await session.open(SCREENS[2].query);
      const fit = await page.evaluate(() => PageFit.fit());
      // The thumb dragged right by 3 CSS pixels, 7.8 layout pixels at this fit: through every
      // position on the way, as the mouse drags it.
      const thumb = await boxOf(page, '#ScrollBar2 .thumb');
      const grip = { x: Math.round(thumb.x + thumb.width / 2), y: Math.round(thumb.y + thumb.height / 2) };
      const before = await page.evaluate(() => ({ ...window.gammastreu.counts }));
      const finger = await page.touchscreen.touchStart(grip.x, grip.y);
      for (const step of [1, 2, 3]) await finger.move(grip.x + step, grip.y);
      await finger.end();
      const energy = (await pagePositions(page))[1];
      // The slider's track is 159 layout pixels long for 7450 positions.
      const expected = START[1] + (3 / fit / 159) * 7450;
      assert.ok(Math.abs(energy - expected) < 7450 / 159, `dragged to ${energy}, about ${expected}`);
      const counts = await page.evaluate(() => ({ ...window.gammastreu.counts }));
      assert.equal(counts.recalculate - before.recalculate, energy - START[1]);

      // A tap on the trough left of the thumb: the large step; on the right arrow: one. (The
      // browser moves a tap onto a small target near it, and sends whole CSS pixels, so the
      // trough is tapped well away from the arrow.)
      const track = await boxOf(page, '#ScrollBar2');
      await tap(track.x + 60 * fit, track.y + track.height / 2);
      assert.equal((await pagePositions(page))[1], energy - 10);
      await tap(track.x + track.width - 5 * fit, track.y + track.height / 2);
      assert.equal((await pagePositions(page))[1], energy - 9);

      // "Info" and "Infobox schließen".
      for (const [button, hidden] of [['#Button3', false], ['#Button1', true]]) {
        const box = await boxOf(page, button);
        await tap(box.x + box.width / 2, box.y + box.height / 2);
        assert.equal(await page.$eval('#Panel5', (panel) => panel.hidden), hidden, button);
      }

      // A finger on the spectrum reads the wavelength under it, also as it moves. Touches
      // come in whole CSS pixels, each some layout columns wide at this fit.
      const plot = await boxOf(page, '#PaintBox3');
      const at = (column) => Math.round(plot.x + (column + 0.5) * fit);
      const readOut = (x) => page.evaluate((column) => window.gammastreu.core.ccall(
        'gs_cursor_read_out', 'string', ['number', 'string'], [column, ',']),
      Math.floor((x - plot.x) / fit));
      const y = plot.y + 100 * fit;
      const pointing = await page.touchscreen.touchStart(at(137), y);
      const near = await page.$eval('#Edit12', (edit) => edit.value);
      await pointing.move(at(700), y);
      const far = await page.$eval('#Edit12', (edit) => edit.value);
      await pointing.end();
      assert.deepEqual([near, far], [await readOut(at(137)), await readOut(at(700))]);
      assert.match(near, /^5,4\d$/);
    });

    // Taps 10 CSS pixels off each slider's centre line at 100 %: on the track (the energy's
    // large step is 10, the others' 1) and on the energy's arrows.
    const BESIDE = [
      { slider: 'ScrollBar1', along: 0.9, across: -10, moves: [1, 0, 0] },
      { slider: 'ScrollBar1', along: 0.1, across: 10, moves: [-1, 0, 0] },
      { slider: 'ScrollBar2', along: 0.9, across: -10, moves: [0, 10, 0] },
      { slider: 'ScrollBar2', along: 0.1, across: 10, moves: [0, -10, 0] },
      { slider: 'ScrollBar2', along: 0.98, across: 10, moves: [0, 1, 0] },
      { slider: 'ScrollBar2', along: 0.01, across: -10, moves: [0, -1, 0] },
      { slider: 'ScrollBar3', along: 0.9, across: 10, moves: [0, 0, 1] },
      { slider: 'ScrollBar3', along: 0.9, across: -10, moves: [0, 0, 1] },
    ];

    it('moves a slider for a tap 10 CSS pixels beside its thin bar, at 100 %', async () => {
      await page.setViewport({ width: 1100, height: 760, deviceScaleFactor: 1, isMobile: false, hasTouch: true });
      await session.open('?massstab=1');
      for (const c of BESIDE) {
        const box = await boxOf(page, `#${c.slider}`);
        const vertical = box.height > box.width;
        const x = vertical ? box.x + box.width / 2 + c.across : box.x + box.width * c.along;
        const y = vertical ? box.y + box.height * c.along : box.y + box.height / 2 + c.across;
        assert.equal(await page.evaluate((px, py) => document.elementFromPoint(px, py).id, x, y),
                     c.slider, `${c.slider} ${c.along} ${c.across}`);
        const from = await pagePositions(page);
        await tap(x, y);
        const to = await pagePositions(page);
        assert.deepEqual(to.map((p, i) => p - from[i]), c.moves, `${c.slider} ${c.along} ${c.across}`);
      }
    });

    it('gives every slider and button at least 24 × 24 CSS pixels to press at 100 %', async () => {
      // The window with a note and its button, then the measurement series' buttons over it.
      await session.open('?massstab=1&zoom=viel');
      const missed = (within) => page.evaluate((selector) => {
        const controls = Array.from(document.querySelectorAll(selector))
          .filter((control) => control.getClientRects().length > 0);
        const misses = [];
        for (const control of controls) {
          const r = control.getBoundingClientRect();
          for (const [dx, dy] of [[-11.5, -11.5], [11.5, -11.5], [-11.5, 11.5], [11.5, 11.5]]) {
            const hit = document.elementFromPoint(r.left + r.width / 2 + dx, r.top + r.height / 2 + dy);
            if (!hit || hit.closest('button, .scrollbar') !== control) {
              misses.push(`${control.id} at ${dx}, ${dy}: ${hit && (hit.id || hit.className)}`);
            }
          }
        }
        return misses;
      }, within);
      assert.deepEqual(await missed('button, .scrollbar'), []);
      await page.evaluate(() => window.gammastreu.series.show());
      assert.deepEqual(await missed('#SeriesDialog button'), []);
      await page.evaluate(() => window.gammastreu.series.hide());
    });

    // Hit margins for small layouts of a slider (12 pixels thin, needing 6 on each side) and
    // its neighbours, in layout pixels: [x, y, width, height] and the kind of control.
    const horizontal = (y, height = 12) => ({ box: { x: 0, y, width: 200, height }, slider: 'horizontal' });
    const field = (y, x = 0) => ({ box: { x, y, width: 50, height: 22 }, slider: null });
    const SHARED = [
      { name: 'alone', targets: [horizontal(100)], margins: [[6, 6]] },
      { name: 'a field 7 px below takes no margin of its own', targets: [horizontal(100), field(119)],
        margins: [[6, 6], [0, 0]] },
      { name: 'a field 4 px above: the gap up to it', targets: [field(74), horizontal(100)],
        margins: [[0, 0], [4, 6]] },
      { name: 'two sliders 8 px apart share the gap', targets: [horizontal(100), horizontal(120)],
        margins: [[6, 4], [4, 6]] },
      { name: 'a thicker slider needing less leaves the rest', targets: [horizontal(100), horizontal(118, 20)],
        margins: [[6, 4], [2, 2]] },
      { name: 'touching sliders reach nothing towards each other', targets: [horizontal(100), horizontal(112)],
        margins: [[6, 0], [0, 6]] },
      { name: 'a field off to the side', targets: [horizontal(100), field(114, 300)],
        margins: [[6, 6], [0, 0]] },
      { name: 'a vertical slider beside a view', targets: [
        { box: { x: 464, y: 56, width: 12, height: 337 }, slider: 'vertical' },
        { box: { x: 16, y: 16, width: 420, height: 419 }, slider: null }], margins: [[6, 6], [0, 0]] },
    ];

    it('gives thin sliders a margin of 24 pixels across, sharing the gap where margins meet', async () => {
      for (const c of SHARED) {
        const margins = await page.evaluate((targets) => GammastreuHitAreas.margins(targets), c.targets);
        assert.deepEqual(margins.map((m) => [m.before, m.after]), c.margins, c.name);
      }
      // The window's own sliders reach 6 pixels on both sides, their neighbours being far.
      assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('.scrollbar'),
        (s) => [s.style.getPropertyValue('--reach-before'), s.style.getPropertyValue('--reach-after')])),
      [['6px', '6px'], ['6px', '6px'], ['6px', '6px']]);
    });

    // The margins are layout pixels, whatever the fit: measured on the screen, where the
    // browser hits whole CSS pixels, a point a CSS pixel within 6 layout pixels beside each
    // slider's long sides presses it, one 1.5 CSS pixels beyond them does not.
    it('reaches 6 layout pixels beside every slider on the fitted page, on a whiteboard and a phone', async () => {
      for (const screen of [SCREENS[0], SCREENS[2]]) {
        await page.setViewport(viewport(screen));
        await session.open(screen.query);
        const misses = await page.evaluate(() => {
          const fit = PageFit.fit();
          const found = [];
          for (const slider of document.querySelectorAll('.scrollbar')) {
            const r = slider.getBoundingClientRect();
            const vertical = slider.classList.contains('vertical');
            const along = (vertical ? r.top + r.height / 2 : r.left + r.width / 2);
            const sides = vertical ? [r.left, r.right] : [r.top, r.bottom];
            for (const [side, direction] of [[sides[0], -1], [sides[1], 1]]) {
              for (const [beside, inside] of [[6 * fit - 1, true], [6 * fit + 1.5, false]]) {
                const across = side + direction * beside;
                const hit = vertical ? document.elementFromPoint(across, along)
                                     : document.elementFromPoint(along, across);
                if ((hit === slider || slider.contains(hit)) !== inside) {
                  found.push(`${slider.id} ${direction < 0 ? 'before' : 'after'} at ${beside} px: ` +
                             `${hit && (hit.id || hit.className)}`);
                }
              }
            }
            const reach = ['--reach-before', '--reach-after'].map((name) => slider.style.getPropertyValue(name));
            if (reach.join() !== '6px,6px') found.push(`${slider.id} reaches ${reach}`);
          }
          return found;
        });
        assert.deepEqual(misses, [], screen.name);
      }
    });

    it('keeps a finger on a control from panning or zooming the page; pinch-zoom stays', async () => {
      const touchAction = await page.evaluate(() => {
        const of = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo).touchAction;
        return [of('#ScrollBar2'), of('#ScrollBar2', '::before'), of('#Button3'), of('#PaintBox3'), of('body')];
      });
      assert.deepEqual(touchAction, ['none', 'none', 'none', 'pinch-zoom', 'auto']);
      const meta = await page.$eval('meta[name="viewport"]', (element) => element.content);
      assert.match(meta, /width=device-width/);
      assert.doesNotMatch(meta, /user-scalable|maximum-scale/);
    });
  });

  it('logged no console error or warning', async () => {
    assert.deepEqual(await session.problems(), []);
  });
});
