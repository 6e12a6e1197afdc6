// The core's start in a browser that lacks one of the fast ways the page takes to it: the
// base64 decoded in one call, the module compiled while it is unpacked, the instance made
// at once. Each is refused in turn in Chromium, and the page must start as it does with all
// of them: the same read-outs and the same pixels in every view, and nothing logged.
// And the first frame: what it shows stands in it when the browser draws it, and what it
// does not show is set up after it.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before } = require('node:test');
const { pageForBlock, canvasPixels, VIEWS, atFirstFrame } = require('./support');

const READ_OUTS = ['Edit1', 'Edit2', 'Edit11', 'Edit3', 'Edit4', 'Edit7', 'Edit8'];

// What the browser is made to lack, set before the page's first script runs.
const REFUSALS = [
  { name: 'no one-call base64 decoding', refuse: () => { delete Uint8Array.fromBase64; } },
  { name: 'no streamed compile', refuse: () => { delete WebAssembly.compileStreaming; } },
  {
    name: 'a streamed compile that fails',
    refuse: () => { WebAssembly.compileStreaming = () => Promise.reject(new TypeError('refused')); },
  },
  {
    name: 'no instance made at once',
    refuse: () => {
      WebAssembly.Instance = function Refused() { throw new RangeError('refused'); };
    },
  },
];

// A core that cannot start leaves the page waiting for ever; the test says so in time.
function within(seconds, promise) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`the page did not start in ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

async function startState(session) {
  const readOuts = await session.evaluate(
    (ids) => ids.map((id) => document.getElementById(id).value), READ_OUTS);
  const views = {};
  for (const view of VIEWS) views[view.id] = await canvasPixels(session, view.id);
  return { readOuts, views };
}

describe('the core starts without the browser\'s fast ways to it', () => {
  let session;
  pageForBlock((opened) => { session = opened; }, 'de-DE');
  let expected;
  before(async () => { expected = await startState(session); });

  for (const { name, refuse } of REFUSALS) {
    it(`starts as usual with ${name}`, async () => {
      const script = await session.page.evaluateOnNewDocument(refuse);
      try {
        await within(30, session.open('?massstab=1'));
        const state = await startState(session);
        assert.deepEqual(state.readOuts, expected.readOuts);
        for (const view of VIEWS) {
          assert.ok(state.views[view.id].equals(expected.views[view.id]), `${view.id} differs`);
        }
      } finally {
        await session.page.removeScriptToEvaluateOnNewDocument(script.identifier);
      }
    });
  }

  it('logged nothing while starting those ways', async () => {
    assert.deepEqual(await session.problems(), []);
  });
});

// The first frame holds the read-outs (the answer already hidden when predicting first), the
// source's name beside "keV" and the prediction's field; the measurement series' and the settings' dialogs, which it does not show, are made
// once it is drawn, and stand before `ready`. Seen from the page's own frame callback.
describe('the first frame', () => {
  let session;
  pageForBlock((opened) => { session = opened; }, 'de-DE');

  it('shows what it holds, and the dialogs follow before the page is ready', async () => {
    const script = await atFirstFrame(session.page, () => {
      const byId = (id) => document.getElementById(id);
      const shown = (id) => byId(id) !== null && !byId(id).hidden;
      window.firstFrameHeld = {
        energy: byId('Edit8').value, answer: byId('Edit2').value, source: shown('NuclideLabel') ? byId('NuclideLabel').textContent : null,
        field: shown('PredictionBar'), dialogs: ['SeriesDialog', 'SettingsDialog'].map((id) => byId(id) !== null),
      };
    });
    try {
      await session.open('?massstab=1&energie=661,7&vorhersage=1');
      const held = await session.evaluate(() => window.firstFrameHeld);
      assert.deepEqual(held, { energy: '661,7', answer: '?', source: 'Cs-137', field: true, dialogs: [false, false] });
      const atReady = await session.evaluate(() => ['SeriesDialog', 'SettingsDialog'].map(
        (id) => document.getElementById(id) !== null));
      assert.deepEqual(atReady, [true, true]);
      assert.deepEqual(await session.problems(), []);
    } finally {
      await session.page.removeScriptToEvaluateOnNewDocument(script.identifier);
    }
  });
});
