// The page's two layouts: one column on phones (upright and turned) and a tablet upright, the
// fitted window on whiteboards and laptops. In Chromium at the screens' sizes: the layout
// chosen, no sideways scrolling, text and touch areas large enough, each view 1:1 on device
// pixels and equal to the core's own rendering at its scale, sliders under a finger, the
// spectrum's cursor read-out under a finger, a turn and a switch of layout that keep every
// state, and the same words for a screen reader in both layouts. Firefox and WebKit show the
// column at one phone size (WebKit, whose window this harness cannot resize, by the address).
'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { ENGINE, openPage, pageForBlock, pagePositions } = require('./support');

const COLUMN_SCREENS = [
  { name: 'a small phone', width: 320, height: 640, ratio: 2 },
  { name: 'a phone', width: 360, height: 800, ratio: 3 },
  { name: 'a phone', width: 390, height: 844, ratio: 3 },
  { name: 'the phone turned', width: 844, height: 390, ratio: 3 },
  { name: 'a tablet upright', width: 768, height: 1024, ratio: 2 },
];
// The fitted window keeps its read-outs at 10 CSS pixels or more (the layout's rule); on a
// whiteboard every text is 12 or more.
const WINDOW_SCREENS = [
  { name: 'a whiteboard', width: 1920, height: 1080, ratio: 1, minimumText: 12 },
  { name: 'a laptop with the browser\'s bars', width: 1366, height: 650, ratio: 1, minimumText: 10 },
  { name: 'a tablet turned', width: 1024, height: 700, ratio: 2, minimumText: 10 },
];
const VIEWS = [['PaintBox1', 0], ['PaintBox3', 1], ['PaintBox2', 2]];
const PHONE = COLUMN_SCREENS[2];

// Every screen is a touch screen with the page's viewport tag: puppeteer reloads the page when
// these two change, and the switch of layouts is to happen in the running page.
const viewport = ({ width, height, ratio }) =>
  ({ width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });

// What the page shows: its layout, whether it scrolls sideways, the visible texts under the
// smallest size (for the fitted window scaled by its fit), the controls whose box is smaller
// than 44 × 44 CSS pixels, and each canvas's place in device pixels with how it differs from
// the core's own rendering of the positions at the view's scale.
const inspect = (session, minimumText) => session.evaluate((minimum) => {
  const root = document.documentElement;
  const fit = PageFit.column() ? 1 : PageFit.fit();
  const ratio = window.devicePixelRatio;
  const shown = (element) => element.getClientRects().length > 0 &&
    element.getBoundingClientRect().width > 1 && getComputedStyle(element).visibility !== 'hidden';
  const smallText = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (node.textContent.trim() === '' || !shown(parent) || parent.closest('[hidden]')) continue;
    const size = parseFloat(getComputedStyle(parent).fontSize) * fit;
    if (size < minimum - 1e-6) smallText.push(`${node.textContent.trim()}: ${size}`);
  }
  for (const input of document.querySelectorAll('input')) {
    const size = parseFloat(getComputedStyle(input).fontSize) * fit;
    if (shown(input) && size < minimum - 1e-6) smallText.push(`${input.id}: ${size}`);
  }
  const smallTargets = [];
  const controls = document.querySelectorAll(
    'button, input, [role="slider"], .scrollbar > .arrow, .scrollbar > .thumb, [role="menuitem"]');
  for (const control of controls) {
    if (!shown(control) || control.closest('[hidden]')) continue;
    const box = control.getBoundingClientRect();
    if (box.width < 44 - 1e-3 || box.height < 44 - 1e-3) {
      smallTargets.push(`${control.id || control.className}: ${box.width} × ${box.height}`);
    }
  }
  const { core, sliders } = window.gammastreu;
  const views = {};
  for (const [id, view] of [['PaintBox1', 0], ['PaintBox3', 1], ['PaintBox2', 2]]) {
    const canvas = document.getElementById(id);
    const { width, height } = canvas;
    const copy = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
    copy.drawImage(canvas, 0, 0);
    const drawn = copy.getImageData(0, 0, width, height).data;
    const scale = core._gs_view_scale(view);
    const pointer = core._gs_picture_rgba(view, sliders.angle.position, sliders.energy.position,
                                          sliders.zoom.position, scale);
    const size = [core._gs_picture_width(), core._gs_picture_height()];
    const own = core.HEAPU8.subarray(pointer, pointer + width * height * 4);
    let fromCore = size[0] === width && size[1] === height ? null : `size ${size}`;
    for (let i = 0; i < drawn.length && fromCore === null; i += 4) {
      if (drawn[i] !== own[i] || drawn[i + 1] !== own[i + 1] || drawn[i + 2] !== own[i + 2]) {
        fromCore = [(i / 4) % width, Math.floor(i / 4 / width)];
      }
    }
    const box = canvas.getBoundingClientRect();
    views[id] = {
      scale,
      store: [width, height],
      device: [(box.left + window.scrollX) * ratio, (box.top + window.scrollY) * ratio,
               box.width * ratio, box.height * ratio],
      fromCore,
    };
  }
  return {
    layout: PageLayout.current(),
    sideways: root.scrollWidth > root.clientWidth,
    columnWidth: PageLayout.columnWidth(),
    smallText,
    smallTargets,
    views,
  };
}, minimumText);

// Each canvas on whole device pixels at its backing store's size; in the column each as wide
// as the column (unless the core's largest scale stops it) and never wider.
function assertViewsOneToOne(state, where, { column }) {
  const ratio = where.ratio;
  for (const [id, view] of Object.entries(state.views)) {
    assert.equal(view.fromCore, null, `${id} on ${where.name} differs from the core's rendering`);
    for (const [index, value] of view.device.entries()) {
      const expected = index < 2 ? Math.round(value) : view.store[index - 2];
      assert.ok(Math.abs(value - expected) < 1e-3, `${id} on ${where.name} on whole device pixels: ${view.device}`);
    }
    if (column) {
      const columnDevice = Math.floor(state.columnWidth * ratio);
      assert.ok(view.store[0] === columnDevice || (view.scale === 4 && view.store[0] < columnDevice),
                `${id} on ${where.name} as wide as the column: ${view.store[0]} of ${columnDevice}`);
    }
  }
}

// What the screen shows of a view, scrolled to its top, equals its canvas (the part above
// the slider bar).
async function assertShownOneToOne(session, id) {
  const { page } = session;
  await page.evaluate((canvasId) => {
    const box = document.getElementById(canvasId).getBoundingClientRect();
    window.scrollTo(0, Math.floor(box.top + window.scrollY));
  }, id);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const screenshot = await page.screenshot({ encoding: 'base64' });
  const difference = await page.evaluate(async (png, canvasId) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const screen = new OffscreenCanvas(image.width, image.height).getContext('2d', { willReadFrequently: true });
    screen.drawImage(image, 0, 0);
    const ratio = window.devicePixelRatio;
    const canvas = document.getElementById(canvasId);
    const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext('2d', { willReadFrequently: true });
    copy.drawImage(canvas, 0, 0);
    const box = canvas.getBoundingClientRect();
    const left = Math.round(box.left * ratio);
    const top = Math.round(box.top * ratio);
    // The part of the canvas above the bar (the bar's background is the form's ::after).
    const bar = getComputedStyle(document.getElementById('Form1'), '::after');
    const barTop = window.innerHeight - parseFloat(bar.height);
    const landscape = window.innerWidth > window.innerHeight;
    const rows = Math.min(canvas.height, Math.floor((landscape ? window.innerHeight : barTop) * ratio) - top);
    const drawn = copy.getImageData(0, 0, canvas.width, rows).data;
    const shown = screen.getImageData(left, top, canvas.width, rows).data;
    for (let i = 0; i < drawn.length; i += 4) {
      if (drawn[i] !== shown[i] || drawn[i + 1] !== shown[i + 1] || drawn[i + 2] !== shown[i + 2]) {
        return [(i / 4) % canvas.width, Math.floor(i / 4 / canvas.width), rows];
      }
    }
    return rows > 0 ? null : 'not on the screen';
  }, screenshot, id);
  await page.evaluate(() => window.scrollTo(0, 0));
  assert.equal(difference, null, `${id} differs on the screen`);
}

// A cheap fingerprint of each canvas's pixels.
const fingerprints = (session) => session.evaluate(() => Object.fromEntries(
  ['PaintBox1', 'PaintBox3', 'PaintBox2'].map((id) => {
    const canvas = document.getElementById(id);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 1) hash = (Math.imul(hash, 31) + data[i]) | 0;
    return [id, hash];
  })));

const boxOf = (session, selector) => session.evaluate((s) => {
  const r = document.querySelector(s).getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
}, selector);

// Every state a turn or a switch of layout must keep.
const pageState = (session) => session.evaluate(() => {
  const { sliders, counts } = window.gammastreu;
  const dialog = document.getElementById('SeriesDialog');
  return {
    positions: [sliders.angle.position, sliders.energy.position, sliders.zoom.position],
    readOuts: ['Edit1', 'Edit2', 'Edit11', 'Edit3', 'Edit4', 'Edit7', 'Edit8', 'Edit12']
      .map((id) => document.getElementById(id).value),
    rows: document.querySelectorAll('#SeriesTable tbody tr').length,
    dialogOpen: dialog !== null && !dialog.hidden,
    infoOpen: !document.getElementById('Panel5').hidden,
    focus: document.activeElement ? document.activeElement.id : null,
    link: window.gammastreu.linkToSetting(),
    language: document.documentElement.lang,
    counts: { ...counts },
  };
});

// What a screen reader gets: every node of the accessibility tree with its role, name,
// description and value; a slider's orientation follows its shape and is left out.
async function spokenTree(page) {
  const nodes = [];
  const walk = (node) => {
    if (!node) return;
    nodes.push([node.role, node.name, node.description || '', node.valuetext || node.value || '']);
    for (const child of node.children || []) walk(child);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: true }));
  return nodes;
}

// The page has settled after a resize when its layout and column width are the new ones.
async function settle(session) {
  await session.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

if (ENGINE === 'chromium') {
  describe('the page\'s two layouts in Chromium', () => {
    let session;
    let page;
    pageForBlock((opened) => {
      session = opened;
      page = opened.page;
    }, 'de-DE', 1, '');

    for (const screen of COLUMN_SCREENS) {
      it(`shows one column on ${screen.name} (${screen.width} × ${screen.height}, ratio ${screen.ratio})`, async () => {
        await page.setViewport(viewport(screen));
        await session.open();
        const state = await inspect(session, 14);
        assert.equal(state.layout, 'spalte');
        assert.equal(state.sideways, false, 'scrolls sideways');
        assert.deepEqual(state.smallText, [], 'text under 14 CSS pixels');
        assert.deepEqual(state.smallTargets, [], 'touch areas under 44 × 44');
        assertViewsOneToOne(state, screen, { column: true });
        for (const [id] of VIEWS) await assertShownOneToOne(session, id);
        // The sliders lie across the column (or the bar beside it, turned).
        const columnWidth = state.columnWidth;
        for (const id of ['ScrollBar1', 'ScrollBar2', 'ScrollBar3']) {
          const box = await boxOf(session, `#${id}`);
          assert.ok(box.width >= Math.min(columnWidth, 284) - 1e-3 && box.height >= 44, `${id}: ${JSON.stringify(box)}`);
        }
        assert.deepEqual(await session.problems(), []);
      });
    }

    for (const screen of WINDOW_SCREENS) {
      it(`keeps the fitted window on ${screen.name} (${screen.width} × ${screen.height})`, async () => {
        await page.setViewport(viewport(screen));
        await session.open();
        const state = await inspect(session, screen.minimumText);
        assert.equal(state.layout, 'fenster');
        assert.equal(state.sideways, false);
        assert.deepEqual(state.smallText, [], `text under ${screen.minimumText} CSS pixels`);
        assertViewsOneToOne(state, screen, { column: false });
      });
    }

    it('takes the layout the address forces, "?massstab=1" first, and names a bad value', async () => {
      const cases = [
        { screen: WINDOW_SCREENS[0], query: '?layout=spalte', layout: 'spalte' },
        { screen: PHONE, query: '?layout=fenster', layout: 'fenster' },
        { screen: PHONE, query: '?massstab=1&layout=spalte', layout: 'fenster', exact: true },
        { screen: PHONE, query: '?layout=quer', layout: 'spalte',
          note: 'Im Link: layout kennt nur die Werte spalte und fenster. Stattdessen wählt die Seite ihr Layout selbst.' },
        { screen: PHONE, query: '?layout=spalte&layout=fenster', layout: 'spalte',
          note: 'Im Link: layout ist mehrfach angegeben, bitte nur einmal. Stattdessen wählt die Seite ihr Layout selbst.' },
      ];
      for (const c of cases) {
        await page.setViewport(viewport(c.screen));
        await session.open(c.query);
        const seen = await page.evaluate(() => ({
          layout: PageLayout.current(),
          form: document.getElementById('Form1').getBoundingClientRect().toJSON(),
          notes: Array.from(document.querySelectorAll('#Notes p[data-kind="layout"]'), (p) => p.textContent),
        }));
        assert.equal(seen.layout, c.layout, c.query);
        assert.deepEqual(seen.notes, c.note ? [c.note] : [], c.query);
        if (c.exact) assert.deepEqual([seen.form.width, seen.form.height], [1017, 713], c.query);
        const state = await inspect(session, c.layout === 'spalte' ? 14 : 0);
        assertViewsOneToOne(state, c.screen, { column: c.layout === 'spalte' });
        if (c.layout === 'spalte') {
          // The note above the column too.
          assert.deepEqual([state.sideways, state.smallText, state.smallTargets], [false, [], []], c.query);
        }
      }
    });

    it('moves each slider under a finger dragging its thumb and redraws the views it changes', async () => {
      await page.setViewport(viewport(PHONE));
      await session.open();
      // The angle changes all three views, the energy the diagram and the spectrum, the zoom
      // the diagram.
      const cases = [['ScrollBar1', 0, ['PaintBox1', 'PaintBox3', 'PaintBox2']],
                     ['ScrollBar2', 1, ['PaintBox1', 'PaintBox3']],
                     ['ScrollBar3', 2, ['PaintBox1']]];
      for (const [id, index, changed] of cases) {
        const before = { positions: await pagePositions(session), pixels: await fingerprints(session) };
        const thumb = await boxOf(session, `#${id} .thumb`);
        const grip = { x: Math.round(thumb.x + thumb.width / 2), y: Math.round(thumb.y + thumb.height / 2) };
        const finger = await page.touchscreen.touchStart(grip.x, grip.y);
        for (const step of [10, 20, 30, 40]) await finger.move(grip.x + step, grip.y);
        await finger.end();
        const positions = await pagePositions(session);
        assert.ok(positions[index] > before.positions[index], `${id} moved: ${positions}`);
        assert.deepEqual(positions.filter((_, i) => i !== index),
                         before.positions.filter((_, i) => i !== index), `${id} moved only itself`);
        const pixels = await fingerprints(session);
        for (const [view] of VIEWS) {
          assert.equal(pixels[view] !== before.pixels[view], changed.includes(view), `${view} after ${id}`);
        }
        const state = await inspect(session, 14);
        assert.equal(state.views.PaintBox1.fromCore, null);
      }
      // The arrows and the keyboard keep their steps.
      const arrow = await boxOf(session, '#ScrollBar2 .arrow.increase');
      const energy = (await pagePositions(session))[1];
      await page.touchscreen.tap(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
      await session.focus('ScrollBar2');
      await session.press('PageDown');
      assert.equal((await pagePositions(session))[1], energy + 1 + 10);
    });

    it('reads the spectrum under a finger dragged along it; a swipe up it scrolls the column', async () => {
      await page.setViewport(viewport(PHONE));
      await session.open();
      await page.evaluate(() => document.getElementById('PaintBox3').scrollIntoView({ block: 'start' }));
      await settle(session);
      const plot = await boxOf(session, '#PaintBox3');
      const column = (x) => Math.floor(((x - plot.x) * 735) / plot.width);
      const readOut = (x) => page.evaluate((c) => window.gammastreu.core.ccall(
        'gs_cursor_read_out', 'string', ['number', 'string'], [c, ',']), column(x));
      const y = Math.round(plot.y + plot.height / 2);
      const [from, to] = [Math.round(plot.x + plot.width * 0.2), Math.round(plot.x + plot.width * 0.9)];
      const finger = await page.touchscreen.touchStart(from, y);
      const near = await page.$eval('#Edit12', (edit) => edit.value);
      for (const step of [0.25, 0.5, 0.75, 1]) await finger.move(Math.round(from + (to - from) * step), y);
      // Chromium hands on a finger's moves with the next frame, not with the touch event.
      const expectedFar = await readOut(to);
      await page.waitForFunction((value) => document.getElementById('Edit12').value === value,
                                 { timeout: 2000 }, expectedFar).catch(() => {});
      const far = await page.$eval('#Edit12', (edit) => edit.value);
      await finger.end();
      assert.deepEqual([near, far], [await readOut(from), await readOut(to)]);
      assert.notEqual(near, far);
      // (Where a swipe begins, the finger points too, until the browser takes it to scroll.)

      // The spectrum stands near the column's end: the finger pulls the column down.
      const scrolled = await page.evaluate(() => window.scrollY);
      const swipe = await page.touchscreen.touchStart(plot.x + plot.width / 2, y);
      for (const step of [20, 40, 60, 80, 100]) await swipe.move(plot.x + plot.width / 2, y + step);
      await swipe.end();
      await settle(session);
      assert.ok(await page.evaluate(() => window.scrollY) < scrolled - 50, 'the column scrolled');
    });

    it('keeps every state when the phone turns and when the layout switches, without a model step', async () => {
      await page.setViewport(viewport(PHONE));
      await session.open('?winkel=90&energie=661,7&zoom=40');
      await session.focus('ScrollBar2');
      for (const key of ['ArrowRight', 'ArrowRight', 'PageDown']) await session.press(key);
      await page.evaluate(() => {
        window.gammastreu.series.record();
        window.gammastreu.series.record();
        window.gammastreu.series.show();
        document.getElementById('ScrollBar2').focus();
      });
      const kept = await pageState(session);
      assert.equal(kept.rows, 2);
      assert.equal(kept.dialogOpen, true);
      for (const [screen, layout] of [[COLUMN_SCREENS[3], 'spalte'], [WINDOW_SCREENS[0], 'fenster'],
                                      [PHONE, 'spalte'], [COLUMN_SCREENS[4], 'spalte']]) {
        await page.setViewport(viewport(screen));
        await page.waitForFunction((want, width) => PageLayout.current() === want &&
          document.documentElement.clientWidth === width, {}, layout, screen.width);
        await settle(session);
        assert.deepEqual(await pageState(session), kept, `on ${screen.name}`);
        const state = await inspect(session, layout === 'spalte' ? 14 : 12);
        assert.equal(state.sideways, false, screen.name);
        assertViewsOneToOne(state, screen, { column: layout === 'spalte' });
      }
      // The open info overlay stays open through a turn too.
      await page.setViewport(viewport(PHONE));
      await page.evaluate(() => window.gammastreu.series.hide());
      await session.click('Button3');
      await page.setViewport(viewport(COLUMN_SCREENS[3]));
      await settle(session);
      assert.equal((await pageState(session)).infoOpen, true);
    });

    // Turned back, the page takes up the views it kept from that size, which were drawn at
    // the positions before the turn: each must show the positions of now, on the screen too.
    it('shows the latest positions in the views it kept when the phone turns back', async () => {
      await page.setViewport(viewport(PHONE));
      await session.open('?winkel=90&energie=661,7&zoom=40');
      const cases = [
        { screen: COLUMN_SCREENS[3], layout: 'spalte', slider: 'ScrollBar1', keys: ['ArrowDown', 'ArrowDown'] },
        { screen: PHONE, layout: 'spalte', slider: 'ScrollBar2', keys: ['PageDown'] },
        { screen: WINDOW_SCREENS[2], layout: 'fenster', slider: 'ScrollBar3', keys: ['ArrowRight'] },
        { screen: PHONE, layout: 'spalte', slider: 'ScrollBar1', keys: ['End'] },
        { screen: WINDOW_SCREENS[2], layout: 'fenster', slider: null, keys: [] },
      ];
      for (const { screen, layout, slider, keys } of cases) {
        await page.setViewport(viewport(screen));
        await page.waitForFunction((want, width) => PageLayout.current() === want &&
          document.documentElement.clientWidth === width, {}, layout, screen.width);
        await settle(session);
        assertViewsOneToOne(await inspect(session, 12), screen, { column: layout === 'spalte' });
        if (layout === 'spalte') await assertShownOneToOne(session, 'PaintBox2');
        // A step at this size, which the views kept for the other size have not seen.
        if (slider) await session.focus(slider);
        for (const key of keys) await session.press(key);
      }
    });

    it('fits the info overlay, the series dialog and the long-press menu to the phone', async () => {
      await page.setViewport(viewport(PHONE));
      await session.open();
      const within = () => page.evaluate(() => {
        const open = ['Panel5', 'SeriesDialog'].map((id) => document.getElementById(id))
          .concat(Array.from(document.querySelectorAll('.context-menu')))
          .filter((element) => element && !element.hidden && element.getClientRects().length > 0);
        return open.map((element) => {
          const box = element.getBoundingClientRect();
          return { id: element.id || element.className, inside: box.left >= 0 && box.top >= 0 &&
                   box.right <= window.innerWidth + 1e-3 && box.bottom <= window.innerHeight + 1e-3 };
        });
      });
      const checks = [
        ['the info overlay', () => session.click('Button3'), () => session.click('Button1')],
        ['the series dialog', () => page.evaluate(() => window.gammastreu.series.show()),
         () => page.evaluate(() => window.gammastreu.series.hide())],
        ['the context menu', async () => {
          await page.evaluate(() => window.scrollTo(0, 0));
          const plot = await boxOf(session, '#PaintBox2');
          const finger = await page.touchscreen.touchStart(plot.x + 40, plot.y + 40);
          await new Promise((resolve) => setTimeout(resolve, 900));
          await finger.end();
          await page.waitForSelector('.context-menu', { visible: true });
        }, () => page.keyboard.press('Escape')],
      ];
      for (const [name, show, hide] of checks) {
        await show();
        const open = await within();
        assert.equal(open.length, 1, `${name}: ${JSON.stringify(open)}`);
        assert.ok(open[0].inside, `${name} inside the screen`);
        const state = await inspect(session, 14);
        assert.deepEqual(state.smallText, [], `${name}: text under 14 CSS pixels`);
        assert.deepEqual(state.smallTargets, [], `${name}: touch areas under 44 × 44`);
        await hide();
      }
    });

    it('gives a screen reader the same names, values and descriptions in both layouts', async () => {
      await page.setViewport(viewport(PHONE));
      await session.open('?layout=fenster&winkel=120');
      const fitted = await spokenTree(page);
      await session.open('?layout=spalte&winkel=120');
      const column = await spokenTree(page);
      assert.deepEqual(column, fitted);
      assert.ok(fitted.some(([role, name]) => role === 'slider' && name === 'Streuwinkel'));
    });
  });
} else {
  // Firefox at a phone's size; WebKit, whose window stays as the harness makes it, by the
  // address. The column, the text and touch sizes, the views 1:1 and equal to the core's, and
  // a slider dragged with the pointer.
  describe(`the column in ${ENGINE}`, () => {
    let session;

    before(async () => {
      session = await openPage('de-DE', 1, ENGINE === 'webkit' ? '?layout=spalte' : '');
      if (session.page) {
        await session.page.setViewport({ width: PHONE.width, height: PHONE.height, deviceScaleFactor: 2 });
        await session.open('');
      }
    });
    after(async () => {
      if (session) await session.close();
    });

    it('shows one column with large text and targets, its views 1:1 as the core draws them', async () => {
      const state = await inspect(session, 14);
      const ratio = await session.evaluate(() => window.devicePixelRatio);
      assert.equal(state.layout, 'spalte');
      assert.equal(state.sideways, false);
      assert.deepEqual(state.smallText, []);
      assert.deepEqual(state.smallTargets, []);
      assertViewsOneToOne(state, { name: ENGINE, ratio }, { column: true });
    });

    it('moves a slider dragged by its thumb and redraws its views', async () => {
      const thumb = await boxOf(session, '#ScrollBar2 .thumb');
      const before = await pagePositions(session);
      const pixels = await fingerprints(session);
      await session.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
      await session.mouse.down();
      await session.mouse.move(thumb.x + thumb.width / 2 + 40, thumb.y + thumb.height / 2, { steps: 4 });
      await session.mouse.up();
      const after = await pagePositions(session);
      assert.ok(after[1] > before[1], `moved to ${after}`);
      const now = await fingerprints(session);
      assert.notEqual(now.PaintBox3, pixels.PaintBox3);
      assert.equal(now.PaintBox2, pixels.PaintBox2);
      assert.deepEqual(await session.problems(), []);
    });
  });
}
