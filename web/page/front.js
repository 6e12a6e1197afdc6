// The page's front end: the desktop window's event flow over the WebAssembly core. A
// slider change recomputes and redraws synchronously, every paint box shows its bitmap
// 1:1, the read-outs take the browser language's decimal separator, and the sliders and
// views carry the window's spoken values and descriptions for screen readers.
'use strict';

(function () {
  const byId = (id) => document.getElementById(id);

  // The decimal separator of the browser's language, as the desktop takes the system
  // locale's: a comma for German, a point for English.
  function decimalSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      if (decimal) return decimal.value;
    } catch (error) {
      // An unknown language tag: fall back to the point.
    }
    return '.';
  }

  // A slider with the desktop's keyboard and mouse: left and up decrease, right and down
  // increase; Page Up and Page Down the large step; Home and End the ends; arrow clicks,
  // track clicks (repeating while held) and a thumb drag that passes every position.
  class Slider {
    constructor(element, onChange) {
      this.element = element;
      this.min = Number(element.dataset.min);
      this.max = Number(element.dataset.max);
      this.position = Number(element.dataset.position);
      this.large = Number(element.dataset.large);
      this.onChange = onChange;
      this.repeat = null;

      element.setAttribute('role', 'slider');
      element.setAttribute('aria-valuemin', String(this.min));
      element.setAttribute('aria-valuemax', String(this.max));
      this.decrease = this.part('arrow decrease');
      this.increase = this.part('arrow increase');
      this.thumb = this.part('thumb');

      element.addEventListener('keydown', (event) => this.key(event));
      element.addEventListener('pointerdown', (event) => this.press(event));
      for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        element.addEventListener(type, () => this.release());
      }
      element.addEventListener('pointermove', (event) => this.drag(event));
    }

    part(className) {
      const part = document.createElement('div');
      part.className = className;
      this.element.appendChild(part);
      return part;
    }

    // The angle slider stands upright beside the setup view; in the column every slider lies
    // across the column, its arrows and thumb 44 CSS pixels long for a finger.
    get vertical() { return this.element.classList.contains('vertical') && !PageFit.column(); }

    // Lengths along the slider: the arrows at the ends, the thumb's track between them.
    // The slider's own length is kept between changes of its size: read afresh at every
    // step it would make the browser lay out the page that the step has just changed.
    get length() {
      if (this.knownLength === undefined) {
        this.knownLength = this.vertical ? this.element.clientHeight : this.element.clientWidth;
        if (!this.resizes) {
          this.resizes = new ResizeObserver(() => {
            const before = this.knownLength;
            this.knownLength = undefined;
            if (this.length !== before) this.place();
          });
          this.resizes.observe(this.element);
        }
      }
      return this.knownLength;
    }
    // Reads the length now, so that several sliders share one layout of the page.
    measure() { return this.length; }
    get arrowLength() { return PageFit.column() ? 44 : 11; }
    get thumbLength() { return PageFit.column() ? 44 : 26; }
    get trackLength() { return this.length - 2 * this.arrowLength; }
    get travel() { return this.trackLength - this.thumbLength; }

    thumbOffset() {
      return this.arrowLength +
             Math.round(((this.position - this.min) / (this.max - this.min)) * this.travel);
    }

    place() {
      const [along, length, across, breadth] = this.vertical
        ? ['top', 'height', 'left', 'width'] : ['left', 'width', 'top', 'height'];
      this.thumb.style[along] = this.thumbOffset() + 'px';
      this.thumb.style[length] = this.thumbLength + 'px';
      this.thumb.style[across] = '';
      this.thumb.style[breadth] = '';
      this.element.setAttribute('aria-orientation', this.vertical ? 'vertical' : 'horizontal');
      this.element.setAttribute('aria-valuenow', String(this.position));
    }

    // Every change of the position raises the change handler once; a move that leaves the
    // position where it was raises nothing. `draw` false: the handler computes and speaks
    // the position, and leaves the views for the next position's drawing.
    set(position, draw = true) {
      const clamped = Math.min(this.max, Math.max(this.min, position));
      if (clamped === this.position) return;
      this.position = clamped;
      this.place();
      this.onChange(this, draw);
    }

    // Through every position between here and there, as a dragged thumb passes them. The
    // browser gives a drag one move a frame, which may pass many positions: each reaches the
    // model, the read-outs and the spoken texts in order, and the views are drawn once, at
    // the last.
    passTo(position) {
      const target = Math.min(this.max, Math.max(this.min, position));
      const step = target > this.position ? 1 : -1;
      while (this.position !== target) {
        const next = this.position + step;
        this.set(next, next === target);
      }
    }

    key(event) {
      const moves = {
        ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1,
        PageUp: -this.large, PageDown: this.large,
      };
      if (event.key in moves) {
        this.set(this.position + moves[event.key]);
      } else if (event.key === 'Home') {
        this.set(this.min);
      } else if (event.key === 'End') {
        this.set(this.max);
      } else {
        return;
      }
      event.preventDefault();
    }

    // The pointer's place along the slider in layout pixels from the end of the decrease
    // arrow's side; the page's fit scales the slider on the screen.
    along(event) {
      const box = this.element.getBoundingClientRect();
      const fit = PageFit.fit();
      return this.vertical ? (event.clientY - box.top) / fit - this.element.clientTop
                           : (event.clientX - box.left) / fit - this.element.clientLeft;
    }

    // The part pressed: the one under the pointer, or for a press in the invisible margin
    // that widens the thin slider's hit area, the part at that place along the slider.
    partAt(event, at) {
      if (event.target !== this.element) return event.target;
      const box = this.element.getBoundingClientRect();
      const beside = this.vertical ? event.clientX < box.left || event.clientX >= box.right
                                   : event.clientY < box.top || event.clientY >= box.bottom;
      if (!beside) return this.element;
      const offset = this.thumbOffset();
      if (at >= offset && at < offset + this.thumbLength) return this.thumb;
      if (at >= 0 && at < this.arrowLength) return this.decrease;
      if (at >= this.length - this.arrowLength && at < this.length) return this.increase;
      return this.element;
    }

    press(event) {
      if (event.button !== 0) return;
      event.preventDefault();
      this.element.focus();
      this.element.setPointerCapture(event.pointerId);
      const at = this.along(event);
      const part = this.partAt(event, at);
      if (part === this.thumb) {
        this.grab = at - this.thumbOffset();
        return;
      }
      // An arrow steps by one, the track by the large step towards the pointer; both repeat
      // while the button is held, as the desktop's do.
      let action;
      if (part === this.decrease) {
        action = () => this.set(this.position - 1);
      } else if (part === this.increase) {
        action = () => this.set(this.position + 1);
      } else {
        action = () => {
          const offset = this.thumbOffset();
          if (at < offset) this.set(this.position - this.large);
          else if (at >= offset + this.thumbLength) this.set(this.position + this.large);
        };
      }
      action();
      this.repeat = setTimeout(function again(slider) {
        action();
        slider.repeat = setTimeout(again, 50, slider);
      }, 500, this);
    }

    drag(event) {
      if (this.grab === undefined) return;
      const offset = this.along(event) - this.grab - this.arrowLength;
      const fraction = Math.min(1, Math.max(0, offset / this.travel));
      this.passTo(this.min + Math.round(fraction * (this.max - this.min)));
    }

    release() {
      this.grab = undefined;
      clearTimeout(this.repeat);
      this.repeat = null;
    }
  }

  // One paint box: a canvas showing one of the core's bitmaps pixel for pixel.
  class PaintBox {
    constructor(core, canvas, view) {
      this.core = core;
      this.view = view;
      this.canvas = canvas;
      this.context = canvas.getContext('2d');
      this.resize();
      // A browser may drop a canvas's pixels to save memory; the whole view goes back on it.
      canvas.addEventListener('contextrestored', () => {
        if (this.shown !== undefined) {
          this.show(this.shown, 0, 0, this.canvas.width, this.canvas.height);
        }
      });
    }

    // The backing store takes the size of the core's bitmap, which is drawn at the page's
    // scale; the style sheet keeps the canvas's CSS size, which the page's fit places on
    // whole device pixels.
    // Boxes resized together are aligned together (PaintBox.fitAll), which lays the page
    // out once instead of once per box.
    resize() {
      const width = this.core._gs_view_width(this.view);
      const height = this.core._gs_view_height(this.view);
      if (this.canvas.width !== width) this.canvas.width = width;
      if (this.canvas.height !== height) this.canvas.height = height;
      this.context.imageSmoothingEnabled = false;
    }

    static fitAll(boxes) {
      for (const box of boxes) box.resize();
      PageFit.align(...boxes.map((box) => box.canvas));
    }

    // Only what the core converted since the last paint goes onto the canvas, read straight
    // from the core's memory: at a ratio of 2 a whole view is 2.8 MB, a step changes a part,
    // given as a few rectangles (a moved curve changes a band of rows in each column, not
    // the rectangle around it). After a new scale the canvas needs all of the view
    // (`whole`): the core may have converted only what changed in a bitmap it kept from that
    // scale before.
    paint(whole = false) {
      const pointer = this.core._gs_view_rgba(this.view);
      if (whole) {
        this.show(pointer, 0, 0, this.canvas.width, this.canvas.height);
      } else {
        const list = this.core._gs_view_converted(this.view);
        const count = new Int32Array(this.core.HEAPU8.buffer, list, 1)[0];
        const rectangles = new Int32Array(this.core.HEAPU8.buffer, list + 4, 4 * count);
        for (let i = 0; i < 4 * count; i += 4) {
          this.show(pointer, rectangles[i], rectangles[i + 1], rectangles[i + 2], rectangles[i + 3]);
        }
      }
      this.shown = pointer;
    }

    // The core's pixels at `pointer` within the rectangle onto the canvas.
    show(pointer, x, y, width, height) {
      const { width: columns, height: rows } = this.canvas;
      // One image over the core's buffer for as long as the buffer stays where it is.
      if (this.image === undefined || this.imagePointer !== pointer ||
          this.image.data.buffer !== this.core.HEAPU8.buffer ||
          this.image.width !== columns || this.image.height !== rows) {
        const pixels = new Uint8ClampedArray(this.core.HEAPU8.buffer, pointer, columns * rows * 4);
        this.image = new ImageData(pixels, columns, rows);
        this.imagePointer = pointer;
      }
      this.context.putImageData(this.image, 0, 0, x, y, width, height);
    }
  }

  async function start() {
    const core = await GammastreuCore();
    // The language first, so that the pictures' captions are drawn in it.
    GammastreuLanguage.start(core);
    // The colour profile too, so that the pictures are drawn in its colours.
    GammastreuSettings.start(core);
    const separator = decimalSeparator();
    const sliders = {};

    // The window draws every view at the page's scale; the column each at its own. The core
    // starts at the scales shown, so that the first frame draws each background once.
    const viewScales = (scale) =>
      (PageFit.column() ? PageLayout.viewScales(scale) : [scale, scale, scale]);
    core._gs_start(...viewScales(PageFit.scale()));
    const diagram = new PaintBox(core, byId('PaintBox1'), 0);
    const spectrum = new PaintBox(core, byId('PaintBox3'), 1);
    const setup = new PaintBox(core, byId('PaintBox2'), 2);
    const boxes = [diagram, spectrum, setup];
    PaintBox.fitAll(boxes);
    // A new scale (browser zoom, another monitor, or a new fit to the browser window): the
    // core draws the views again at it, which changes nothing else.
    PageFit.watch((scale) => {
      core._gs_set_view_scales(...viewScales(scale));
      PaintBox.fitAll(boxes);
      for (const box of boxes) box.paint(true);
      if (!overlay.hidden) loadInfoPicture();
      // A switch of layout gives the sliders other lengths and places.
      for (const slider of Object.values(sliders)) slider.place();
      if (!PageFit.column()) GammastreuHitAreas.apply();
    });
    const counts = { recalculate: 0, drawSetup: 0 };
    // Features that follow every computation (the energy panel's source name).
    const stepListeners = [];

    // The read-outs in the order the window writes them.
    const readOuts = [1, 7, 8, 11, 3, 4, 2].map((edit) => ({
      edit, element: byId('Edit' + edit),
    }));

    // The words a screen reader speaks, as the window gives them: each view's description
    // with every drawing of the view, each slider's value with its unit and its description
    // with every move of the slider.
    const diagramText = byId('PaintBox1Text');
    const spectrumText = byId('PaintBox3Text');
    const setupText = byId('PaintBox2Text');
    const viewText = (view) => core.ccall('gs_view_description', 'string', ['number', 'string'],
                                          [view, separator]);
    const sliderTexts = ['ScrollBar1Text', 'ScrollBar2Text', 'ScrollBar3Text'].map(byId);

    // Slider 0 is the angle, 1 the energy, 2 the zoom.
    function SpeakSlider(slider, index) {
      const text = (describe) => core.ccall(
        'gs_slider_text', 'string', ['number', 'number', 'number', 'string'],
        [index, slider.position, describe, separator]);
      slider.element.setAttribute('aria-valuetext', text(0));
      sliderTexts[index].textContent = text(1);
    }

    // `draw` false: the model, the read-outs and the descriptions only (a drag's positions
    // before its last in a frame); the views follow at the next drawing.
    function Recalculate(draw = true) {
      ++counts.recalculate;
      core.ccall(draw ? 'gs_recalculate' : 'gs_compute', null,
                 ['number', 'number', 'number', 'string'],
                 [sliders.angle.position, sliders.energy.position, sliders.zoom.position,
                  separator]);
      for (const { edit, element } of readOuts) {
        const value = core.UTF8ToString(core._gs_read_out(edit));
        if (element.value !== value) element.value = value;
      }
      if (draw) {
        diagram.paint();
        spectrum.paint();
      }
      diagramText.textContent = viewText(0);
      spectrumText.textContent = viewText(1);
      for (const listener of stepListeners) listener();
    }

    function DrawSetup(draw = true) {
      if (draw) {
        ++counts.drawSetup;
        core._gs_draw_setup(sliders.angle.position);
        setup.paint();
      } else {
        core._gs_move_setup(sliders.angle.position);
      }
      setupText.textContent = viewText(2);
    }

    // The sliders start where a link puts them ("?winkel=90&energie=661,7&zoom=40").
    GammastreuLinks.startAtAddress(core, ['ScrollBar1', 'ScrollBar2', 'ScrollBar3'].map(byId));
    // Predict first ("?vorhersage=1", or as remembered) before the first computation.
    GammastreuPredict.start(core);
    // Their notes are message ids, read before the language was chosen.
    if (PageFit.note) GammastreuLinks.showNote(GammastreuLanguage.text(PageFit.note), 'alert', 'massstab');
    if (PageLayout.note) GammastreuLinks.showNote(GammastreuLanguage.text(PageLayout.note), 'alert', 'layout');
    // A slider raises its handler only when the user moves it, never while it is made, so
    // the first computation below comes before every handler's.
    sliders.angle = new Slider(byId('ScrollBar1'), (slider, draw) => {
      Recalculate(draw);
      DrawSetup(draw);
      SpeakSlider(slider, 0);
    });
    sliders.energy = new Slider(byId('ScrollBar2'), (slider, draw) => {
      Recalculate(draw);
      SpeakSlider(slider, 1);
    });
    sliders.zoom = new Slider(byId('ScrollBar3'), (slider, draw) => {
      Recalculate(draw);
      SpeakSlider(slider, 2);
    });
    // The thumbs placed once all three are made, their lengths read first: the browser lays
    // out the page once for the three rather than once for each.
    for (const slider of Object.values(sliders)) slider.measure();
    for (const slider of Object.values(sliders)) slider.place();

    // The cursor read-out: the wavelength under the pointer over the plot; "Cursor" over
    // the spectrum panel outside its controls and over the window's background. Moves over
    // any other control change nothing. A mouse, a pen or a finger (a touch, and its moves
    // while it stays down) point alike; the page's fit scales the plot on the screen.
    const cursor = byId('Edit12');
    const plot = byId('PaintBox3');
    const pointAt = (event) => {
      const box = plot.getBoundingClientRect();
      // In the column the plot has a fit of its own, its width on the screen.
      const fit = PageFit.column() ? box.width / 735 : PageFit.fit();
      const x = Math.floor((event.clientX - box.left) / fit);
      cursor.value = core.ccall('gs_cursor_read_out', 'string', ['number', 'string'],
                                [x, separator]);
    };
    plot.addEventListener('pointermove', pointAt);
    plot.addEventListener('pointerdown', (event) => {
      // A touch keeps its moves on the element it began on; here they go wherever the
      // finger is, as a mouse's do.
      if (plot.hasPointerCapture(event.pointerId)) plot.releasePointerCapture(event.pointerId);
      pointAt(event);
    });
    const panel3 = byId('Panel3');
    const form = byId('Form1');
    for (const type of ['pointermove', 'pointerdown']) {
      panel3.addEventListener(type, (event) => {
        if (event.target === panel3) cursor.value = 'Cursor';
      });
      document.addEventListener(type, (event) => {
        const { target } = event;
        const background = target === form || target === document.body ||
                           target === document.documentElement;
        if (background) cursor.value = 'Cursor';
      });
    }

    // The info overlay covers every panel and the angle slider; neither button touches the
    // focus, the sliders, the read-outs or the views.
    const overlay = byId('Panel5');
    // The info picture is not needed for the first frame: it loads once that is on the
    // screen and the browser has time, or at once when the box opens before.
    const loadInfoPicture = () => GammastreuPictures.showInfo(core);
    byId('Button3').addEventListener('click', () => {
      loadInfoPicture();
      overlay.hidden = false;
    });
    byId('Button1').addEventListener('click', () => {
      const hadFocus = document.activeElement === byId('Button1');
      overlay.hidden = true;
      // The hidden button's focus stays with the window, on no control.
      if (hadFocus) document.activeElement.blur();
    });

    // "Ende" ends the program. A page that the user opened cannot always close itself; if
    // it stays open, the window is replaced by a short note that the program has ended.
    byId('Button2').addEventListener('click', () => {
      window.close();
      form.remove();
      byId('Ended').hidden = false;
    });

    // Tab and Shift+Tab go round the controls in the window's order, from the last back to
    // the first, without leaving the page. WebKitGTK names Shift+Tab's key "Unidentified";
    // its code is still "Tab".
    document.addEventListener('keydown', (event) => {
      const tab = event.key === 'Tab' || event.code === 'Tab';
      if (!tab || event.altKey || event.ctrlKey || event.metaKey) return;
      const order = Array.from(document.querySelectorAll('[tabindex]'))
        .filter((element) => element.tabIndex > 0 && element.getClientRects().length > 0)
        .sort((a, b) => a.tabIndex - b.tabIndex);
      if (order.length === 0) return;
      const here = order.indexOf(document.activeElement);
      const step = event.shiftKey ? -1 : 1;
      const next = here < 0 ? (event.shiftKey ? order.length - 1 : 0)
                            : (here + step + order.length) % order.length;
      order[next].focus();
      event.preventDefault();
    });

    // "Alles zurücksetzen": the sliders back where the page started (a link's positions, if
    // it had some), drawn and spoken as at start-up, and the cursor read-out; the focus,
    // the fit, the overlay and the measurement series stay.
    const all = [sliders.angle, sliders.energy, sliders.zoom];
    const startPositions = all.map((slider) => slider.position);
    function ResetAll() {
      all.forEach((slider, index) => {
        slider.position = startPositions[index];
        slider.place();
      });
      Recalculate();
      DrawSetup();
      all.forEach(SpeakSlider);
      cursor.value = GammastreuLanguage.text('Cursor', 'read-out');
    }

    // The first activation: the first computation, then the focus on "Info".
    Recalculate();
    DrawSetup();
    [sliders.angle, sliders.energy, sliders.zoom].forEach(SpeakSlider);
    byId('Image4Text').textContent = core.ccall('gs_info_text', 'string', ['string'], [separator]);
    // In the column "Info" stands at its end, and the page opens at its top.
    byId('Button3').focus({ preventScroll: PageFit.column() });

    // The moment the first computed frame reaches the screen, for the start-up benchmark;
    // what that frame does not need waits until then, and for the browser to have time.
    const whenIdle = (task) => {
      if (window.requestIdleCallback) requestIdleCallback(task, { timeout: 500 });
      else setTimeout(task, 50);
    };
    const afterFirstFrame = [loadInfoPicture];
    requestAnimationFrame(() => {
      window.gammastreu.firstFrameAt = performance.now();
      for (const task of afterFirstFrame.splice(0)) whenIdle(task);
      // The next task comes once the browser has drawn this frame.
      setTimeout(firstFrameDrawn);
    });
    window.gammastreu.afterFirstFrame = (task) => {
      if (window.gammastreu.firstFrameAt === undefined) afterFirstFrame.push(task);
      else whenIdle(task);
    };

    // Another language: the views' labels and captions, and every spoken text, again.
    GammastreuLanguage.onChange(() => {
      PaintBox.fitAll(boxes);
      for (const box of boxes) box.paint();
      Recalculate();
      DrawSetup();
      [sliders.angle, sliders.energy, sliders.zoom].forEach(SpeakSlider);
      byId('Image4Text').textContent = core.ccall('gs_info_text', 'string', ['string'], [separator]);
      if (!overlay.hidden) loadInfoPicture();
    });

    window.gammastreu.sliders = sliders;
    window.gammastreu.counts = counts;
    window.gammastreu.separator = separator;
    window.gammastreu.core = core;
    window.gammastreu.resetAll = ResetAll;
    // The views copied afresh from the core, after it drew them again in other colours.
    window.gammastreu.repaintViews = () => {
      PaintBox.fitAll(boxes);
      for (const box of boxes) box.paint(true);
    };
    window.gammastreu.recalculate = Recalculate;
    window.gammastreu.startPositions = startPositions;
    window.gammastreu.onStep = (listener) => stepListeners.push(listener);
    window.gammastreu.linkToSetting = () => GammastreuLinks.linkToSetting(core, sliders);
    window.gammastreu.copyLinkToSetting = () => GammastreuLinks.copyLinkToSetting(core, sliders);
    return window.gammastreu;
  }

  // The features that the first frame shows (the prediction's field, the captions' fit, the
  // source's name) install when `started` resolves: the core started, the first computation
  // drawn, the frame asked for. The others (dialogs, menu entries, keys) install when `ready`
  // resolves, after the browser has drawn that frame, so that building them does not hold
  // it back; tests and the benchmark wait for `ready`. A page that is not shown draws no
  // frame, so `ready` also comes after a second at the latest.
  let firstFrameDrawn;
  const drawn = new Promise((resolve) => {
    firstFrameDrawn = resolve;
    setTimeout(resolve, 1000);
  });
  window.gammastreu = {};
  window.gammastreu.started = start();
  window.gammastreu.ready = window.gammastreu.started.then((gammastreu) => drawn.then(() => gammastreu));
})();
