// The measurement series in the web edition, in headless Chromium: recording by F9 and by
// the context menu, the table against the read-outs, the dialog by keyboard, the CSV
// download's bytes against the golden files, the clipboard text, deleting, and the texts a
// screen reader hears, which are the desktop window's.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { openPage, canvasPixels } = require('./support');

const GOLDEN = path.join(__dirname, '..', 'data');
const GOLDEN_POSITIONS = [[-50, 3000], [90, 6617], [-170, 551], [0, 8000]];

// The sliders moved as their handlers see it, then F9 pressed as the user presses it.
async function recordAt(page, angle, energy) {
  await page.evaluate((a, e) => {
    window.gammastreu.sliders.angle.set(a);
    window.gammastreu.sliders.energy.set(e);
  }, angle, energy);
  await page.keyboard.press('F9');
}

const tableRows = (page) => page.$$eval('#SeriesTable tbody tr',
                                         (rows) => rows.map((row) => Array.from(row.cells, (c) => c.textContent)));
const readOut = (page, id) => page.$eval(`#${id}`, (element) => element.value);
const announced = (page) => page.$eval('#SeriesAnnouncer', (element) => element.textContent);
const activeId = (page) => page.evaluate(() => document.activeElement.id ||
                                               document.activeElement.tagName);

// The bytes of the next CSV download: the Blob handed to the link, read back.
async function downloadedCsv(page) {
  await page.evaluate(() => {
    const original = URL.createObjectURL;
    window.lastBlob = null;
    URL.createObjectURL = (blob) => {
      window.lastBlob = blob;
      return original(blob);
    };
  });
  await page.click('#SaveCsv');
  const bytes = await page.evaluate(async () => Array.from(new Uint8Array(await window.lastBlob.arrayBuffer())));
  return Buffer.from(bytes);
}

describe('the measurement series under a German browser language', () => {
  let session;
  let page;

  before(async () => {
    session = await openPage('de-DE');
    page = session.page;
  });
  after(async () => session && session.close());

  it('records five angles at two energies by F9, digit for digit as the read-outs', async () => {
    const expected = [];
    for (const energy of [3000, 6617]) {
      for (const angle of [-150, -90, 0, 45, 170]) {
        await recordAt(page, angle, energy);
        expected.push({
          angle: await readOut(page, 'Edit1'), energy: await readOut(page, 'Edit8'),
          p0: await readOut(page, 'Edit11'), p1: await readOut(page, 'Edit3'),
          pe: await readOut(page, 'Edit4'), phi: await readOut(page, 'Edit2'),
        });
      }
    }
    assert.equal(await announced(page), 'Messwert 10 übernommen: 170 °, Δλ = 4,816 pm');
    const rows = await tableRows(page);
    assert.equal(rows.length, 10);
    rows.forEach((cells, index) => {
      const shown = expected[index];
      assert.equal(cells[0], String(index + 1));
      assert.equal(cells[1] + ' °', shown.angle);
      assert.equal(cells[2], shown.energy);
      assert.equal(cells[7] + ' Ns', shown.p0);
      assert.equal(cells[8] + ' Ns', shown.p1);
      assert.equal(cells[9] + ' Ns', shown.pe);
      assert.equal(cells[10] + ' °', shown.phi);
    });
    // The desktop's first row at these positions.
    assert.deepEqual(rows[0].slice(0, 7), ['1', '150', '300', '4,133', '8,660', '4,528', '1,8660']);
  });

  it('opens the dialog by Shift+F9 with the focus in the table, and Escape gives it back', async () => {
    await page.focus('#ScrollBar2');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F9');
    await page.keyboard.up('Shift');
    assert.equal(await page.$eval('#SeriesDialog', (d) => d.hidden), false);
    assert.equal(await page.evaluate(() => document.activeElement.sectionRowIndex), 0);
    // Tab goes round the dialog: the table's row, then the buttons, and back.
    await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'RemoveRow');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await activeId(page), 'CloseSeries');
    await page.keyboard.press('Tab');
    assert.equal(await activeId(page), 'TR');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Delete');
    const rows = await tableRows(page);
    assert.equal(rows.length, 9);
    assert.deepEqual(rows[1].slice(0, 2), ['2', '0']);
    assert.equal(await announced(page), 'Messwert 2 gelöscht.');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#SeriesDialog', (d) => d.hidden), true);
    assert.equal(await activeId(page), 'ScrollBar2');
  });

  it('asks before "Alle löschen" and fits the Compton wavelength while the dialog is open', async () => {
    await page.evaluate(() => window.gammastreu.series.show());
    await page.click('#ClearAll');
    assert.match(await page.$eval('#ClearQuestionText', (p) => p.textContent), /^Alle 9 Messwerte/);
    await page.keyboard.press('Enter');  // the focus is on "Abbrechen"
    assert.equal((await tableRows(page)).length, 9);
    await page.click('#ClearAll');
    await page.click('#ClearYes');
    assert.equal((await tableRows(page)).length, 0);
    assert.equal(await announced(page), 'Alle Messwerte gelöscht.');

    for (const angle of [30, 60, 90, 120, 150]) await recordAt(page, angle, 6617);
    const description = await page.$eval('#SeriesPlotText', (p) => p.textContent);
    assert.equal(description, 'Diagramm der Messreihe: Δλ in pm über 1 − cos θ. 5 Messpunkte ' +
                 'mit der Ausgleichsgeraden durch den Ursprung: λC = 2,426 pm, Literaturwert ' +
                 '2,426 pm, Abweichung +0,01 %.');
    // The fitted line is drawn in its red.
    const pixels = await canvasPixels(page, 'SeriesPlot');
    let red = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      if (pixels[i] > 150 && pixels[i + 1] < 100 && pixels[i + 2] < 100) ++red;
    }
    assert.ok(red > 100, `red pixels of the line: ${red}`);
  });

  it('downloads the golden CSV bytes and copies one tab-separated line per row', async () => {
    await page.evaluate(() => window.gammastreu.series.show());
    await page.click('#ClearAll');
    await page.click('#ClearYes');
    for (const [angle, energy] of GOLDEN_POSITIONS) await recordAt(page, angle, energy);
    assert.deepEqual(await downloadedCsv(page), fs.readFileSync(path.join(GOLDEN, 'series_de.csv')));

    await session.browser.defaultBrowserContext().overridePermissions(
      new URL(page.url()).origin === 'null' ? 'file://' : new URL(page.url()).origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']).catch(() => {});
    await page.click('#CopySeries');
    await page.waitForFunction(() => document.getElementById('SeriesAnnouncer').textContent
                                        .startsWith('Messreihe mit'));
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const lines = copied.split('\n');
    assert.equal(lines.length, 6);
    assert.equal(lines[5], '');
    assert.equal(lines[1], '1\t50\t300\t4,133\t5,000\t0,867\t0,3572\t1,603E-22\t1,325E-22\t1,263E-22\t53,50');
    for (const line of lines.slice(0, 5)) assert.equal(line.split('\t').length, 11);
  });

  // A row clicked, then deleted by the button, which takes the focus, or by the Delete key;
  // the step after deletes the row that moved up into its place.
  for (const way of ['button', 'Delete key']) {
    it(`deletes the clicked row and then the next by the ${way}`, async () => {
      await page.evaluate(() => window.gammastreu.series.show());
      if ((await tableRows(page)).length > 0) {
        await page.click('#ClearAll');
        await page.click('#ClearYes');
      }
      for (const angle of [-10, -20, -30, -40, -50]) await recordAt(page, angle, 6617);
      const remove = () => (way === 'button' ? page.click('#RemoveRow') : page.keyboard.press('Delete'));
      await page.click('#SeriesTable tbody tr:nth-child(2) td:nth-child(3)');
      await remove();
      assert.equal(await announced(page), 'Messwert 2 gelöscht.');
      assert.deepEqual((await tableRows(page)).map((cells) => cells.slice(0, 2)),
                       [['1', '10'], ['2', '30'], ['3', '40'], ['4', '50']]);
      await remove();
      assert.deepEqual((await tableRows(page)).map((cells) => cells.slice(0, 2)),
                       [['1', '10'], ['2', '40'], ['3', '50']]);
      await page.click('#SeriesTable tbody tr:nth-child(3) td:nth-child(1)');
      await remove();
      assert.equal(await announced(page), 'Messwert 3 gelöscht.');
      assert.deepEqual((await tableRows(page)).map((cells) => cells.slice(0, 2)), [['1', '10'], ['2', '40']]);
    });
  }

  it('opens the context menu by a right click and records from it by keyboard', async () => {
    await page.keyboard.press('Escape');
    const before = (await tableRows(page)).length;
    const plot = await page.$('#PaintBox3');
    const box = await plot.boundingBox();
    await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
    const items = await page.$$eval('#ContextMenu [role="menuitem"]',
                                    (all) => all.map((item) => [item.textContent, item.getAttribute('aria-keyshortcuts')]));
    assert.deepEqual(items.slice(0, 2), [['Messwert übernehmenF9', 'F9'],
                                         ['Messreihe anzeigenUmschalt+F9', 'Shift+F9']]);
    await page.keyboard.press('Enter');
    assert.equal(await page.$('#ContextMenu'), null);
    assert.equal((await tableRows(page)).length, before + 1);
    // A text field keeps the browser's own menu.
    const edit = await (await page.$('#Edit8')).boundingBox();
    await page.mouse.click(edit.x + 5, edit.y + 5, { button: 'right' });
    assert.equal(await page.$('#ContextMenu'), null);
    assert.deepEqual(await session.problems(), []);
  });
});

describe('the measurement series under an English browser language', () => {
  it('downloads commas between fields and decimal points', async () => {
    // German headings and announcements under the English browser's separators: the page
    // asked for German, as the browser would otherwise choose English.
    const session = await openPage('en-US', 1, '?massstab=1&sprache=de');
    try {
      await session.page.evaluate(() => window.gammastreu.series.show());
      for (const [angle, energy] of GOLDEN_POSITIONS) await recordAt(session.page, angle, energy);
      assert.equal(await announced(session.page), 'Messwert 4 übernommen: 0 °, Δλ = 0.000 pm');
      assert.deepEqual(await downloadedCsv(session.page),
                       fs.readFileSync(path.join(GOLDEN, 'series_en.csv')));
      assert.deepEqual(await session.problems(), []);
    } finally {
      await session.close();
    }
  });
});
