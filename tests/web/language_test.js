// The page's language in headless Chromium: chosen by "?sprache=", else the remembered
// choice, else the browser's languages when the page has one, else German; the English
// edition against the English desktop window at the positions the German comparison uses;
// and no German word left anywhere the English page shows or speaks.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { openPage, nativeReference, assertMatchesDesktop, pagePositions, START, KEY_STEPS } = require('./support');
const { germanIn } = require('./german_words');

const shown = (session) => session.evaluate(() => ({
  lang: document.documentElement.lang,
  energy: document.getElementById('Label1').textContent,
  note: Array.from(document.querySelectorAll('#Notes p'), (p) => p.textContent).join(' '),
}));

describe('the language the page starts in', () => {
  // Browser language, address query, and what the page must show.
  const cases = [
    { browser: 'en-US', query: '?massstab=1', lang: 'en', energy: 'Gamma ray energy' },
    { browser: 'en-GB', query: '?massstab=1', lang: 'en', energy: 'Gamma ray energy' },
    { browser: 'fr-FR', query: '?massstab=1', lang: 'de', energy: 'Energie der Gammastrahlung' },
    { browser: 'de-DE', query: '?massstab=1', lang: 'de', energy: 'Energie der Gammastrahlung' },
    { browser: 'en-US', query: '?massstab=1&sprache=de', lang: 'de', energy: 'Energie der Gammastrahlung' },
    { browser: 'de-DE', query: '?massstab=1&sprache=en', lang: 'en', energy: 'Gamma ray energy' },
    // A bad value: a note, and the choice as if it were absent, the browser's language.
    { browser: 'en-US', query: '?massstab=1&sprache=xx', lang: 'en', energy: 'Gamma ray energy',
      note: /sprache “xx” is not a language of this page \(de, en\)\. Instead, en applies\./ },
  ];
  for (const { browser, query, lang, energy, note } of cases) {
    it(`under ${browser} with ${query}: ${lang}`, async () => {
      const session = await openPage(browser, 1, query);
      try {
        const page = await shown(session);
        assert.equal(page.lang, lang);
        assert.equal(page.energy, energy);
        if (note) assert.match(page.note, note);
        else assert.equal(page.note, '');
        assert.deepEqual(await session.problems(), []);
      } finally {
        await session.close();
      }
    });
  }

  it('remembers a choice from the menu over the browser\'s language, and the address over both', async () => {
    const session = await openPage('fr-FR');
    try {
      assert.equal((await shown(session)).lang, 'de');
      await session.evaluate(() => GammastreuLanguage.switchTo('en'));
      await session.open('?massstab=1');
      assert.equal((await shown(session)).lang, 'en');
      await session.open('?massstab=1&sprache=de');
      assert.equal((await shown(session)).lang, 'de');
      // The address chose for this visit only; the remembered English still holds.
      await session.open('?massstab=1');
      assert.equal((await shown(session)).energy, 'Gamma ray energy');
    } finally {
      await session.close();
    }
  });
});

describe('the English page against the English desktop window', () => {
  let session;
  let reference;
  before(async () => {
    reference = nativeReference([START, ...KEY_STEPS.map((step) => step.position)], [], 1, 'en');
    // A German browser: the decimal comma of the desktop reference, English asked for.
    session = await openPage('de-DE', 1, '?massstab=1&sprache=en');
  });
  after(async () => session && session.close());

  it('has the same read-outs, spoken texts and view pixels at the start and after every key', async () => {
    assert.deepEqual(await pagePositions(session), START);
    await assertMatchesDesktop(session, reference);
    for (const step of KEY_STEPS) {
      await session.focus(step.slider);
      await session.press(step.key);
      assert.deepEqual(await pagePositions(session), step.position, `${step.slider} ${step.key}`);
      await assertMatchesDesktop(session, reference);
    }
    assert.deepEqual(await session.problems(), []);
  });
});

// Every text of the document, shown or hidden, and every attribute a screen reader reads.
const everyText = (session) => session.evaluate(() => {
  const texts = [document.title];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement.closest('script, style')) continue;
    if (node.textContent.trim() !== '') texts.push(node.textContent.trim());
  }
  for (const element of document.body.querySelectorAll('*')) {
    for (const name of ['aria-label', 'aria-valuetext', 'aria-keyshortcuts', 'alt', 'title',
                        'placeholder', 'value']) {
      const value = element.getAttribute(name) || (name === 'value' ? element.value : null);
      if (value) texts.push(value);
    }
  }
  return texts;
});

describe('the page in English', () => {
  let session;
  const seen = [];
  const collect = async () => seen.push(...await everyText(session));
  before(async () => {
    // English by the browser, and every note of the address, so that they show too.
    session = await openPage('en-US', 1, '?massstab=2&layout=x&winkel=999&energie=x');
  });
  after(async () => session && session.close());

  it('shows and speaks no German word in the window, its notes and the info box', async () => {
    await session.click('Button3');
    await collect();
    await session.click('Button1');
    // The address's four notes are among the texts.
    for (const start of ['In the link: massstab knows only', 'In the link: layout knows only',
                         'In the link: winkel', 'In the link: energie']) {
      assert.ok(seen.some((text) => text.startsWith(start)), start);
    }
    assert.deepEqual(germanIn(seen), []);
  });

  it('shows no German word in the menus, the series window, the dialogs and the CSV heading', async () => {
    const page = session.page;
    // The context menu over a view, then its picture dialog.
    const plot = await page.$('#PaintBox1');
    const place = await plot.boundingBox();
    await page.mouse.click(place.x + 20, place.y + 20, { button: 'right' });
    await collect();
    await page.evaluate(() => Array.from(document.querySelectorAll('#ContextMenu [role="menuitem"]'))
      .find((item) => item.textContent === 'Save picture…').click());
    await collect();
    await page.keyboard.press('Escape');
    // The series: two rows, copied (refused without a clipboard here), the question before
    // clearing, and a saved file.
    await page.keyboard.press('F9');
    await page.keyboard.press('F9');
    await session.evaluate(() => window.gammastreu.series.show());
    await collect();
    await session.evaluate(() => window.gammastreu.series.copy());
    await collect();
    await session.click('ClearAll');
    await collect();
    await session.click('ClearNo');
    await session.evaluate(() => window.gammastreu.series.saveCsv());
    await collect();
    seen.push(await session.evaluate(() => window.gammastreu.core.ccall('gs_series_csv', 'string',
                                                                       ['number'], [0])));
    await session.click('CloseSeries');
    // The lesson tools: the sources, the keyboard help, the reset's announcement.
    await session.evaluate(() => window.gammastreu.lesson.showSources());
    await collect();
    await page.keyboard.press('Escape');
    await session.evaluate(() => window.gammastreu.lesson.showKeyHelp());
    await collect();
    await page.keyboard.press('Escape');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyR');
    await page.keyboard.up('Alt');
    await session.evaluate(() => window.gammastreu.sliders.energy.set(6617));
    await session.evaluate(() => window.gammastreu.copyLinkToSetting());
    await collect();
    assert.ok(seen.some((text) => text.startsWith('Everything reset: ')), 'the reset was announced');
    assert.ok(seen.includes('Line of Cs-137.'), 'the source was named');
    assert.ok(seen.includes('Keyboard help'), 'the help was open');
    assert.deepEqual(germanIn(seen), []);
  });

  it('has every text German again after switching back', async () => {
    await session.evaluate(() => GammastreuLanguage.switchTo('de'));
    const texts = await everyText(session);
    for (const german of ['Energie der Gammastrahlung', 'Messreihe', 'Tastenhilfe', 'Quelle',
                          'Zeile löschen', 'Gammastreu ist beendet.']) {
      assert.ok(texts.includes(german), german);
    }
    assert.deepEqual(await session.problems(), []);
  });
});
