// The web edition in one browser engine (GAMMASTREU_ENGINE: Chromium, Firefox or WebKit),
// opened from disk with every request refused, against the desktop edition's rendering of the
// same positions. One set of cases for every engine; the engines other than Chromium compare
// fewer keyboard positions, which keeps the test run short.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { describe, it, before, after } = require('node:test');
const {
  PAGE, ENGINE, VIEWS, openPage, nativeReference, pagePositions, assertMatchesDesktop, canvasPixels,
  firstDifference, deviceLength, START, KEY_STEPS,
} = require('./support');

// The role the engines' accessibility trees give a canvas with role="img".
const IMAGE_ROLE = 'image';

const TAB_ORDER = ['Edit1', 'Edit2', 'Edit11', 'Edit3', 'Edit4', 'ScrollBar1', 'Edit7', 'Edit12',
                   'ScrollBar2', 'Edit8', 'Button2', 'Button3', 'ScrollBar3'];

// The desktop window's places and sizes, relative to the window's client area.
const LAYOUT = {
  Panel1: [512, 8, 497, 433], Panel2: [8, 8, 497, 433], ScrollBar1: [464, 56, 12, 337],
  Panel3: [256, 448, 753, 257], Panel4: [8, 448, 241, 257], PaintBox1: [520, 16, 480, 340],
  Edit1: [664, 372, 41, 19], Edit2: [664, 404, 41, 19], Edit11: [920, 364, 73, 19],
  Edit3: [920, 388, 73, 19], Edit4: [920, 412, 73, 19], PaintBox2: [16, 16, 420, 419],
  Edit7: [448, 403, 43, 22], PaintBox3: [265, 456, 735, 241], Edit12: [940, 642, 45, 19],
  ScrollBar2: [24, 493, 209, 12], Edit8: [24, 512, 49, 22], Button2: [136, 656, 89, 25],
  Button3: [32, 656, 89, 25], ScrollBar3: [24, 592, 209, 12],
};

const activeId = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
const counts = (page) => page.evaluate(() => ({ ...window.gammastreu.counts }));
const value = (page, id) => page.evaluate((elementId) => document.getElementById(elementId).value, id);
const property = (page, id, name) => page.evaluate((elementId, key) => document.getElementById(elementId)[key], id, name);
const box = (page, id) => page.evaluate((elementId) => {
  const r = document.getElementById(elementId).getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
}, id);

// The screen's pixels over a canvas at device pixel ratio 1, its corner on a whole pixel.
async function shownOver(page, id) {
  const { x, y, width, height } = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const r = canvas.getBoundingClientRect();
    return { x: r.left, y: r.top, width: canvas.width, height: canvas.height };
  }, id);
  assert.ok(Math.abs(x - Math.round(x)) < 1e-3 && Math.abs(y - Math.round(y)) < 1e-3, `${id} at ${x}, ${y}`);
  const clip = { x: Math.round(x), y: Math.round(y), width, height };
  const shot = await page.screenshot(clip);
  return Buffer.from(await page.evaluate(async (png, left, top, w, h) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const canvas = new OffscreenCanvas(w, h);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, -left, -top);
    return Array.from(context.getImageData(0, 0, w, h).data);
  }, shot.png, shot.x, shot.y, width, height));
}

describe(`the web edition in ${ENGINE} under a German browser language`, () => {
  let page;
  let reference;

  before(async () => {
    reference = nativeReference([START, ...KEY_STEPS.map((step) => step.position)], [0, 137, 734]);
    page = await openPage('de-DE');
  });
  after(async () => {
    if (page) await page.close();
  });

  it('is one file of at most 2 MB that loads nothing else', async () => {
    assert.ok(fs.statSync(PAGE).size <= 2 * 1024 * 1024);
    assert.deepEqual(await page.requests(), []);
  });

  it('starts with the desktop read-outs and views, the focus on "Info" and "Cursor"', async () => {
    assert.deepEqual(await pagePositions(page), START);
    await assertMatchesDesktop(page, reference);
    assert.equal(await activeId(page), 'Button3');
    assert.equal(await value(page, 'Edit12'), 'Cursor');
    assert.deepEqual(await counts(page), { recalculate: 1, drawSetup: 1 });
    assert.equal(await page.title(), 'Gammastreu');
  });

  it('gives a screen reader the desktop\'s names, roles, spoken values and descriptions', async () => {
    const spoken = reference.byPosition.get(START.join(',')).texts.spoken;
    // The engine's own accessibility tree has each control once under its role and name;
    // where the driver reads descriptions (Chromium), they are the desktop's.
    const named = async (role, name, id) => {
      const found = await page.findAccessible(role, name);
      assert.deepEqual(found.map((node) => node.id), [id], `one ${role} named "${name}"`);
      return found[0];
    };
    const sliders = [['ScrollBar1', 'Streuwinkel', '50 °'],
                     ['ScrollBar2', 'Energie der Gammastrahlung', '300 keV'],
                     ['ScrollBar3', 'Zoom Impulsdiagramm', 'Zoom 20']];
    for (const [id, name, valueText] of sliders) {
      const node = await named('slider', name, id);
      // No driver reads aria-valuetext from the engine's tree; the attribute itself is what
      // screen readers get.
      assert.equal(await page.evaluate((e) => document.getElementById(e).getAttribute('aria-valuetext'), id),
                   valueText, `${id}'s spoken value`);
      assert.equal(spoken[`${id}Value`], valueText, `the desktop's spoken value of ${id}`);
      if (node.description !== null) assert.equal(node.description, spoken[id], `${id}'s description`);
    }
    for (const [id, name] of [['PaintBox1', 'Impulsdiagramm'], ['PaintBox2', 'Versuchsaufbau'],
                              ['PaintBox3', 'Spektrum']]) {
      const node = await named(IMAGE_ROLE, name, id);
      if (node.description !== null) assert.equal(node.description, spoken[id], `${id}'s description`);
    }
    await named('textbox', 'Wellenlänge am Mauszeiger in pm', 'Edit12');
  });

  it('places the controls as the desktop window does, the canvases 1:1', async () => {
    for (const [id, [left, top, width, height]] of Object.entries(LAYOUT)) {
      assert.deepEqual(await box(page, id), { x: left, y: top, width, height }, id);
    }
    for (const view of VIEWS) {
      const size = await page.evaluate((id) => {
        const c = document.getElementById(id);
        return [c.width, c.height, c.clientWidth, c.clientHeight];
      }, view.id);
      assert.deepEqual(size.slice(2), size.slice(0, 2), view.id);
    }
  });

  it('shows the canvases on screen pixel for pixel', async () => {
    // The momentum diagram: no control lies over it.
    const drawn = await canvasPixels(page, 'PaintBox1');
    assert.equal(firstDifference(await shownOver(page, 'PaintBox1'), drawn, 480), null);
  });

  it('follows the keyboard on every slider, as the desktop draws each position', async () => {
    for (const [index, step] of KEY_STEPS.entries()) {
      await page.focus(step.slider);
      await page.press(step.key);
      assert.deepEqual(await pagePositions(page), step.position, `${step.slider} ${step.key}`);
      if (ENGINE === 'chromium' || index % 3 === 0 || index === KEY_STEPS.length - 1) {
        await assertMatchesDesktop(page, reference);
      }
    }
  });

  it('puts a whole view back on a canvas whose pixels the browser dropped', async () => {
    for (const view of VIEWS) {
      const drawn = await canvasPixels(page, view.id);
      // As a browser does under memory pressure: the pixels go, then the context comes back.
      const width = await page.evaluate((id) => {
        const canvas = document.getElementById(id);
        canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
        canvas.dispatchEvent(new Event('contextrestored'));
        return canvas.width;
      }, view.id);
      assert.equal(firstDifference(await canvasPixels(page, view.id), drawn, width), null, view.id);
    }
  });

  it('redraws nothing for a key at the end of a range; the setup view only for the angle', async () => {
    await page.focus('ScrollBar3');
    await page.press('Home');
    const before = await counts(page);
    await page.press('ArrowLeft');
    await page.press('PageUp');
    assert.deepEqual(await counts(page), before);
    await page.press('ArrowRight');
    assert.deepEqual(await counts(page), { recalculate: before.recalculate + 1, drawSetup: before.drawSetup });
    await page.focus('ScrollBar1');
    await page.press('ArrowUp');
    assert.deepEqual(await counts(page), { recalculate: before.recalculate + 2, drawSetup: before.drawSetup + 1 });
  });

  it('follows the mouse: arrows, track clicks and a drag through every position', async () => {
    const positions = [];
    const check = async () => positions.push(await pagePositions(page));
    const zoom = await box(page, 'ScrollBar3');
    const energy = await box(page, 'ScrollBar2');
    const angle = await box(page, 'ScrollBar1');

    await page.focus('ScrollBar3');
    await page.press('Home');
    await page.mouse.click(zoom.x + zoom.width - 5, zoom.y + 6);  // the increase arrow
    assert.deepEqual((await pagePositions(page))[2], 6);
    await page.mouse.click(zoom.x + 5, zoom.y + 6);  // the decrease arrow
    assert.deepEqual((await pagePositions(page))[2], 5);
    await check();

    await page.focus('ScrollBar2');
    await page.press('Home');
    await page.mouse.click(energy.x + 150, energy.y + 6);  // the track right of the thumb
    assert.deepEqual((await pagePositions(page))[1], 560);
    await check();

    // Drag the angle thumb up by 40 pixels in four moves: every position passed is computed,
    // read out and spoken once, in order; the views are drawn once a move, at its last
    // position.
    const startAngle = (await pagePositions(page))[0];
    const thumb = await page.evaluate(() => {
      const r = document.querySelector('#ScrollBar1 .thumb').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    const before = await counts(page);
    // At each step the read-out is already the step's own; the spoken value and the setup
    // view's description follow it in the same handler, so a step finds its predecessor's.
    await page.evaluate(() => {
      const { core } = window.gammastreu;
      const texts = () => ({
        angle: window.gammastreu.sliders.angle.position,
        readOut: document.getElementById('Edit1').value,
        spoken: document.getElementById('ScrollBar1').getAttribute('aria-valuetext'),
        setup: document.getElementById('PaintBox2Text').textContent,
      });
      window.dragSteps = [];
      window.dragTexts = texts;
      window.gammastreu.onStep(() => { if (window.dragSteps) window.dragSteps.push(texts()); });
      window.drawnAt = [];
      window.drawSetup = core._gs_draw_setup;
      core._gs_draw_setup = (angle) => {
        window.drawnAt.push(angle);
        return window.drawSetup(angle);
      };
    });
    await page.mouse.move(thumb.x, thumb.y);
    await page.mouse.down();
    await page.mouse.move(thumb.x, thumb.y - 40, { steps: 4 });
    await page.mouse.up();
    const endAngle = (await pagePositions(page))[0];
    assert.ok(endAngle < startAngle - 30, `dragged from ${startAngle} to ${endAngle}`);
    const after = await counts(page);
    const { steps, last, drawnAt } = await page.evaluate(() => {
      window.gammastreu.core._gs_draw_setup = window.drawSetup;
      const result = { steps: window.dragSteps, last: window.dragTexts(), drawnAt: window.drawnAt };
      window.dragSteps = null;
      return result;
    });
    const passedCount = startAngle - endAngle;
    assert.equal(after.recalculate - before.recalculate, passedCount);
    assert.deepEqual(steps.map((step) => step.angle),
                     Array.from({ length: passedCount }, (_, i) => startAngle - 1 - i));
    // Every position passed had read-out, spoken value and description of its own.
    const spoken = [...steps.slice(1).map((step) => step.spoken), last.spoken];
    const described = [...steps.slice(1).map((step) => step.setup), last.setup];
    for (const [name, texts] of [['read-outs', steps.map((step) => step.readOut)],
                                 ['spoken values', spoken], ['setup descriptions', described]]) {
      assert.equal(new Set(texts).size, passedCount, name);
    }
    // The views once a move, the last at the drag's end.
    assert.ok(drawnAt.length >= 1 && drawnAt.length <= 4, `drawn ${drawnAt.length} times`);
    assert.equal(drawnAt.at(-1), endAngle);
    assert.equal(after.drawSetup - before.drawSetup, drawnAt.length);
    assert.equal(await activeId(page), 'ScrollBar1');
    await check();

    // A click in the angle track below the thumb: the large step, 1.
    await page.mouse.click(angle.x + 6, angle.y + angle.height - 20);
    assert.equal((await pagePositions(page))[0], endAngle + 1);
    await check();

    const mouseReference = nativeReference(positions);
    for (const position of positions) {
      await page.evaluate((p) => {
        const s = window.gammastreu.sliders;
        s.angle.set(p[0]);
        s.energy.set(p[1]);
        s.zoom.set(p[2]);
      }, position);
      await assertMatchesDesktop(page, mouseReference);
    }
  });

  it('goes round the controls in the desktop tab order, "Infobox schließen" only with the overlay', async () => {
    await page.focus('Edit1');
    const seen = [await activeId(page)];
    for (let i = 0; i < TAB_ORDER.length; ++i) {
      await page.press('Tab');
      seen.push(await activeId(page));
    }
    assert.deepEqual(seen, [...TAB_ORDER, 'Edit1']);
    await page.press('Tab', { shift: true });
    assert.equal(await activeId(page), 'ScrollBar3');

    await page.click('Button3');
    await page.focus('ScrollBar3');
    await page.press('Tab');
    assert.equal(await activeId(page), 'Button1');
    await page.press('Tab');
    assert.equal(await activeId(page), 'Edit1');
    await page.click('Button1');
  });

  it('shows the info overlay over everything until "Infobox schließen"', async () => {
    const start = await pagePositions(page);
    const drawn = await counts(page);
    await page.focus('Button3');
    await page.press('Enter');
    assert.equal(await property(page, 'Panel5', 'hidden'), false);
    assert.equal(await property(page, 'Button1', 'textContent'), 'Infobox schließen');
    const image = await page.evaluate(() => {
      const i = document.getElementById('Image4');
      return [i.naturalWidth, i.naturalHeight, i.complete];
    });
    assert.deepEqual(image, [768, 482, true]);
    // Every panel and the angle slider lie under it.
    for (const [x, y] of [[470, 200], [100, 100], [700, 100], [500, 600], [100, 600]]) {
      const inside = await page.evaluate((px, py) => document.getElementById('Panel5').contains(document.elementFromPoint(px, py)), x, y);
      assert.ok(inside, `(${x}, ${y}) is covered`);
    }
    // A click on the picture changes nothing; "Info" again neither.
    await page.mouse.click(400, 300);
    await page.press('Enter');
    assert.equal(await property(page, 'Panel5', 'hidden'), false);
    // The keyboard still reaches the sliders below, which redraw behind the overlay.
    await page.focus('ScrollBar2');
    await page.press('ArrowRight');
    assert.equal((await pagePositions(page))[1], start[1] + 1);
    await page.click('Button1');
    assert.equal(await property(page, 'Panel5', 'hidden'), true);
    assert.equal(await activeId(page), 'BODY');
    const after = await counts(page);
    assert.equal(after.recalculate, drawn.recalculate + 1);
  });

  it('reads the wavelength under the pointer, "Cursor" over the panel and the window', async () => {
    const plot = await box(page, 'PaintBox3');
    // Whole pixels: Firefox's driver rounds the pointer's coordinates.
    for (const x of [0, 137, 734]) {
      await page.mouse.move(plot.x + x, plot.y + 100);
      assert.equal(await value(page, 'Edit12'), reference.cursor[String(x)], `column ${x}`);
    }
    assert.equal(reference.cursor['137'], '5,48');
    // Onto the read-out itself, which lies over the plot: the number stays.
    const edit = await box(page, 'Edit12');
    await page.mouse.move(edit.x + 10, edit.y + 8);
    assert.equal(await value(page, 'Edit12'), reference.cursor['734']);
    // Over another panel: nothing changes.
    await page.mouse.move(600, 100);
    assert.equal(await value(page, 'Edit12'), reference.cursor['734']);
    await page.mouse.move(plot.x + 2, plot.y + plot.height + 4);  // the spectrum panel's margin
    assert.equal(await value(page, 'Edit12'), 'Cursor');
    await page.mouse.move(plot.x + 137, plot.y + 50);
    await page.mouse.move(252, 600);  // the window between the panels
    assert.equal(await value(page, 'Edit12'), 'Cursor');
    await page.mouse.move(plot.x + 137, plot.y + 50);
    await page.mouse.move(1050, 300);  // the page right of the window
    assert.equal(await value(page, 'Edit12'), 'Cursor');
  });

  it('opens the keyboard help by Umschalt+F1 as a dialog, which Escape closes', async () => {
    await page.focus('ScrollBar2');
    await page.press('F1', { shift: true });
    const shown = await page.evaluate(() => {
      const dialog = document.getElementById('KeyHelpDialog');
      return { hidden: dialog.hidden, role: dialog.getAttribute('role'),
               title: document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
               groups: Array.from(dialog.querySelectorAll('h3'), (heading) => heading.textContent),
               focusInside: dialog.contains(document.activeElement) };
    });
    assert.deepEqual(shown, { hidden: false, role: 'dialog', title: 'Tastenhilfe',
                              groups: ['Schieberegler', 'Messreihe', 'Vergrößerung und Vollbild',
                                       'Menüs', 'Hilfe'],
                              focusInside: true });
    await page.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('KeyHelpDialog').hidden), true);
    assert.equal(await activeId(page), 'ScrollBar2');
  });

  it('logged no console error or warning and asked for nothing', async () => {
    assert.deepEqual(await page.problems(), []);
    assert.deepEqual(await page.requests(), []);
  });

  it('fits the window to the larger browser window, its views drawn at the fit and shown 1:1', async () => {
    await page.open('');
    const scale = await page.evaluate(() => PageFit.scale());
    assert.ok(scale > 1 && scale < 1.5, `drawn at ${scale}`);
    for (const [id, width, height] of [['PaintBox1', 480, 340], ['PaintBox2', 420, 419]]) {
      const store = await page.evaluate((canvasId) => {
        const canvas = document.getElementById(canvasId);
        return [canvas.width, canvas.height];
      }, id);
      assert.deepEqual(store, [deviceLength(width, scale), deviceLength(height, scale)], id);
      assert.equal(firstDifference(await shownOver(page, id), await canvasPixels(page, id), store[0]),
                   null, id);
    }
    assert.deepEqual(await page.problems(), []);
  });
});

describe(`the web edition in ${ENGINE} under an English browser language`, () => {
  let page;
  after(async () => {
    if (page) await page.close();
  });

  it('writes the read-outs with a decimal point', async () => {
    const reference = nativeReference([START], [137]);
    // The German texts and views of the reference: the page asked for German, as the
    // English browser would otherwise choose English.
    page = await openPage('en-US', 1, '?massstab=1&sprache=de');
    await assertMatchesDesktop(page, reference, '.');
    assert.equal(await value(page, 'Edit2'), '53.50 °');
    const plot = await box(page, 'PaintBox3');
    await page.mouse.move(plot.x + 137, plot.y + 100);
    assert.equal(await value(page, 'Edit12'), '5.48');
    assert.deepEqual(await page.problems(), []);
  });
});

describe(`"Ende" in ${ENGINE}`, () => {
  let page;
  after(async () => {
    if (page) await page.close();
  });

  it('closes the page, or where the browser keeps it open, leaves a note that the program ended', async () => {
    page = await openPage('de-DE');
    if (!(await page.closesOnClick('Button2', 500))) {
      assert.equal(await page.evaluate(() => document.getElementById('Form1') === null), true);
      assert.equal(await property(page, 'Ended', 'hidden'), false);
    }
  });
});
