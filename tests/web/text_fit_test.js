// Every text of the page fits its box with nothing cut off, in German, in English and in the
// tests' pseudo-language (every text about 40 % longer, accented, in brackets; linked into
// the tests' page only and chosen here through the page's own switch): the captions, buttons
// and read-outs, the info overlay, the context menu, the measurement series and the
// keyboard help, at device pixel ratios 1 and 2. German and English run the same checks
// first, so a check that fails there is the check's fault, not the layout's. The views'
// labels and the pictures' captions are the core's, measured by the desktop's text-fit test.
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { openPage } = require('./support');

// Runs in the page: every visible text that its box does not hold, as readable lines.
function textsNotFitting(rootSelector) {
  const problems = [];
  const slack = 0.5;  // sub-pixel rounding of the layout
  const root = document.querySelector(rootSelector);
  if (root === null) return [`${rootSelector} is not there`];
  const shown = (element) => element.getClientRects().length > 0 &&
                             getComputedStyle(element).visibility !== 'hidden';
  const nameOf = (element) => {
    const named = element.closest('[id]');
    return (named ? named.id : '') + (named === element ? '' : ' ' + element.tagName.toLowerCase());
  };
  // A text's box is its nearest ancestor that is no inline element.
  const boxOf = (element) => {
    let box = element;
    while (getComputedStyle(box).display === 'inline' && box.parentElement) box = box.parentElement;
    return box;
  };
  // The text's glyphs as the browser laid them out, against the box that holds them.
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || !shown(element)) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const text = range.getBoundingClientRect();
    const box = boxOf(element).getBoundingClientRect();
    if (text.left < box.left - slack || text.right > box.right + slack) {
      problems.push(`${nameOf(element)} "${node.textContent.trim()}": text ${text.left.toFixed(1)}..` +
                    `${text.right.toFixed(1)} beyond its box ${box.left.toFixed(1)}..${box.right.toFixed(1)}`);
    }
  }
  // A field's text, and whatever a box clips, against the box.
  for (const element of root.querySelectorAll('*')) {
    if (!shown(element)) continue;
    const style = getComputedStyle(element);
    const clips = element.tagName === 'INPUT' || ['hidden', 'clip'].includes(style.overflowX);
    if (clips && element.scrollWidth > element.clientWidth + 1) {
      problems.push(`${nameOf(element)} "${element.value || element.textContent.trim()}": ` +
                    `${element.scrollWidth} wide in ${element.clientWidth}`);
    }
  }
  // The window's captions stay in their panels and off the other controls.
  for (const label of root.querySelectorAll('.label')) {
    if (!shown(label) || !label.textContent.trim()) continue;
    const own = label.getBoundingClientRect();
    const panel = label.parentElement.getBoundingClientRect();
    if (own.left < panel.left - slack || own.right > panel.right + slack ||
        own.top < panel.top - slack || own.bottom > panel.bottom + slack) {
      problems.push(`${label.id} "${label.textContent}" leaves its panel`);
    }
    for (const other of label.parentElement.children) {
      if (other === label || !other.id || !shown(other)) continue;
      const r = other.getBoundingClientRect();
      if (own.left < r.right - slack && r.left < own.right - slack &&
          own.top < r.bottom - slack && r.top < own.bottom - slack) {
        problems.push(`${label.id} "${label.textContent}" covers ${other.id}`);
      }
    }
  }
  return problems;
}

async function notFitting(session, selector) {
  return session.evaluate(textsNotFitting, selector);
}

for (const scale of [1, 2]) {
  for (const language of ['de', 'en', 'qps']) {
    describe(`the page's texts in ${language} at device pixel ratio ${scale}`, () => {
      let session;
      before(async () => {
        session = await openPage('de-DE', scale, '?layout=fenster&massstab=1');
        const chosen = await session.evaluate(async (code) => {
          await window.gammastreu.ready;
          const switched = code === 'de' || GammastreuLanguage.switchTo(code);
          await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
          return switched && GammastreuLanguage.current();
        }, language);
        assert.equal(chosen, language);
      });
      after(async () => session && session.close());

      it('fits the captions, buttons and read-outs, with a nuclide named and the info open', async () => {
        // Cs-137's line, so that the energy panel names the nuclide beside "keV".
        await session.evaluate(() => window.gammastreu.sliders.energy.set(6617));
        assert.deepEqual(await notFitting(session, '#Form1'), []);
        await session.evaluate(() => document.getElementById('Button3').click());
        assert.deepEqual(await notFitting(session, '#Panel5'), []);
        await session.evaluate(() => document.getElementById('Button1').click());
      });

      it('fits the context menu', async () => {
        await session.evaluate(() => window.gammastreu.contextMenu.open(10, 10));
        assert.deepEqual(await notFitting(session, '#ContextMenu'), []);
        await session.evaluate(() => window.gammastreu.contextMenu.close());
      });

      it('fits the measurement series\' headings and buttons, and the keyboard help', async () => {
        await session.focus('ScrollBar1');
        await session.press('F9');
        await session.press('F9', { shift: true });
        assert.deepEqual(await notFitting(session, '#SeriesDialog'), []);
        await session.press('Escape');
        await session.press('F1', { shift: true });
        assert.equal(await session.evaluate(() => document.getElementById('KeyHelpDialog').hidden), false);
        assert.deepEqual(await notFitting(session, '#KeyHelpDialog'), []);
        await session.press('Escape');
      });
    });
  }
}
