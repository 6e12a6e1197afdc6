// The page's two layouts: the fitted window (whiteboards, laptops, tablets turned sideways)
// and one column (phones upright and turned, tablets upright). The column is taken whenever
// the fitted window would show its read-outs below 10 CSS pixels; "?layout=spalte" or
// "?layout=fenster" forces one, and "?massstab=1" keeps the window 1:1 as before.
//
// The column is the same elements restyled (column.css under html.spalte): nothing moves in
// the document, so a switch keeps every state, the focus and an open dialog. Each view is as
// wide as the column and drawn by the core at its displayed width in device pixels, so the
// three views take three scales.
'use strict';

const PageLayout = (function () {
  const COLUMN = 'spalte';
  const WINDOW = 'fenster';
  // The fitted window's size in layout pixels and its smallest read-outs' text (the momentum
  // diagram's, 11 px): below 10 CSS pixels on the screen the column is easier to read. A
  // browser window of 1366 × 650 keeps the window (10.03 px), a tablet turned too.
  const WINDOW_WIDTH = 1017;
  const WINDOW_HEIGHT = 713;
  const READ_OUT_PX = 11;
  const SMALLEST_READ_OUT_PX = 10;
  // The views' layout widths: diagram, spectrum, setup, as the core numbers them.
  const VIEW_WIDTHS = [480, 735, 420];
  const MIN_SCALE = 0.5;
  const MAX_SCALE = 4;
  // Marks a note for xgettext; the front end shows it in the chosen language.
  const T = (english) => english;

  // "layout=spalte" or "layout=fenster" (once) forces that layout; anything else is named
  // in a note, without quoting the address, and the page chooses. "massstab=1" keeps the
  // 1:1 window whatever the layout says.
  function readAddress(search) {
    const parameters = new URLSearchParams(search);
    const massstab = parameters.getAll('massstab');
    if (massstab.length === 1 && massstab[0] === '1') return { forced: WINDOW, note: null };
    const values = parameters.getAll('layout');
    if (values.length === 0) return { forced: null, note: null };
    if (values.length > 1) {
      return { forced: null,
               note: T('In the link: layout is given more than once; please give it once only. ' +
                       'Instead, the page chooses its layout itself.') };
    }
    if (values[0] === COLUMN || values[0] === WINDOW) return { forced: values[0], note: null };
    return { forced: null,
             note: T('In the link: layout knows only the values spalte and fenster. ' +
                     'Instead, the page chooses its layout itself.') };
  }

  const address = readAddress(window.location.search);
  const root = document.documentElement;

  // The layout for a browser window of that many CSS pixels. The window's outer size
  // decides, so that the column's own scroll bar cannot turn the choice back.
  function chosenFor(width, height) {
    if (address.forced) return address.forced;
    const fit = Math.min(width / WINDOW_WIDTH, height / WINDOW_HEIGHT);
    return fit * READ_OUT_PX < SMALLEST_READ_OUT_PX ? COLUMN : WINDOW;
  }

  let layout = null;

  // Chooses the layout for the browser window now; true when it changed. A phone whose
  // page was wider than its screen a moment ago (the fitted window of the size before a
  // turn) shows it zoomed out, and its inner size is then that of the wider page: the
  // layout viewport's size is the screen's.
  function choose() {
    const zoomedOut = window.visualViewport && window.visualViewport.scale < 1;
    const next = zoomedOut ? chosenFor(root.clientWidth, root.clientHeight)
                           : chosenFor(window.innerWidth, window.innerHeight);
    if (next === layout) return false;
    layout = next;
    root.classList.toggle(COLUMN, layout === COLUMN);
    return true;
  }

  // The column's inner width in CSS pixels, where the views stand.
  function columnWidth() {
    const form = document.getElementById('Form1');
    if (form === null) return root.clientWidth;
    const style = getComputedStyle(form);
    return form.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  }

  // Each view's scale in the column for the device pixel ratio: the column's width in whole
  // device pixels over the view's layout width, within the range the core draws. The views
  // share one device width, so they line up.
  function viewScales(ratio) {
    const device = Math.floor(columnWidth() * ratio);
    return VIEW_WIDTHS.map((width) => Math.min(MAX_SCALE, Math.max(MIN_SCALE, device / width)));
  }

  choose();

  return {
    // True while the page shows the column.
    column: () => layout === COLUMN,
    // "spalte" or "fenster".
    current: () => layout,
    // The note the address leaves about the layout, or null.
    note: address.note,
    chosenFor,
    choose,
    columnWidth,
    viewScales,
  };
})();
