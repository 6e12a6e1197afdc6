// The settings "Einstellungen…" and the colour profile in the page, in headless Chromium:
// "?profil=projektor" opens light panels with the desktop's projector pixels; a bad value
// leaves a note in the page's language; the dialog (Strg+Komma, or the menu) switches the
// profile at once, keeping the sliders and the series, and the choice is remembered while
// the address's value wins for its visit.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { openPage, nativeReference, assertMatchesDesktop, pagePositions } = require('./support');

const START = [-50, 3000, 20];
const MOVED = [-51, 3001, 20];

// The page's own colours as the browser computes them.
const pageColours = (session) => session.evaluate(() => ({
  projector: document.documentElement.classList.contains('projektor'),
  panel: getComputedStyle(document.getElementById('Panel4')).backgroundColor,
  caption: getComputedStyle(document.getElementById('Label1')).color,
}));

const notes = (session) => session.evaluate(() => Array.from(
  document.querySelectorAll('#Notes p[role="alert"]'), (p) => p.textContent));

const dialogState = (session) => session.evaluate(() => {
  const dialog = document.getElementById('SettingsDialog');
  return {
    shown: !dialog.hidden,
    role: dialog.getAttribute('role'),
    name: document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
    checked: Array.from(dialog.querySelectorAll('input:checked'), (input) => input.id),
    focused: document.activeElement.id,
  };
});

describe('settings and the colour profile', () => {
  let session;
  let projector;
  let standard;

  before(async () => {
    projector = nativeReference([START, MOVED], [], 1, 'de', 'projektor');
    standard = nativeReference([START, MOVED]);
    session = await openPage('de-DE', 1, '?massstab=1&profil=projektor');
  });
  after(async () => {
    if (session) await session.close();
  });

  it('opens in the projector profile an address names, light, with the desktop\'s pixels', async () => {
    assert.deepEqual(await pageColours(session),
                     { projector: true, panel: 'rgb(240, 240, 240)', caption: 'rgb(0, 0, 0)' });
    await assertMatchesDesktop(session, projector);
    await session.focus('ScrollBar1');
    await session.press('ArrowLeft');
    await session.focus('ScrollBar2');
    await session.press('ArrowRight');
    await assertMatchesDesktop(session, projector);
    assert.deepEqual(await notes(session), []);
  });

  it('gives the phone\'s column light panels too: its slider bar and the angle\'s caption', async () => {
    await session.open('?layout=spalte&profil=projektor');
    assert.deepEqual(await session.evaluate(() => [
      getComputedStyle(document.getElementById('Form1'), '::after').backgroundColor,
      getComputedStyle(document.getElementById('ScrollBar1'), '::after').color,
      getComputedStyle(document.getElementById('Label3')).color,
    ]), ['rgb(240, 240, 240)', 'rgb(0, 0, 0)', 'rgb(0, 0, 0)']);
  });

  it('names a bad profile in a note in the page\'s language and keeps the standard colours', async () => {
    const cases = [
      ['?massstab=1&profil=blau', 'Im Link: profil „blau“ ist kein Farbprofil (standard oder ' +
                                  'projektor). Stattdessen gilt standard.'],
      ['?massstab=1&sprache=en&profil=<b>x</b>', 'In the link: profil “<b>x</b>” is not a colour ' +
                                                 'profile (standard or projektor). Instead, standard applies.'],
    ];
    for (const [query, note] of cases) {
      await session.evaluate(() => window.localStorage.clear());
      await session.open(query);
      assert.deepEqual(await notes(session), [note], query);
      assert.equal((await pageColours(session)).projector, false, query);
    }
    await session.open('?massstab=1');
    await assertMatchesDesktop(session, standard);
    assert.deepEqual(await session.problems(), []);
  });

  it('switches at once in the dialog, keeping the sliders and the series, and remembers it', async () => {
    await session.evaluate(() => window.localStorage.clear());
    await session.open('?massstab=1');
    await session.focus('ScrollBar1');
    await session.press('ArrowLeft');
    await session.focus('ScrollBar2');
    await session.press('ArrowRight');
    await session.press('F9');
    await session.page.keyboard.down('Control');
    await session.page.keyboard.press('Comma');
    await session.page.keyboard.up('Control');
    assert.deepEqual(await dialogState(session), {
      shown: true, role: 'dialog', name: 'Einstellungen',
      checked: ['ProfileChoice_standard', 'LanguageChoice_de'], focused: 'ProfileChoice_standard',
    });
    // The arrow key moves to "Projektor" and chooses it, as radio buttons do.
    await session.press('ArrowDown');
    assert.deepEqual(await pageColours(session),
                     { projector: true, panel: 'rgb(240, 240, 240)', caption: 'rgb(0, 0, 0)' });
    assert.deepEqual(await pagePositions(session), MOVED);
    await assertMatchesDesktop(session, projector);
    assert.equal(await session.evaluate(() => window.gammastreu.core._gs_series_size()), 1);
    await session.press('Escape');
    assert.equal((await dialogState(session)).shown, false);
    assert.equal((await dialogState(session)).focused, 'ScrollBar2');

    // Remembered for the next visit; an address's value wins for its visit only.
    await session.open('?massstab=1');
    assert.equal((await pageColours(session)).projector, true);
    await session.open('?massstab=1&profil=standard');
    assert.equal((await pageColours(session)).projector, false);
    await assertMatchesDesktop(session, standard);
    await session.open('?massstab=1');
    assert.equal((await pageColours(session)).projector, true);

    // Back to the standard one through the context menu's entry.
    await session.evaluate(() => window.gammastreu.contextMenu.open(100, 100));
    const entry = await session.evaluate(() => Array.from(
      document.querySelectorAll('#ContextMenu [role="menuitem"]'),
      (item) => [item.firstChild.textContent, item.getAttribute('aria-keyshortcuts')])
      .filter(([label]) => label.startsWith('Einstellungen')));
    assert.deepEqual(entry, [['Einstellungen…', 'Control+,']]);
    await session.evaluate(() => Array.from(document.querySelectorAll('#ContextMenu [role="menuitem"]'))
      .find((item) => item.firstChild.textContent === 'Einstellungen…').click());
    assert.equal((await dialogState(session)).shown, true);
    await session.click('ProfileChoice_standard');
    assert.deepEqual(await pageColours(session),
                     { projector: false, panel: 'rgb(85, 85, 85)', caption: 'rgb(255, 255, 255)' });
    await assertMatchesDesktop(session, standard);
    assert.equal(await session.evaluate(() => window.localStorage.getItem('gammastreu.profil')),
                 'standard');
    assert.deepEqual(await session.problems(), []);
  });

  // "Erst vorhersagen" in the dialog and the context menu's entry are one switch.
  it('switches predict first in the dialog as the menu entry does', async () => {
    await session.evaluate(() => window.localStorage.clear());
    await session.open('?massstab=1');
    await session.evaluate(() => window.gammastreu.settings.show());
    assert.equal(await session.evaluate(
      () => document.querySelector('#PredictFirstChoice + span').textContent), 'Erst vorhersagen');
    await session.click('PredictFirstChoice');
    assert.deepEqual(await session.evaluate(() => [window.gammastreu.predict.on(),
      document.getElementById('Edit3').value]), [true, '?']);
    assert.deepEqual((await dialogState(session)).checked,
                     ['ProfileChoice_standard', 'LanguageChoice_de', 'PredictFirstChoice']);
    await session.press('Escape');
    await session.evaluate(() => window.gammastreu.predict.set(false));
    await session.evaluate(() => window.gammastreu.settings.show());
    assert.deepEqual((await dialogState(session)).checked,
                     ['ProfileChoice_standard', 'LanguageChoice_de']);
    assert.notEqual(await session.evaluate(() => document.getElementById('Edit3').value), '?');
    await session.press('Escape');
    assert.deepEqual(await session.problems(), []);
  });
});
