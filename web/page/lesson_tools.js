// The lesson tools in the page, as in the desktop window: "Alles zurücksetzen" (Alt+R), the
// real sources ("Quelle …") with the energy panel naming the source while the energy is its
// line, and the keyboard help (Umschalt+F1, as F1 belongs to some browsers). The tables
// come from the core, the same as the desktop's.
'use strict';

(function () {
  // The texts in the chosen language; T and TC are also xgettext's keywords.
  const T = (english) => GammastreuLanguage.text(english);
  const TC = (context, english) => GammastreuLanguage.text(english, context);

  // The source's name beside "keV" and in the energy slider's description, only while
  // the energy is its line: in the first frame already.
  function showSourceName(gammastreu) {
    const { core, sliders } = gammastreu;
    const text = (name, types, args) => core.ccall(name, 'string', types, args);
    const label = document.getElementById('NuclideLabel');
    const spoken = document.getElementById('NuclideText');
    function showNuclide() {
      const position = sliders.energy.position;
      const name = text('gs_source_at', ['number'], [position]);
      if (label.textContent !== name) label.textContent = name;
      label.hidden = name === '';
      spoken.textContent = text('gs_source_description', ['number'], [position]);
    }
    gammastreu.onStep(showNuclide);
    showNuclide();
    GammastreuLanguage.onChange(showNuclide);
  }

  function install(gammastreu) {
    const { core, sliders, separator } = gammastreu;
    const text = (name, types, args) => core.ccall(name, 'string', types, args);
    const byId = (id) => document.getElementById(id);

    // One live region for what the tools tell a screen reader.
    const announcer = LiveRegion.named('LessonAnnouncer');
    const announce = (words) => { announcer.textContent = words; };

    function reset() {
      gammastreu.resetAll();
      const [angle, energy, zoom] = gammastreu.startPositions;
      const address = core.UTF8ToString(core._gs_address_query(angle, energy, zoom));
      const values = new URLSearchParams(address);
      announce(T('Everything reset: %1, %2 keV, zoom %3').replace('%1', `${values.get('winkel')} °`)
        .replace('%2', values.get('energie')).replace('%3', values.get('zoom')));
    }

    // A dialog over the window; its text grows with the window's fit. Escape and its
    // "Schließen" close it, and the focus goes back where it was.
    function makeDialog(id) {
      const dialog = document.createElement('div');
      dialog.id = id;
      dialog.className = 'lesson-dialog';
      dialog.setAttribute('role', 'dialog');
      dialog.setAttribute('aria-modal', 'true');
      dialog.setAttribute('aria-labelledby', id + 'Title');
      dialog.hidden = true;
      const heading = document.createElement('h2');
      heading.id = id + 'Title';
      dialog.appendChild(heading);
      const body = document.createElement('div');
      dialog.appendChild(body);
      const buttons = document.createElement('div');
      buttons.className = 'dialog-buttons';
      const close = document.createElement('button');
      close.type = 'button';
      buttons.appendChild(close);
      dialog.appendChild(buttons);
      document.body.appendChild(dialog);
      let returnFocus = null;
      const hide = () => {
        if (dialog.hidden) return;
        dialog.hidden = true;
        if (returnFocus !== null && document.contains(returnFocus)) returnFocus.focus();
        returnFocus = null;
      };
      close.addEventListener('click', hide);
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
          hide();
          event.preventDefault();
          event.stopPropagation();
        } else if (event.key === 'Tab') {
          // Round the dialog's own controls while it is open.
          const stops = Array.from(dialog.querySelectorAll('button:not([disabled]), [tabindex="0"]'));
          const here = stops.indexOf(document.activeElement);
          const next = (here + (event.shiftKey ? -1 : 1) + stops.length) % stops.length;
          stops[next].focus();
          event.preventDefault();
          event.stopPropagation();
        }
      });
      return {
        dialog,
        body,
        close,
        hide,
        // Its title and its button, in the current language.
        label(title) {
          heading.textContent = title;
          close.textContent = TC('button', 'Close');
        },
        show(focus) {
          if (dialog.hidden) returnFocus = document.activeElement;
          dialog.style.fontSize = 13 * PageFit.fit() + 'px';
          dialog.hidden = false;
          (focus || close).focus();
        },
      };
    }

    // The keyboard help: the page's entries of the shared table, grouped, in the current
    // language.
    const keyHelp = () => text('gs_key_help', [], []).split('\n').filter((line) => line !== '')
      .map((line) => {
        const [group, shown, keys, action, handler] = line.split('\t');
        return { group, shown, keys: keys === '' ? [] : keys.split('; '), action, handler };
      });
    const help = makeDialog('KeyHelpDialog');
    help.dialog.setAttribute('aria-describedby', 'KeyHelpDialogText');
    function fillHelp() {
      const entries = keyHelp();
      help.label(T('Keyboard help'));
      help.body.replaceChildren();
      const intro = document.createElement('p');
      intro.id = 'KeyHelpDialogText';
      intro.textContent = T('All the program\'s keys, grouped by what they work on. Esc closes. ' +
                            '\u201CReset all\u201D goes to the start values, also to those of a link.');
      help.body.appendChild(intro);
      let table = null;
      let group = null;
      for (const entry of entries) {
        if (entry.group !== group) {
          group = entry.group;
          const heading = document.createElement('h3');
          heading.textContent = group;
          help.body.appendChild(heading);
          table = document.createElement('table');
          table.setAttribute('aria-label', group);
          help.body.appendChild(table);
        }
        const row = table.insertRow();
        const keys = document.createElement('th');
        keys.scope = 'row';
        const kbd = document.createElement('kbd');
        kbd.textContent = entry.shown;
        keys.appendChild(kbd);
        row.appendChild(keys);
        row.insertCell().textContent = entry.action;
      }
      return entries;
    }

    // The sources: one button each, the ones beyond the slider greyed with their reason.
    const sources = makeDialog('SourceDialog');
    function fillSources() {
      sources.label(TC('menu', 'Source'));
      sources.body.replaceChildren();
      const list = document.createElement('div');
      list.className = 'source-list';
      list.setAttribute('role', 'group');
      list.setAttribute('aria-labelledby', 'SourceDialogTitle');
      const count = core._gs_source_count();
      for (let index = 0; index < count; ++index) {
        const position = core._gs_source_position(index);
        const button = document.createElement('button');
        button.type = 'button';
        button.id = 'Source' + index;
        button.textContent = text('gs_source_menu_text', ['number', 'string'], [index, separator]);
        if (position === 0) {
          button.disabled = true;
          const reason = document.createElement('p');
          reason.className = 'reason';
          reason.id = 'SourceReason' + index;
          reason.textContent = T('The lines lie above 800 keV, the highest energy of the slider.');
          button.setAttribute('aria-describedby', reason.id);
          list.appendChild(button);
          list.appendChild(reason);
          continue;
        }
        button.addEventListener('click', () => {
          sources.hide();
          sliders.energy.set(position);
        });
        list.appendChild(button);
      }
      sources.body.appendChild(list);
    }

    // The keys anywhere in the page. Alt+R by its key's place, which stays "KeyR" whatever
    // character a layout gives it with Alt.
    document.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.metaKey) return;
      if (event.altKey && !event.shiftKey && event.code === 'KeyR') {
        reset();
      } else if (!event.altKey && event.shiftKey && event.key === 'F1') {
        help.show();
      } else {
        return;
      }
      event.preventDefault();
    });

    gammastreu.contextMenu.add({
      // TRANSLATORS: the page's entry that opens the list of sources.
      get label() { return T('Source …'); },
      action: () => sources.show(sources.body.querySelector('button')),
    });
    gammastreu.contextMenu.add({
      get label() { return T('Reset all'); }, shortcut: 'Alt+R', ariaShortcut: 'Alt+R', action: reset,
    });
    gammastreu.contextMenu.add({
      get label() { return T('Keyboard help'); },
      get shortcut() { return TC('keys', 'Shift+F1'); }, ariaShortcut: 'Shift+F1',
      action: () => help.show(),
    });

    gammastreu.lesson = { reset, keyHelp: fillHelp(), showKeyHelp: () => help.show(),
                          showSources: () => sources.show() };
    fillSources();
    // Another language: the dialogs' texts and the help's list.
    GammastreuLanguage.onChange(() => {
      gammastreu.lesson.keyHelp = fillHelp();
      fillSources();
    });
  }

  window.gammastreu.started.then(showSourceName);
  window.gammastreu.ready.then(install);
})();
