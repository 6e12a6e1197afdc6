// Predict first in the web edition, in headless Chromium: a teacher's link with
// "?vorhersage=1" opens the page with the answer hidden exactly as the desktop hides it, a
// checked prediction shows everything as the desktop does, with the deviation, and the
// series records it; bad input and bad link values are refused; the menu's choice is
// remembered, the link's is not.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { openPage, nativeReference, assertMatchesDesktop } = require('./support');

const START = [-50, 3000, 20];
const STEPPED = [-49, 3000, 20];

const barState = (session) => session.evaluate(() => ({
  shown: !document.getElementById('PredictionBar').hidden,
  field: document.getElementById('PredictionEdit').value,
  line: document.getElementById('PredictionResult').textContent,
  spoken: document.getElementById('LessonAnnouncer').textContent,
  on: window.gammastreu.predict.on(),
  readOuts: ['Edit2', 'Edit3', 'Edit4'].map((id) => document.getElementById(id).value),
}));

async function typePrediction(session, text) {
  await session.evaluate(() => { document.getElementById('PredictionEdit').value = ''; });
  await session.focus('PredictionEdit');
  if (text !== '') await session.page.keyboard.type(text);
  await session.press('Enter');
}

async function chooseInMenu(session, label) {
  await session.evaluate(() => window.gammastreu.contextMenu.open(10, 10));
  const clicked = await session.evaluate((wanted) => {
    const item = Array.from(document.querySelectorAll('#ContextMenu [role="menuitem"]'))
      .find((entry) => entry.textContent.startsWith(wanted));
    if (!item) return false;
    item.click();
    return true;
  }, label);
  assert.equal(clicked, true, `no menu entry ${label}`);
}

describe('a teacher\'s link with ?vorhersage=1', () => {
  let session;
  let hidden;
  let shown;
  before(async () => {
    hidden = nativeReference([START, STEPPED], [], 1, null, 'standard', true);
    shown = nativeReference([START]);
    session = await openPage('de-DE', 1, '?massstab=1&vorhersage=1');
  });
  after(async () => session && session.close());

  it('hides the answer as the desktop does until a prediction is checked', async () => {
    const state = await barState(session);
    assert.equal(state.shown, true);
    assert.deepEqual(state.readOuts, ['?', '?', '?']);
    assert.equal(state.line, 'Δλ vorhersagen, dann prüfen.');
    await assertMatchesDesktop(session, hidden);

    await typePrediction(session, '1,0');
    await assertMatchesDesktop(session, shown);
    const checked = await barState(session);
    assert.equal(checked.line, 'Δλ = 0,867 pm, Abweichung +15,4 %');
    assert.equal(checked.spoken, 'Δλ = 0,867 pm, Vorhersage 1 pm: Abweichung +15,4 %');

    // The series records the prediction and its deviation, also in the CSV.
    await session.press('F9');
    const row = await session.evaluate(() => Array.from(
      document.querySelectorAll('#SeriesTable tbody tr:last-child td'), (cell) => cell.textContent));
    assert.deepEqual(row.slice(-2), ['1,000', '15,4']);
    const csv = await session.evaluate(() => window.gammastreu.core.UTF8ToString(
      window.gammastreu.core._gs_series_csv(1)));
    assert.match(csv, /;φ Elektron in °;Vorhersage Δλ in pm;Abweichung in %\r\n/);
    assert.match(csv, /;1,000;15,4\r\n$/);

    // A step of the angle hides it again and empties the field.
    await session.focus('ScrollBar1');
    await session.press('ArrowDown');
    await assertMatchesDesktop(session, hidden);
    const again = await barState(session);
    assert.equal(again.field, '');
    assert.match(again.spoken, /^Erst vorhersagen: Gestreutes Photon, Elektron und Compton-Linie/);

    // F9 while the answer is hidden records nothing, since the row would show it, and says so.
    const rows = await session.evaluate(() => window.gammastreu.core._gs_series_size());
    await session.press('F9');
    assert.equal(await session.evaluate(() => window.gammastreu.core._gs_series_size()), rows);
    assert.equal(await session.evaluate(() => document.querySelectorAll('#SeriesTable tbody tr').length),
                 rows);
    const refused = await barState(session);
    assert.equal(refused.line, 'Erst prüfen, dann übernehmen.');
    assert.deepEqual(refused.readOuts, ['?', '?', '?']);
    assert.equal(await session.evaluate(() => window.gammastreu.series.announcer.textContent),
                 'Nicht übernommen: Die Antwort ist noch verborgen. Erst die Vorhersage prüfen, ' +
                 'dann den Messwert übernehmen.');
  });

  it('refuses what is no number and keeps the answer hidden', async () => {
    for (const [typed, line] of [['', 'Bitte zuerst Δλ eingeben.'], ['abc', 'Keine Zahl: „abc“'],
                                 ['1,2,3', 'Keine Zahl: „1,2,3“']]) {
      await typePrediction(session, typed);
      const state = await barState(session);
      assert.equal(state.line, line, typed);
      assert.deepEqual(state.readOuts, ['?', '?', '?'], typed);
    }
    assert.equal((await barState(session)).spoken,
                 '„1,2,3“ ist keine Zahl. Bitte Δλ in pm eingeben, zum Beispiel 1,5.');
    await assertMatchesDesktop(session, hidden);
  });

  it('goes with the copied link and is not remembered for the next visit', async () => {
    const link = await session.evaluate(() => window.gammastreu.linkToSetting());
    assert.match(link, /\?winkel=49&energie=300&zoom=20&vorhersage=1$/);
    await session.open('?massstab=1');
    const state = await barState(session);
    assert.equal(state.on, false);
    assert.equal(state.shown, false);
    await assertMatchesDesktop(session, nativeReference([START]));
  });
});

describe('"Erst vorhersagen" in the context menu', () => {
  let session;
  before(async () => { session = await openPage('de-DE'); });
  after(async () => session && session.close());

  it('switches the mode, is remembered, and the link\'s 0 wins for its visit', async () => {
    assert.equal((await barState(session)).on, false);
    await chooseInMenu(session, 'Erst vorhersagen');
    let state = await barState(session);
    assert.equal(state.on, true);
    assert.deepEqual(state.readOuts, ['?', '?', '?']);
    const columns = await session.evaluate(() => document.querySelectorAll('#SeriesTable thead th').length);
    assert.equal(columns, 13);

    await session.open('?massstab=1');
    assert.equal((await barState(session)).on, true);
    await session.open('?massstab=1&vorhersage=0');
    assert.equal((await barState(session)).on, false);
    await session.open('?massstab=1');
    state = await barState(session);
    assert.equal(state.on, true);
    await chooseInMenu(session, 'Erst vorhersagen');
    state = await barState(session);
    assert.equal(state.on, false);
    assert.equal(state.shown, false);
    const reference = nativeReference([START]).byPosition.get(START.join(',')).texts;
    assert.deepEqual(state.readOuts, [reference.Edit2, reference.Edit3, reference.Edit4]);
    await session.open('?massstab=1');
    assert.equal((await barState(session)).on, false);
    assert.deepEqual(await session.problems(), []);
  });
});

describe('a bad ?vorhersage= value', () => {
  for (const query of ['?massstab=1&vorhersage=ja', '?massstab=1&vorhersage=1&vorhersage=1',
                       '?massstab=1&vorhersage=']) {
    it(`gives a note and leaves the mode off: ${query}`, async () => {
      const session = await openPage('de-DE', 1, query);
      try {
        const notes = await session.evaluate(() => Array.from(
          document.querySelectorAll('#Notes p[data-kind="vorhersage"]'), (p) => p.textContent));
        assert.deepEqual(notes, ['Im Link: vorhersage kennt nur den Wert 1 (erst vorhersagen) ' +
                                 'oder 0, einmal angegeben. Es gilt die zuletzt gewählte Einstellung.']);
        assert.equal((await barState(session)).on, false);
      } finally {
        await session.close();
      }
    });
  }
});
