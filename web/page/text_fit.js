// Captions and the cursor read-out's word that are too long for their boxes in a language
// give way as the desktop window's do (app/controls/caption.cpp, edit.cpp): a smaller size,
// a pixel at a time down to three quarters of their own, then a caption wraps onto lines as
// wide as its box and the cursor field grows to the left by what is missing. A text that
// fits, every German and English one, keeps its own size and place exactly. Only the
// window's layout is fitted (style.css); the column sets sizes of its own.
'use strict';

const GammastreuTextFit = (function () {
  const FONT_FAMILY = '"Liberation Sans", Arial, sans-serif';
  // Each caption's box in the window's layout, as the desktop's: up to four pixels short of
  // the read-out beside it, or up to its panel's bevel.
  const CAPTION_BOXES = {
    Label4: 156, Label5: 156, Label6: 155, Label7: 123, Label8: 123,
    Label2: 55, Label1: 222, Label9: 167, Label3: 222,
  };
  const CAPTION_SIZE = 13;
  const CURSOR_SIZE = 11;
  const CURSOR_ROOM = 40;  // the field's 45 pixels less its frame and its padding

  const context = document.createElement('canvas').getContext('2d');
  function widthOf(text, size, bold) {
    context.font = `${bold ? 'bold ' : ''}${size}px ${FONT_FAMILY}`;
    return Math.ceil(context.measureText(text).width);
  }

  // The largest size down to three quarters of `own` at which the text is no wider than
  // `room`, and how much wider than `room` it stays there.
  function fitSize(text, own, bold, room) {
    const smallest = Math.ceil(own * 3 / 4);
    let size = own;
    while (size > smallest && widthOf(text, size, bold) > room) --size;
    return { size, missing: Math.max(0, widthOf(text, size, bold) - room) };
  }

  function fitCaption(label, box) {
    label.classList.remove('fitted', 'wraps');
    const text = label.textContent;
    const bold = label.classList.contains('bold');
    if (widthOf(text, CAPTION_SIZE, bold) <= box) return;
    const { size, missing } = fitSize(text, CAPTION_SIZE, bold, box);
    label.style.setProperty('--fit-size', `${size}px`);
    label.style.setProperty('--fit-box', `${box}px`);
    label.classList.add('fitted');
    if (missing > 0) label.classList.add('wraps');
  }

  const cursorFits = new Map();
  function fitCursorWord(field) {
    const text = field.value;
    if (/[0-9]/.test(text) || widthOf(text, CURSOR_SIZE, true) <= CURSOR_ROOM) {
      field.classList.remove('fitted');
      return;
    }
    if (!cursorFits.has(text)) cursorFits.set(text, fitSize(text, CURSOR_SIZE, true, CURSOR_ROOM));
    const { size, missing } = cursorFits.get(text);
    field.style.setProperty('--fit-size', `${size}px`);
    field.style.setProperty('--fit-grow', `${missing}px`);
    field.classList.add('fitted');
  }

  function fitAll() {
    for (const [id, box] of Object.entries(CAPTION_BOXES)) {
      const label = document.getElementById(id);
      if (label !== null) fitCaption(label, box);
    }
    const cursor = document.getElementById('Edit12');
    if (cursor !== null) fitCursorWord(cursor);
  }

  // The cursor field shows a reading or its word, set from several places: every value set
  // is fitted, a reading at once put back to the field's own size.
  const cursor = document.getElementById('Edit12');
  if (cursor !== null) {
    const own = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(cursor, 'value', {
      configurable: true,
      get() { return own.get.call(this); },
      set(text) {
        own.set.call(this, text);
        if (this.classList.contains('fitted') || !/[0-9]/.test(text)) fitCursorWord(this);
      },
    });
  }
  window.gammastreu.started.then(fitAll);
  GammastreuLanguage.onChange(fitAll);

  return { fitAll };
})();
