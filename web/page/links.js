// Links to a prepared setting: the page opens at the positions its address names
// ("?winkel=90&energie=661,7&zoom=40", read by the core under the desktop command line's
// rules), and makes and copies such a link for the positions it shows. What the address
// says reaches the page only as text, never as markup. The front end calls in here once the
// core has loaded; the context menu gets "Link zu dieser Einstellung kopieren".
'use strict';

const GammastreuLinks = (function () {
  // The texts in the chosen language; T and TC are also xgettext's keywords.
  const T = (english) => GammastreuLanguage.text(english);
  const TC = (context, english) => GammastreuLanguage.text(english, context);
  let bar = null;

  // The line of notes above the window: created when the first note comes, it moves the
  // window down rather than covering it, and "Schließen" takes it away again.
  function notesBar() {
    if (bar) return bar;
    bar = document.createElement('div');
    bar.id = 'Notes';
    const close = document.createElement('button');
    close.type = 'button';
    close.id = 'NotesClose';
    close.tabIndex = 15;
    const label = () => {
      close.textContent = TC('button', 'Close');
      close.setAttribute('aria-label', T('Close the note'));
    };
    label();
    GammastreuLanguage.onChange(label);
    close.addEventListener('click', () => {
      const hadFocus = bar.contains(document.activeElement);
      bar.hidden = true;
      bar.replaceChildren(close);
      if (hadFocus) document.activeElement.blur();
    });
    bar.appendChild(close);
    document.body.insertBefore(bar, document.getElementById('Form1'));
    return bar;
  }

  // One note, as text: "alert" for what went wrong, "status" for what was done. A new note
  // of a kind replaces the one before it, so repeated copies leave one line.
  function showNote(text, role, kind) {
    const notes = notesBar();
    for (const old of notes.querySelectorAll(`p[data-kind="${kind}"]`)) old.remove();
    const note = document.createElement('p');
    note.setAttribute('role', role);
    note.dataset.kind = kind;
    note.textContent = text;
    notes.insertBefore(note, notes.lastChild);
    notes.hidden = false;
    return note;
  }

  // Before the sliders are made: their start positions from the address, and a note for
  // every parameter that the page cannot use. The core reads the query as the command
  // line reads its options; a bad value leaves its slider at its own start.
  function startAtAddress(core, sliderElements) {
    core.ccall('gs_read_address', null, ['string'], [window.location.search]);
    sliderElements.forEach((element, slider) => {
      element.dataset.position = String(core._gs_address_position(slider));
    });
    for (let index = 0; ; ++index) {
      const note = core.UTF8ToString(core._gs_address_note(index));
      if (note === '') break;
      showNote(note, 'alert', 'address' + index);
    }
  }

  // This page's address with the sliders' positions as its query, any other query and
  // fragment left out: "file:///…/gammastreu.html?winkel=90&energie=661,7&zoom=40".
  function linkToSetting(core, sliders) {
    const url = new URL(window.location.href);
    url.search = core.UTF8ToString(core._gs_address_query(
      sliders.angle.position, sliders.energy.position, sliders.zoom.position));
    // Another language than German goes with the link.
    const language = GammastreuLanguage.current();
    if (language !== 'de') url.search += '&sprache=' + language;
    // Predict first goes with the link, so that the class opens it so.
    if (core._gs_predict_first()) url.search += '&vorhersage=1';
    url.hash = '';
    return url.href;
  }

  // The Clipboard API where the browser offers it, else the older copy command on a
  // selected text; false when the browser refuses both.
  async function copyText(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (error) {
      // No Clipboard API here (an address without https, an old browser) or no permission.
    }
    const focused = document.activeElement;
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.left = '-10000px';
    document.body.appendChild(area);
    area.select();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch (error) {
      copied = false;
    }
    area.remove();
    if (focused && focused !== document.body) focused.focus();
    return copied;
  }

  // Copies the link and says so; where the browser refuses, the note holds the link
  // selected in a field, ready to copy by hand.
  async function copyLinkToSetting(core, sliders) {
    const link = linkToSetting(core, sliders);
    if (await copyText(link)) {
      showNote(T('Link to this setting copied.'), 'status', 'copy');
      return true;
    }
    const note = showNote(T('The browser does not allow copying. The link to this setting ' +
                            'stands here to be copied by hand: '), 'alert', 'copy');
    const field = document.createElement('input');
    field.className = 'link';
    field.readOnly = true;
    field.tabIndex = 15;
    field.value = link;
    field.setAttribute('aria-label', T('Link to this setting'));
    note.appendChild(field);
    field.focus();
    field.select();
    return false;
  }

  window.gammastreu.ready.then((gammastreu) => {
    gammastreu.contextMenu.add({
      get label() { return T('Copy link to this setting'); },
      action: () => gammastreu.copyLinkToSetting(),
    });
  });

  return { startAtAddress, linkToSetting, copyLinkToSetting, showNote };
})();
