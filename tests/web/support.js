// What the browser tests share: the page opened from disk in the engine under test with
// every request refused, and the desktop edition's rendering of given positions.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { before, after } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openPuppeteerPage } = require('./browser_puppeteer');
const { openWebKitPage } = require('./browser_webkit');

const PAGE = process.env.GAMMASTREU_PAGE;
const NATIVE_REFERENCE = process.env.GAMMASTREU_NATIVE_REFERENCE;
const ENGINE = process.env.GAMMASTREU_ENGINE || 'chromium';
const VIEWS = [
  { id: 'PaintBox1', name: 'diagram' },
  { id: 'PaintBox3', name: 'spectrum' },
  { id: 'PaintBox2', name: 'setup' },
];

// The page from file:// in the engine this run tests (GAMMASTREU_ENGINE: chromium, firefox or
// webkit) under the given browser language, every request refused. The session's interface
// is the same for every engine; see browser_puppeteer.js and browser_webkit.js. `scale` is
// the device pixel ratio of the browser's screen (Chromium only); `query` the address's
// query, by default "?massstab=1": the window 1:1 as the desktop lays it out.
function openPage(language, scale = 1, query = '?massstab=1') {
  if (ENGINE === 'webkit') return openWebKitPage(PAGE, language, query);
  return openPuppeteerPage(ENGINE, PAGE, language, scale, query);
}

// One page for the tests of a describe block: opened by openPage(...openArguments) before
// the first of them and handed to `onOpen`, closed after the last.
function pageForBlock(onOpen, ...openArguments) {
  let session = null;
  before(async () => {
    session = await openPage(...openArguments);
    onOpen(session);
  });
  after(async () => {
    if (session) await session.close();
  });
}

// The desktop window's read-outs, spoken texts and bitmaps for the positions, under a German
// locale, on a screen of the given device pixel ratio, in the given language (the window's
// own choice where null) and the colour profile named, with `predictFirst` the answer hidden;
// and its info picture.
function nativeReference(positions, cursorColumns = [], scale = 1, language = null, profile = 'standard',
                         predictFirst = false) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gammastreu-reference-'));
  execFileSync(NATIVE_REFERENCE,
               [folder, ...(language ? [`language:${language}`] : []), `profile:${profile}`,
                ...(predictFirst ? ['predict'] : []),
                ...positions.map((p) => p.join(',')), ...cursorColumns.map((x) => `cursor:${x}`)],
               { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'de_DE.UTF-8', LC_ALL: 'de_DE.UTF-8',
                        QT_SCALE_FACTOR: String(scale) },
                 stdio: ['ignore', 'ignore', 'inherit'] });
  const all = JSON.parse(fs.readFileSync(path.join(folder, 'readouts.json'), 'utf8'));
  const byPosition = new Map();
  for (const entry of all.positions) {
    const views = {};
    for (const view of VIEWS) {
      views[view.id] = fs.readFileSync(path.join(folder, `${entry.stem}${view.name}.rgba`));
    }
    byPosition.set(entry.position, { texts: entry, views });
  }
  const info = { width: all.info[0], height: all.info[1],
                 rgba: fs.readFileSync(path.join(folder, 'info.rgba')) };
  fs.rmSync(folder, { recursive: true, force: true });
  return { byPosition, cursor: all.cursor, info };
}

// Where the page is compared with the desktop: the start, then each keyboard action on a
// slider and the position it leads to from the one before.
const START = [-50, 3000, 20];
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

const READ_OUTS = ['Edit1', 'Edit2', 'Edit11', 'Edit3', 'Edit4', 'Edit7', 'Edit8'];

async function pagePositions(session) {
  return session.evaluate(() => {
    const s = window.gammastreu.sliders;
    return [s.angle.position, s.energy.position, s.zoom.position];
  });
}

async function pageReadOuts(session) {
  return session.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), READ_OUTS);
}

// Every canvas pixel as RGBA bytes.
async function canvasPixels(session, id) {
  const base64 = await session.evaluate((canvasId) => {
    // Read through an exact 1:1 copy made for reading, so the page's own canvas keeps its
    // drawing-only settings and the browser has nothing to warn about.
    const canvas = document.getElementById(canvasId);
    const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext('2d', { willReadFrequently: true });
    copy.drawImage(canvas, 0, 0);
    const data = copy.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  }, id);
  return Buffer.from(base64, 'base64');
}

// Layout length to device pixels, rounded to nearest with ties to even, as the core does.
function deviceLength(length, scale) {
  const exact = length * scale;
  const down = Math.floor(exact);
  if (exact - down !== 0.5) return Math.round(exact);
  return down % 2 === 0 ? down : down + 1;
}

function firstDifference(actual, expected, width) {
  for (let i = 0; i < Math.max(actual.length, expected.length); ++i) {
    if (actual[i] !== expected[i]) {
      const pixel = Math.floor(i / 4);
      return `first difference at (${pixel % width}, ${Math.floor(pixel / width)}): ` +
             `page ${Array.from(actual.subarray(pixel * 4, pixel * 4 + 4))}, ` +
             `desktop ${Array.from(expected.subarray(pixel * 4, pixel * 4 + 4))}`;
    }
  }
  return null;
}

// What the page gives a screen reader for the names the desktop's texts have: for
// '<id>Value' the control's spoken value, for '<id>' the text of the elements that describe
// the control or the view.
async function pageSpoken(session, names) {
  return session.evaluate((names) => {
    const spoken = {};
    for (const name of names) {
      if (name.endsWith('Value')) {
        spoken[name] = document.getElementById(name.slice(0, -'Value'.length))
          .getAttribute('aria-valuetext');
      } else {
        const describedBy = document.getElementById(name).getAttribute('aria-describedby');
        // Several describing elements are read one after the other, the empty ones left out.
        spoken[name] = describedBy ? describedBy.split(' ')
          .map((id) => document.getElementById(id).textContent)
          .filter((text) => text !== '').join(' ') : null;
      }
    }
    return spoken;
  }, names);
}

// The page's read-outs, its three canvases and, under the desktop's decimal comma, what it
// gives a screen reader equal the desktop's at its current position.
async function assertMatchesDesktop(session, reference, separator = ',') {
  const position = await pagePositions(session);
  const expected = reference.byPosition.get(position.join(','));
  assert.ok(expected, `no desktop reference for ${position}`);
  const texts = await pageReadOuts(session);
  for (const id of READ_OUTS) {
    assert.equal(texts[id], expected.texts[id].replaceAll(',', separator), `${id} at ${position}`);
  }
  if (separator === ',') {
    const spoken = await pageSpoken(session, Object.keys(expected.texts.spoken));
    for (const [id, words] of Object.entries(expected.texts.spoken)) {
      assert.ok(words.length > 0, `the desktop says nothing for ${id}`);
      assert.equal(spoken[id], words, `spoken ${id} at ${position}`);
    }
  }
  for (const view of VIEWS) {
    const width = await session.evaluate((id) => document.getElementById(id).width, view.id);
    const pixels = await canvasPixels(session, view.id);
    const difference = firstDifference(pixels, expected.views[view.id], width);
    assert.equal(difference, null, `${view.id} at ${position}: ${difference}`);
  }
}

// Has the puppeteer page, at every opening from now on, run `action` (a function without
// arguments, run in the page) in the callback of its first frame, the one that sets
// firstFrameAt, before the browser draws that frame. Resolves to the script's handle, for
// page.removeScriptToEvaluateOnNewDocument.
function atFirstFrame(page, action) {
  return page.evaluateOnNewDocument(`(() => {
    const ask = window.requestAnimationFrame.bind(window);
    let done = false;
    window.requestAnimationFrame = (callback) => ask((time) => {
      callback(time);
      if (done || !window.gammastreu || window.gammastreu.firstFrameAt === undefined) return;
      done = true;
      (${action})();
    });
  })();`);
}

module.exports = {
  PAGE, ENGINE, VIEWS, openPage, pageForBlock, nativeReference, pagePositions, canvasPixels, atFirstFrame,
  firstDifference, assertMatchesDesktop, deviceLength, START, KEY_STEPS,
};
