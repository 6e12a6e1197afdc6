// The page's size. By default the whole window is scaled to fit the browser window, keeping
// its proportions, centred on the page's grey: up on a whiteboard, down on a phone, anew on
// every resize, full screen and rotation. The core draws the views at the combined scale
// (fit times the device pixel ratio), and each canvas is placed on whole device pixels at
// exactly its backing store's size, so the screen shows the core's pixels 1:1.
// "?massstab=1" in the address shows the window 1:1 in CSS pixels instead, as the desktop
// lays it out.
//
// The fit is a CSS transform of the window: its controls and their text are laid out as at
// 1:1 and drawn by the browser at the scaled size (sharp text, no bitmap scaling), and every
// engine reports transformed boxes and pointer positions in the same viewport coordinates.
// A transform puts the canvases at fractional device positions and sizes, which each canvas
// corrects with a small transform of its own.
'use strict';

const PageFit = (function () {
  const LAYOUT_WIDTH = 1017;
  const LAYOUT_HEIGHT = 713;
  // The scales the core draws at.
  const MIN_SCALE = 0.5;
  const MAX_SCALE = 4;
  // Marks a note for xgettext; the front end shows it in the chosen language.
  const T = (english) => english;

  // "massstab=1" (once) shows the page 1:1; any other value or a repeated parameter is
  // named in a note, without quoting what the address says, and the page fits itself.
  function readAddress(search) {
    const values = new URLSearchParams(search).getAll('massstab');
    if (values.length === 0) return { exact: false, note: null };
    if (values.length > 1) {
      return { exact: false,
               note: T('In the link: massstab is given more than once; please give it once only. ' +
                       'Instead, the page fits itself to the browser window.') };
    }
    if (values[0] === '1') return { exact: true, note: null };
    return { exact: false,
             note: T('In the link: massstab knows only the value 1 (the page in its original size). ' +
                     'Instead, the page fits itself to the browser window.') };
  }

  const address = readAddress(window.location.search);
  const form = document.getElementById('Form1');
  const listeners = [];
  // The canvases (and the pictures under them) kept on whole device pixels.
  const aligned = new Set();
  let state = { ratio: DeviceScale.current(), fit: 1, scale: DeviceScale.current(), x: 0, y: 0 };

  // Where the window fits below the notes (when a link left some): the fit in CSS pixels
  // per layout pixel, the combined scale rounded like the ratio to six decimals (down, so
  // the window never overflows by a rounding), and the window's corner on whole device
  // pixels.
  function measure() {
    const ratio = DeviceScale.current();
    if (address.exact) return { ratio, fit: 1, scale: ratio, x: 0, y: 0 };
    // The column is not scaled; its views take their own scales (column_layout.js).
    if (PageLayout.column()) {
      return { ratio, fit: 1, scale: ratio, x: 0, y: 0, column: PageLayout.columnWidth() };
    }
    const root = document.documentElement;
    const notes = document.getElementById('Notes');
    const notesBottom = notes && !notes.hidden
      ? notes.getBoundingClientRect().bottom + window.scrollY : 0;
    const top = Math.ceil(notesBottom * ratio) / ratio;
    const width = root.clientWidth;
    const height = Math.max(0, root.clientHeight - top);
    const fits = Math.min(width / LAYOUT_WIDTH, height / LAYOUT_HEIGHT);
    const scale = Math.min(MAX_SCALE, Math.max(MIN_SCALE, Math.floor(fits * ratio * 1e6) / 1e6));
    const fit = scale / ratio;
    const margin = (room, length) =>
      Math.max(0, Math.floor(((room - length * fit) / 2) * ratio)) / ratio;
    return { ratio, fit, scale,
             x: margin(width, LAYOUT_WIDTH), y: top + margin(height, LAYOUT_HEIGHT) };
  }

  // A box's place in the window's layout pixels, whatever transforms lie over it.
  function layoutBox(element) {
    let x = 0;
    let y = 0;
    for (let at = element; at && at !== form; at = at.offsetParent) {
      x += at.offsetLeft;
      y += at.offsetTop;
    }
    return { x, y, width: element.offsetWidth, height: element.offsetHeight };
  }

  // The element drawn over whole device pixels: its corner moved to the nearest one and its
  // size stretched to the device size, both by less than a device pixel.
  function place(element, deviceWidth, deviceHeight) {
    if (address.exact) {
      element.style.transform = '';
      return;
    }
    element.style.width = '';
    element.style.height = '';
    const box = layoutBox(element);
    const { scale } = state;
    const shift = (at) => (Math.round(at * scale) - at * scale) / scale;
    element.style.transformOrigin = '0 0';
    const stretch = [deviceWidth / (box.width * scale), deviceHeight / (box.height * scale)];
    element.style.transform = `translate(${shift(box.x)}px, ${shift(box.y)}px) ` +
                              `scale(${stretch[0]}, ${stretch[1]})`;
  }

  // In the column an element (a canvas, or the picture under it) takes whole CSS pixels near
  // its device size (never wider than the column), as the window's elements have, and a
  // transform moves and stretches it onto exactly its device pixels; its row in the column's
  // grid takes whole CSS pixels too (column.css), so that what follows starts on them again.
  //
  // Several elements are placed in three passes, sizes first, then every box read, then the
  // transforms, so that the browser lays the page out once for all of them, not once each.
  function placeInColumn(elements) {
    const { ratio } = state;
    // Read before anything is written: a read after a write would have the browser compute
    // the page's style again, once for every element.
    const margins = elements.map(({ element }) => parseFloat(getComputedStyle(element).marginTop) || 0);
    const sized = elements.map(({ element, deviceWidth, deviceHeight }) => {
      const shrink = Math.min(1, state.column / (deviceWidth / ratio));
      const shown = [(deviceWidth / ratio) * shrink, (deviceHeight / ratio) * shrink];
      const [width, height] = shown.map((length) => Math.max(1, Math.round(length)));
      element.style.transform = '';
      element.style.width = `${width}px`;
      element.style.height = `${height}px`;
      return { element, shown, width, height };
    });
    sized.forEach(({ element, shown, height }, index) => {
      form.style.setProperty(`--${element.id}-row`,
                             `${Math.ceil(Math.max(height, shown[1]) + margins[index])}px`);
    });
    const boxes = sized.map(({ element }) => element.getBoundingClientRect());
    const shift = (at) => (Math.round(at * ratio) - at * ratio) / ratio;
    sized.forEach(({ element, shown, width, height }, index) => {
      const box = boxes[index];
      element.style.transformOrigin = '0 0';
      element.style.transform = `translate(${shift(box.left + window.scrollX)}px, ` +
                                `${shift(box.top + window.scrollY)}px) ` +
                                `scale(${shown[0] / width}, ${shown[1] / height})`;
    });
  }

  // The picture under a canvas takes the device size the core gives its layout size, rounded
  // to nearest with ties to even.
  function deviceLength(length, scale) {
    const exact = length * scale;
    const down = Math.floor(exact);
    if (exact - down !== 0.5) return Math.round(exact);
    return down % 2 === 0 ? down : down + 1;
  }

  function placeAll() {
    if (state.column !== undefined) {
      // The picture under a canvas takes the canvas's device size.
      const elements = [];
      for (const canvas of aligned) {
        const { width: deviceWidth, height: deviceHeight } = canvas;
        elements.push({ element: canvas, deviceWidth, deviceHeight });
        const picture = canvas.previousElementSibling;
        if (picture && picture.classList.contains('picture')) {
          elements.push({ element: picture, deviceWidth, deviceHeight });
        }
      }
      placeInColumn(elements);
      return;
    }
    for (const canvas of aligned) {
      place(canvas, canvas.width, canvas.height);
      const picture = canvas.previousElementSibling;
      if (picture && picture.classList.contains('picture')) {
        place(picture, deviceLength(picture.offsetWidth, state.scale),
              deviceLength(picture.offsetHeight, state.scale));
      }
    }
  }

  function applyToForm() {
    if (address.exact || form === null || !form.isConnected) return;
    if (state.column !== undefined) {
      for (const property of ['position', 'left', 'top', 'transformOrigin', 'transform']) {
        form.style[property] = '';
      }
      return;
    }
    form.style.position = 'absolute';
    form.style.left = '0';
    form.style.top = '0';
    form.style.transformOrigin = '0 0';
    form.style.transform = `translate(${state.x}px, ${state.y}px) scale(${state.fit})`;
  }

  // Fits the window anew; a new combined scale goes to the listeners, which draw the views
  // at it and align their canvases.
  function update() {
    const switched = PageLayout.choose();
    const next = measure();
    // In the column a new width gives the views new scales.
    const scaleChanged = next.scale !== state.scale || next.column !== state.column;
    const moved = switched || next.fit !== state.fit || next.x !== state.x || next.y !== state.y;
    state = next;
    if (moved) applyToForm();
    if (scaleChanged) for (const listener of listeners) listener(state.scale);
    // Text above a view may have moved it off whole device pixels.
    else if (state.column !== undefined) placeAll();
  }

  if (!address.exact) {
    document.documentElement.classList.add('fit');
    state = measure();
    applyToForm();
    // A resize covers full screen, rotation and browser zoom; the notes above the window
    // change the room below them.
    window.addEventListener('resize', update);
    new ResizeObserver(update).observe(document.body);
  }
  DeviceScale.watch(update);

  return {
    // True for "?massstab=1".
    exact: address.exact,
    // The note the address leaves about the page's size, or null.
    note: address.note,
    // CSS pixels on the screen per layout pixel.
    fit: () => state.fit,
    // True while the page shows one column (column_layout.js).
    column: () => state.column !== undefined,
    // Device pixels per layout pixel: what the core draws the views at.
    scale: () => state.scale,
    // Calls onScale(scale) whenever the combined scale changes.
    watch(onScale) { listeners.push(onScale); },
    // Keeps canvases (and the pictures under them) on whole device pixels; called whenever
    // their backing stores take a new size.
    align(...canvases) {
      for (const canvas of canvases) aligned.add(canvas);
      placeAll();
    },
    // A box's place in the window's layout pixels.
    layoutBox,
  };
})();
