// Links to a prepared setting in the system's headless Chromium: the page opens at the
// positions its address names, a parameter it cannot use leaves a German note as text and
// its slider at the start, and the link it copies opens the same read-outs again.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { pathToFileURL } = require('node:url');
const { PAGE, openPage, nativeReference, pagePositions } = require('./support');

const BASE = pathToFileURL(PAGE).href;
const START = [-50, 3000, 20];
const READ_OUTS = ['Edit1', 'Edit2', 'Edit11', 'Edit3', 'Edit4', 'Edit7', 'Edit8'];

const ANGLE = 'eine ganze Zahl von -170 bis 170 (Grad)';
const ENERGY = 'eine Zahl von 55 bis 800 (keV) mit höchstens einer Nachkommastelle nach ' +
               'Komma oder Punkt';
const ZOOM = 'eine ganze Zahl von 5 bis 150';
const note = (reason, instead) => `Im Link: ${reason} Stattdessen gilt ${instead}.`;

// Addresses that open at 90°, 661,7 keV and zoom 40, however the link was written.
const GOOD_LINKS = [
  '?winkel=90&energie=661,7&zoom=40',
  '?winkel=90&energie=661%2C7&zoom=40',
  '?zoom=40&energie=661.7&winkel=%2B90',
  '?winkel=+90&energie=661,7&zoom=40&utm_source=mail&Winkel=3#oben',
];

// Each address, where it starts, and the notes it leaves.
const BAD_LINKS = [
  { query: '?winkel=171&energie=661,7&zoom=40', position: [-50, 6617, 40],
    notes: [note(`winkel „171“ liegt außerhalb des Bereichs, erwartet wird ${ANGLE}.`, 'winkel=50')] },
  { query: '?winkel=90&energie=661,75', position: [-90, 3000, 20],
    notes: [note(`energie „661,75“ hat zu viele Nachkommastellen, erwartet wird ${ENERGY}.`,
                 'energie=300')] },
  { query: '?zoom=viel&winkel=90', position: [-90, 3000, 20],
    notes: [note(`zoom „viel“ ist keine gültige Angabe, erwartet wird ${ZOOM}.`, 'zoom=20')] },
  { query: '?energie=&zoom=40', position: [-50, 3000, 40],
    notes: [note(`energie „“ ist keine gültige Angabe, erwartet wird ${ENERGY}.`, 'energie=300')] },
  { query: '?zoom&winkel=-30', position: [30, 3000, 20],
    notes: [note(`bei zoom fehlt der Wert, erwartet wird ${ZOOM}.`, 'zoom=20')] },
  { query: '?winkel=90&energie=400&winkel=90', position: [-50, 4000, 20],
    notes: [note('winkel ist mehrfach angegeben, bitte nur einmal.', 'winkel=50')] },
  { query: '?winkel=<b>9</b>0&energie=500', position: [-50, 5000, 20],
    notes: [note(`winkel „<b>9</b>0“ ist keine gültige Angabe, erwartet wird ${ANGLE}.`,
                 'winkel=50')] },
  { query: '?energie=<script>window.injected=1</script>', position: START,
    notes: [note(`energie „<script>window.injected=1</script>“ ist keine gültige Angabe, ` +
                 `erwartet wird ${ENERGY}.`, 'energie=300')] },
  { query: '?zoom=%3Cimg%20src%3Dx%20onerror%3D%22window.injected%3D1%22%3E', position: START,
    notes: [note(`zoom „<img src=x onerror="window.injected=1">“ ist keine gültige Angabe, ` +
                 `erwartet wird ${ZOOM}.`, 'zoom=20')] },
  { query: '?zoom=1&energie=x&winkel=999', position: START,
    notes: [note(`winkel „999“ liegt außerhalb des Bereichs, erwartet wird ${ANGLE}.`, 'winkel=50'),
            note(`energie „x“ ist keine gültige Angabe, erwartet wird ${ENERGY}.`, 'energie=300'),
            note(`zoom „1“ liegt außerhalb des Bereichs, erwartet wird ${ZOOM}.`, 'zoom=20')] },
];

// Settings reached with the keyboard whose links are copied and opened again.
const COPIED = [
  { keys: [['ScrollBar1', 'Home'], ['ScrollBar1', 'ArrowDown'], ['ScrollBar2', 'End'],
           ['ScrollBar2', 'ArrowLeft'], ['ScrollBar3', 'PageDown']],
    position: [-169, 7999, 21], query: '?winkel=169&energie=799,9&zoom=21' },
  { keys: [['ScrollBar1', 'End'], ['ScrollBar2', 'Home'], ['ScrollBar3', 'End']],
    position: [170, 550, 150], query: '?winkel=-170&energie=55&zoom=150' },
];

async function open(page, query) {
  await page.goto(BASE + query);
  await page.evaluate(() => window.gammastreu.ready.then(() => true));
}

const readOuts = (page) => page.evaluate(
  (ids) => ids.map((id) => document.getElementById(id).value), READ_OUTS);

// The notes as the page shows them, and whether anything but text got into them.
const shownNotes = (page) => page.evaluate(() => {
  const bar = document.getElementById('Notes');
  if (!bar || bar.hidden) return { alerts: [], status: [], markup: 0 };
  const texts = (role) => Array.from(bar.querySelectorAll(`p[role="${role}"]`), (p) => p.textContent);
  return { alerts: texts('alert'), status: texts('status'),
           markup: bar.querySelectorAll('p *:not(input)').length };
});

const formTop = (page) => page.$eval('#Form1', (form) => form.getBoundingClientRect().top);

describe('links to a prepared setting', () => {
  let session;
  let page;
  let reference;

  // The desktop's read-outs under a German locale for a position.
  const expectedReadOuts = (position) => {
    const texts = reference.byPosition.get(position.join(',')).texts;
    return READ_OUTS.map((id) => texts[id]);
  };

  before(async () => {
    const positions = [[-90, 6617, 40], START, ...BAD_LINKS.map((c) => c.position),
                       ...COPIED.map((c) => c.position)];
    reference = nativeReference(positions);
    session = await openPage('de-DE');
    page = session.page;
    // What a user grants when the browser asks: the page may write and read the clipboard.
    const browserSession = await session.browser.target().createCDPSession();
    await browserSession.send('Browser.grantPermissions',
                              { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  });
  after(async () => {
    if (session) await session.close();
  });

  it('opens at the setting a link names, however it is written, with no note', async () => {
    for (const query of GOOD_LINKS) {
      await open(page, query);
      assert.deepEqual(await pagePositions(page), [-90, 6617, 40], query);
      assert.deepEqual(await readOuts(page), expectedReadOuts([-90, 6617, 40]), query);
      assert.equal(await page.$eval('#Edit8', (e) => e.value), '661,7');
      assert.deepEqual(await page.evaluate(() => ({ ...window.gammastreu.counts })),
                       { recalculate: 1, drawSetup: 1 }, query);
      assert.equal(await page.$('#Notes'), null, query);
      assert.equal(await formTop(page), 0);
    }
  });

  it('starts every parameter it cannot use at its slider\'s start and says why, as text', async () => {
    for (const c of BAD_LINKS) {
      await open(page, c.query);
      assert.deepEqual(await pagePositions(page), c.position, c.query);
      assert.deepEqual(await readOuts(page), expectedReadOuts(c.position), c.query);
      assert.deepEqual(await shownNotes(page), { alerts: c.notes, status: [], markup: 0 }, c.query);
      assert.equal(await page.evaluate(() => window.injected), undefined, c.query);
    }
    assert.deepEqual(await session.problems(), []);
  });

  it('moves the window below the notes; "Schließen", reached with Tab, moves it back', async () => {
    await open(page, BAD_LINKS[0].query);
    assert.ok(await formTop(page) > 20);
    await page.focus('#ScrollBar3');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'NotesClose');
    await page.keyboard.press('Enter');
    // The fitted window follows the room below the notes when the page's size observer
    // next runs, in the frame after the press.
    await page.waitForFunction(
      () => document.getElementById('Form1').getBoundingClientRect().top === 0,
      { timeout: 5000 }).catch(() => {});
    assert.equal(await formTop(page), 0);
    assert.deepEqual((await shownNotes(page)).alerts, []);
    assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
    assert.deepEqual(await pagePositions(page), BAD_LINKS[0].position);
  });

  it('copies a link that opens the same read-outs again', async () => {
    for (const c of COPIED) {
      await open(page, '');
      for (const [slider, key] of c.keys) {
        await page.focus(`#${slider}`);
        await page.keyboard.press(key);
      }
      assert.deepEqual(await pagePositions(page), c.position);
      const shown = await readOuts(page);
      assert.deepEqual(shown, expectedReadOuts(c.position));

      assert.equal(await page.evaluate(() => window.gammastreu.linkToSetting()), BASE + c.query);
      await page.bringToFront();
      assert.equal(await page.evaluate(() => window.gammastreu.copyLinkToSetting()), true);
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, BASE + c.query);
      assert.deepEqual(await shownNotes(page),
                       { alerts: [], status: ['Link zu dieser Einstellung kopiert.'], markup: 0 });

      await page.goto(copied);
      await page.evaluate(() => window.gammastreu.ready.then(() => true));
      assert.deepEqual(await pagePositions(page), c.position, copied);
      assert.deepEqual(await readOuts(page), shown, copied);
      assert.equal(await page.$('#Notes'), null);
    }
  });

  it('copies the link from the context menu, reached by the keyboard', async () => {
    await open(page, '?winkel=-30&energie=123,4&zoom=7');
    await page.bringToFront();
    await page.focus('#ScrollBar2');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F10');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => window.gammastreu.contextMenu.isOpen()), true);
    // Down the menu by the arrow keys to the entry, wherever later features put theirs.
    const entries = await page.evaluate(() => Array.from(
      document.querySelectorAll('#ContextMenu [role="menuitem"]'), (item) => item.textContent));
    const at = entries.indexOf('Link zu dieser Einstellung kopieren');
    assert.ok(at >= 0);
    for (let step = 0; step < at; ++step) await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.textContent),
                 'Link zu dieser Einstellung kopieren');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
                 `${BASE}?winkel=-30&energie=123,4&zoom=7`);
    assert.deepEqual((await shownNotes(page)).status, ['Link zu dieser Einstellung kopiert.']);
  });

  it('leaves out the rest of the address it was opened with', async () => {
    await open(page, '?winkel=90&energie=abc&utm_source=mail#oben');
    assert.equal(await page.evaluate(() => window.gammastreu.linkToSetting()),
                 `${BASE}?winkel=90&energie=300&zoom=20`);
  });

  it('where the browser refuses to copy, says so and offers the link to copy by hand', async () => {
    await open(page, '?winkel=90&energie=661,7&zoom=40');
    const copied = await page.evaluate(() => {
      // A browser without clipboard access for this page, as with the permission denied.
      Object.defineProperty(navigator, 'clipboard', {
        value: { writeText: () => Promise.reject(new DOMException('verweigert', 'NotAllowedError')) },
      });
      document.execCommand = () => false;
      return window.gammastreu.copyLinkToSetting();
    });
    assert.equal(copied, false);
    const notes = await shownNotes(page);
    assert.deepEqual(notes.alerts, ['Der Browser erlaubt das Kopieren nicht. Der Link zu dieser ' +
                                    'Einstellung steht hier zum Kopieren von Hand: ']);
    const field = await page.evaluate(() => {
      const input = document.activeElement;
      return { id: input.closest('#Notes') !== null, value: input.value,
               selected: input.value.slice(input.selectionStart, input.selectionEnd) };
    });
    const link = `${BASE}?winkel=90&energie=661,7&zoom=40`;
    assert.deepEqual(field, { id: true, value: link, selected: link });
  });

  it('logged no console error or warning', async () => {
    assert.deepEqual(await session.problems(), []);
  });
});
