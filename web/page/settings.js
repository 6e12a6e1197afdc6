// The settings "Einstellungen…" (Strg+Komma), as in the desktop window: the colour profile
// ("Standard" or "Projektor") and the language, each taking effect at once and remembered
// (localStorage where the browser allows it). "?profil=projektor" in the address chooses the
// profile for this visit, ahead of the remembered one; a bad value gives a note in the
// page's language and the remembered profile (else the standard one) applies. The core draws
// the pictures and views in the profile's colours, the same pixels as the desktop's.
'use strict';

const GammastreuSettings = (function () {
  const storageKey = 'gammastreu.profil';
  const T = (english) => english;
  const TC = (context, english) => [context, english];
  const profiles = [
    { name: 'standard', label: TC('colour profile', 'Standard') },
    { name: 'projektor', label: TC('colour profile', 'Projector') },
  ];
  let core = null;

  const remembered = () => RememberedChoice.read(storageKey);

  const remember = (name) => RememberedChoice.keep(storageKey, name);

  function current() {
    return core.UTF8ToString(core._gs_profile());
  }

  function setProfile(name) {
    if (!core.ccall('gs_set_profile', 'number', ['string'], [name])) return false;
    document.documentElement.classList.toggle('projektor', current() === 'projektor');
    return true;
  }

  // The profile at the start, before anything is drawn: the address's, else the remembered
  // one, else the standard one.
  function start(loadedCore) {
    core = loadedCore;
    const asked = new URLSearchParams(window.location.search).get('profil');
    const known = asked !== null && setProfile(asked);
    if (!known && !setProfile(remembered() || 'standard')) setProfile('standard');
    if (asked === null || known) return;
    const shown = asked.length > 40 ? asked.slice(0, 40) + '…' : asked;
    // TRANSLATORS: a note above the page for a bad ?profil= value: %1 the value, %2 the
    // colour profile that applies instead ("standard" or "projektor").
    GammastreuLinks.showNote(
      GammastreuLanguage.text(T('In the link: profil \u201C%1\u201D is not a colour profile ' +
                                '(standard or projektor). Instead, %2 applies.'))
        .replace('%1', shown.replace(/[\u0000-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]/g,
                                     '\ufffd'))
        .replace('%2', current()),
      'alert', 'profile');
  }

  function install(gammastreu) {
    const text = GammastreuLanguage.text;
    const shown = ([context, english]) => text(english, context);

    const dialog = document.createElement('div');
    dialog.id = 'SettingsDialog';
    dialog.className = 'lesson-dialog';
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    dialog.setAttribute('aria-labelledby', 'SettingsDialogTitle');
    dialog.setAttribute('aria-describedby', 'SettingsDialogText');
    dialog.hidden = true;
    const heading = document.createElement('h2');
    heading.id = 'SettingsDialogTitle';
    const intro = document.createElement('p');
    intro.id = 'SettingsDialogText';
    dialog.append(heading, intro);

    // One group of radio buttons; `choose` runs on the user's choice only.
    function choiceGroup(id, choices, choose) {
      const group = document.createElement('fieldset');
      group.id = id;
      const legend = document.createElement('legend');
      group.appendChild(legend);
      for (const choice of choices) {
        const label = document.createElement('label');
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = id;
        input.value = choice.value;
        input.id = id + '_' + choice.value;
        input.addEventListener('change', () => { if (input.checked) choose(choice.value); });
        const words = document.createElement('span');
        label.append(input, words);
        group.appendChild(label);
      }
      dialog.appendChild(group);
      return { group, legend };
    }
    const profileGroup = choiceGroup('ProfileChoice', profiles.map((p) => ({ value: p.name })),
                                     (name) => switchTo(name));
    const languageGroup = choiceGroup(
      'LanguageChoice', GammastreuLanguage.languages().map((l) => ({ value: l.code })),
      (code) => GammastreuLanguage.switchTo(code));
    languageGroup.legend.textContent = 'Sprache / Language';
    GammastreuLanguage.languages().forEach(({ code, name }) => {
      dialog.querySelector(`#LanguageChoice_${code} + span`).textContent = name;
    });
    // Further choices of a lesson go here, each a group of its own above the buttons.
    // "Erst vorhersagen" is the same switch as the context menu's entry (predict.js).
    const predictLabel = document.createElement('label');
    predictLabel.id = 'PredictFirstChoiceLabel';
    const predictBox = document.createElement('input');
    predictBox.type = 'checkbox';
    predictBox.id = 'PredictFirstChoice';
    const predictWords = document.createElement('span');
    predictLabel.append(predictBox, predictWords);
    dialog.appendChild(predictLabel);
    predictBox.addEventListener('change', () => gammastreu.predict.set(predictBox.checked));

    const buttons = document.createElement('div');
    buttons.className = 'dialog-buttons';
    const close = document.createElement('button');
    close.type = 'button';
    close.id = 'SettingsClose';
    buttons.appendChild(close);
    dialog.appendChild(buttons);
    document.body.appendChild(dialog);

    function showTexts() {
      heading.textContent = text(T('Settings'));
      intro.textContent =
        text(T('The colour profile, the language and predict first; each takes effect at once. ' +
               'Esc closes.'));
      profileGroup.legend.textContent = text(T('Colour profile'));
      for (const { name, label } of profiles) {
        dialog.querySelector(`#ProfileChoice_${name} + span`).textContent = shown(label);
      }
      dialog.querySelector('#ProfileChoice_projektor').parentElement.title =
        text(T('Light panels and darker lines for a projector in a lit room'));
      predictWords.textContent = text(T('Predict first'));
      predictLabel.title = text(T('Predict \u0394\u03BB, then check.'));
      close.textContent = text('Close', 'button');
    }
    function showChoices() {
      dialog.querySelector(`#ProfileChoice_${current()}`).checked = true;
      const language = dialog.querySelector(`#LanguageChoice_${GammastreuLanguage.current()}`);
      if (language) language.checked = true;
      predictBox.checked = Boolean(gammastreu.predict && gammastreu.predict.on());
    }
    showTexts();
    GammastreuLanguage.onChange(() => { showTexts(); showChoices(); });

    let returnFocus = null;
    function hide() {
      if (dialog.hidden) return;
      dialog.hidden = true;
      if (returnFocus !== null && document.contains(returnFocus)) returnFocus.focus();
      returnFocus = null;
    }
    function show() {
      if (dialog.hidden) returnFocus = document.activeElement;
      showChoices();
      dialog.style.fontSize = 13 * PageFit.fit() + 'px';
      dialog.hidden = false;
      dialog.querySelector('#ProfileChoice input:checked').focus();
    }
    close.addEventListener('click', hide);
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        hide();
      } else if (event.key === 'Tab') {
        // Round the dialog's stops: the checked button of each group, the check box, then
        // "Schließen".
        const stops = [...dialog.querySelectorAll('input[type=radio]:checked'), predictBox, close];
        const here = stops.indexOf(document.activeElement);
        stops[(here + (event.shiftKey ? -1 : 1) + stops.length) % stops.length].focus();
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    });

    // A switch: the core draws the pictures and views again in the profile's colours, the
    // page copies them; the sliders, the fit, the layout and the series stay.
    function switchTo(name) {
      if (!setProfile(name)) return false;
      remember(current());
      gammastreu.repaintViews();
      return true;
    }

    // Strg+Komma by the key's place, as a layout may give the key another character.
    document.addEventListener('keydown', (event) => {
      if (!event.ctrlKey || event.altKey || event.shiftKey || event.metaKey) return;
      if (event.code !== 'Comma') return;
      show();
      event.preventDefault();
    });
    gammastreu.contextMenu.add({
      get label() { return text(T('Settings\u2026')); },
      get shortcut() {
        const [context, keys] = TC('keys', 'Ctrl+Comma');
        return text(keys, context);
      },
      ariaShortcut: 'Control+,',
      action: show,
    });
    gammastreu.settings = { show, hide, switchTo, current };
  }

  window.gammastreu.ready.then(install);

  return { start, current: () => current() };
})();
