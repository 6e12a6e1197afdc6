// The page's language, from the same catalogs (po/*.po) as the desktop: compiled into the
// core, asked for through gs_text. Chosen by "?sprache=de|en" (a bad value gives a note and
// the page chooses as if it were absent), else the remembered choice (localStorage where the
// browser allows it), else the first of the browser's own languages (navigator.languages)
// that the page has, through gs_preferred_language, else German. The context menu offers
// every language, named in itself; a switch takes effect at once.
'use strict';

const GammastreuLanguage = (function () {
  const storageKey = 'gammastreu.sprache';
  // Marks a text for xgettext (keywords T and TC); the lookup comes when it is shown.
  const T = (english) => english;
  const TC = (context, english) => [context, english];

  // The page's fixed texts: element, where the text goes, and its English message id.
  const fixedTexts = [
    ['Label4', 'text', T('Electron momentum')],
    ['Label5', 'text', T('Scattered photon')],
    ['Label6', 'text', T('Incident photon')],
    ['Label7', 'text', T('Electron angle')],
    ['Label8', 'text', T('Photon angle')],
    ['Label2', 'text', TC('slider caption', 'Angle')],
    ['Label1', 'text', T('Gamma ray energy')],
    ['Label3', 'text', T('Momentum diagram zoom')],
    ['Button2', 'text', T('Quit')],
    ['Button3', 'text', TC('button', 'Info')],
    ['Button1', 'text', T('Close info')],
    ['PaintBox1', 'aria-label', T('Momentum diagram')],
    ['PaintBox2', 'aria-label', T('Experimental setup')],
    ['PaintBox3', 'aria-label', T('Spectrum')],
    ['ScrollBar1', 'aria-label', T('Scattering angle')],
    ['Edit12', 'aria-label', T('Wavelength at the mouse pointer in pm')],
    ['Panel5', 'aria-label', T('Info box')],
    ['Image4', 'alt', T('The Compton effect')],
    ['Edit12Text', 'text', T('Shows the wavelength under the mouse pointer in the spectrum.')],
    ['Button3Text', 'text', T('Shows the explanation of the Compton effect and of the controls.')],
    ['Button2Text', 'text', T('Quits the program.')],
    ['Button1Text', 'text', T('Closes the explanation; the pictures appear again.')],
    ['EndedTitle', 'text', T('Gammastreu has ended.')],
    ['EndedText', 'text', T('This window can be closed now; reloading starts the program again.')],
  ];

  let core = null;
  const listeners = [];

  function text(english, context = '') {
    if (core === null) return english;
    return core.ccall('gs_text', 'string', ['string', 'string'], [context, english]);
  }

  // The plural form for the count, its "%1" left for the caller.
  function plural(singular, pluralForm, count) {
    if (core === null) return count === 1 ? singular : pluralForm;
    return core.ccall('gs_text_plural', 'string', ['string', 'string', 'number'],
                      [singular, pluralForm, count]);
  }

  // The browser's preferred languages, the first one first.
  function browserLanguages() {
    const list = navigator.languages && navigator.languages.length > 0 ? navigator.languages
                                                                        : [navigator.language || ''];
    return list.filter((tag) => typeof tag === 'string' && tag !== '');
  }

  function languages() {
    const list = [];
    for (let index = 0; index < core._gs_language_count(); ++index) {
      list.push({
        code: core.UTF8ToString(core._gs_language_code(index)),
        name: core.UTF8ToString(core._gs_language_name(index)),
      });
    }
    return list;
  }

  function current() {
    return core.UTF8ToString(core._gs_language());
  }

  const remembered = () => RememberedChoice.read(storageKey);

  // Read while the browser still compiles the core: the first access to the storage opens
  // it, which takes a few milliseconds that the first frame need not wait for.
  const rememberedAtLoad = remembered();

  const remember = (code) => RememberedChoice.keep(storageKey, code);

  function applyFixedTexts() {
    document.documentElement.lang = current();
    for (const [id, where, message] of fixedTexts) {
      const element = document.getElementById(id);
      if (element === null) continue;
      const [context, english] = Array.isArray(message) ? message : ['', message];
      const shown = text(english, context);
      if (where === 'text') {
        element.textContent = shown;
      } else {
        element.setAttribute(where, shown);
      }
    }
    const cursor = document.getElementById('Edit12');
    const [context, word] = TC('read-out', 'Cursor');
    if (cursor !== null && /^[^0-9]*$/.test(cursor.value)) cursor.value = text(word, context);
  }

  // The language at the start, before anything is drawn; returns a note for a bad
  // "?sprache=" value, or null.
  function start(loadedCore) {
    core = loadedCore;
    const codes = languages().map((language) => language.code);
    const asked = new URLSearchParams(window.location.search).get('sprache');
    let note = null;
    let code = null;
    if (asked !== null && codes.includes(asked)) {
      code = asked;
    } else if (asked !== null) {
      note = asked;
    }
    if (code === null && codes.includes(rememberedAtLoad)) code = rememberedAtLoad;
    if (code === null) {
      // German unless the browser prefers a language the page has.
      code = core.ccall('gs_preferred_language', 'string', ['string'],
                        [browserLanguages().join(',')]);
    }
    core.ccall('gs_set_language', 'number', ['string'], [code]);
    if (code !== 'de') applyFixedTexts();
    document.documentElement.lang = code;
    if (note !== null) {
      const shown = note.length > 40 ? note.slice(0, 40) + '…' : note;
      // TRANSLATORS: a note under the page for a bad ?sprache= value: %1 the value, %2 the
      // languages the page has, %3 the one it chose instead.
      GammastreuLinks.showNote(
        text(T('In the link: sprache \u201C%1\u201D is not a language of this page (%2). ' +
               'Instead, %3 applies.'))
          .replace('%1', shown.replace(/[\u0000-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]/g, '\ufffd'))
          .replace('%2', codes.join(', ')).replace('%3', code),
        'alert', 'language');
    }
    return code;
  }

  // A switch from the menu: the core's texts and pictures, the page's own texts, and every
  // listener (the views, the spoken texts, the series window).
  function switchTo(code) {
    if (!core.ccall('gs_set_language', 'number', ['string'], [code])) return false;
    remember(code);
    applyFixedTexts();
    for (const listener of listeners) listener(code);
    return true;
  }

  window.gammastreu.ready.then((gammastreu) => {
    for (const { code, name } of languages()) {
      gammastreu.contextMenu.add({
        get label() { return `Sprache / Language: ${name}${code === current() ? ' \u2713' : ''}`; },
        action: () => switchTo(code),
      });
    }
  });

  return {
    start, switchTo, text, plural, current, languages,
    onChange(listener) { listeners.push(listener); },
  };
})();
