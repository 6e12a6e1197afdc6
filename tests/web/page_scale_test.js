// The web edition in headless Chromium on screens of device pixel ratio 1.5 and 2: each
// canvas's backing store is its layout size times the ratio, the views equal the desktop's
// at the same scale byte for byte, the screen shows them drawn at device resolution, and a
// change of the ratio (browser zoom, another monitor) draws them anew.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const {
  VIEWS, openPage, nativeReference, pagePositions, assertMatchesDesktop, canvasPixels,
  firstDifference,
} = require('./support');

const SCALES = [1.5, 2];
const START = [-50, 3000, 20];
// A steep photon vector in the diagram and a tall, narrow line in the spectrum.
const STEEP = [-62, 6617, 60];
const KEY_STEPS = [
  { slider: 'ScrollBar2', key: 'ArrowRight', position: [-50, 3001, 20] },
  { slider: 'ScrollBar1', key: 'ArrowDown', position: [-49, 3001, 20] },
  { slider: 'ScrollBar3', key: 'End', position: [-49, 3001, 150] },
  { slider: 'ScrollBar1', key: 'Home', position: [-170, 3001, 150] },
];
const LAYOUT_SIZES = { PaintBox1: [480, 340], PaintBox3: [735, 241], PaintBox2: [420, 419] };

// Layout length to device pixels, rounded to nearest with ties to even, as the core does.
function deviceLength(length, scale) {
  const exact = length * scale;
  const down = Math.floor(exact);
  if (exact - down !== 0.5) return Math.round(exact);
  return down % 2 === 0 ? down : down + 1;
}

// The share of the steep columns of red strokes that repeat their left neighbour exactly:
// about 1 - 1/scale for a picture drawn at 1x and blown up, close to 0 for one drawn at
// device resolution (as tests/support/steep_columns.h measures the desktop's screen).
function steepColumns(rgba, width, height, scale) {
  const longRun = Math.ceil(3 * scale);
  const red = (i) => rgba[i] - Math.max(rgba[i + 1], rgba[i + 2]) >= 64;
  let steep = 0;
  let repeated = 0;
  for (let x = 1; x < width; ++x) {
    let run = 0;
    let longest = 0;
    let same = true;
    for (let y = 0; y < height; ++y) {
      const i = (y * width + x) * 4;
      run = red(i) ? run + 1 : 0;
      longest = Math.max(longest, run);
      same = same && rgba[i] === rgba[i - 4] && rgba[i + 1] === rgba[i - 3] &&
             rgba[i + 2] === rgba[i - 2];
    }
    if (longest < longRun) continue;
    ++steep;
    if (same) ++repeated;
  }
  return { steep, repeated };
}

// What the screen shows of a view, in device pixels.
async function screenPixels(page, id) {
  const clip = await page.$eval(`#${id}`, (element) => {
    const r = element.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const shot = await page.screenshot({ clip, encoding: 'base64' });
  const { width, height, data } = await page.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    return { width: image.width, height: image.height,
             data: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
  }, shot);
  return { width, height, data: Buffer.from(data) };
}

async function moveTo(page, [angle, energy, zoom]) {
  await page.evaluate((a, e, z) => {
    const s = window.gammastreu.sliders;
    s.angle.set(a);
    s.energy.set(e);
    s.zoom.set(z);
  }, angle, energy, zoom);
}

async function canvasSizes(page, id) {
  return page.$eval(`#${id}`, (c) => [c.width, c.height, c.clientWidth, c.clientHeight]);
}

const references = new Map();
before(() => {
  for (const scale of SCALES) {
    references.set(scale, nativeReference([START, STEEP, ...KEY_STEPS.map((s) => s.position)], [],
                                          scale));
  }
});

for (const scale of SCALES) {
  describe(`the web edition at device pixel ratio ${scale}`, () => {
    let session;
    let page;

    before(async () => {
      session = await openPage('de-DE', scale);
      page = session.page;
    });
    after(async () => {
      if (session) await session.close();
    });

    it('gives each canvas a backing store of its layout size times the ratio', async () => {
      assert.equal(await page.evaluate(() => window.devicePixelRatio), scale);
      for (const [id, [width, height]] of Object.entries(LAYOUT_SIZES)) {
        assert.deepEqual(await canvasSizes(page, id),
                         [deviceLength(width, scale), deviceLength(height, scale), width, height], id);
      }
    });

    it('draws the views byte for byte as the desktop does at the same scale', async () => {
      const reference = references.get(scale);
      await assertMatchesDesktop(page, reference);
      for (const step of KEY_STEPS) {
        await page.focus(`#${step.slider}`);
        await page.keyboard.press(step.key);
        assert.deepEqual(await pagePositions(page), step.position);
        await assertMatchesDesktop(page, reference);
      }
      await moveTo(page, STEEP);
      await assertMatchesDesktop(page, reference);
    });

    it('shows the views on the screen drawn at device resolution, 1:1', async () => {
      await moveTo(page, STEEP);
      // The diagram: no control lies over it, so the screen equals its canvas exactly.
      const diagram = await screenPixels(page, 'PaintBox1');
      assert.equal(firstDifference(diagram.data, await canvasPixels(page, 'PaintBox1'),
                                   diagram.width), null);
      for (const id of ['PaintBox1', 'PaintBox3']) {
        const shown = await screenPixels(page, id);
        const { steep, repeated } = steepColumns(shown.data, shown.width, shown.height, scale);
        assert.ok(steep >= 10, `${id}: only ${steep} steep columns`);
        assert.ok(repeated / steep < 0.08, `${id}: ${repeated} of ${steep} steep columns repeat`);
      }
    });

    it('draws the views anew when the ratio changes, and nothing else', async () => {
      const other = SCALES.find((s) => s !== scale);
      await moveTo(page, STEEP);
      const counts = await page.evaluate(() => ({ ...window.gammastreu.counts }));
      const described = await page.$eval('#PaintBox1Text', (e) => e.textContent);
      await page.setViewport({ width: 1100, height: 760, deviceScaleFactor: other });
      // Chromium's screen emulation changes the ratio without the events a real zoom brings;
      // the resize that comes with a real zoom is sent by hand.
      await page.evaluate(() => window.dispatchEvent(new Event('resize')));
      await page.waitForFunction((w) => document.getElementById('PaintBox1').width === w, {},
                                 deviceLength(480, other));
      await assertMatchesDesktop(page, references.get(other));
      assert.deepEqual(await page.evaluate(() => ({ ...window.gammastreu.counts })), counts);
      assert.equal(await page.$eval('#PaintBox1Text', (e) => e.textContent), described);
      // And back, through the query made for the new ratio.
      await page.setViewport({ width: 1100, height: 760, deviceScaleFactor: scale });
      await page.evaluate(() => window.dispatchEvent(new Event('resize')));
      await page.waitForFunction((w) => document.getElementById('PaintBox1').width === w, {},
                                 deviceLength(480, scale));
      await assertMatchesDesktop(page, references.get(scale));
      assert.deepEqual(await session.problems(), []);
    });
  });
}

