// Predict first ("Erst vorhersagen") in the page, as in the desktop window: while it is on,
// every change of the angle or the energy hides the scattered photon's and the electron's
// read-outs ("?"), the Compton line and the scattered arrows (the core draws the views
// without them) until a prediction of Δλ, typed into the field below the zoom slider, is
// checked with "Prüfen" or Enter. "?vorhersage=1" in the address turns it on for this visit
// (0 off); otherwise the choice of the context menu's "Erst vorhersagen" is remembered
// (localStorage where the browser allows it). A bad value gives a note.
'use strict';

const GammastreuPredict = (function () {
  const storageKey = 'gammastreu.vorhersage';
  // Marks a text for xgettext (keywords T and TC); the lookup comes when it is shown.
  const T = (english) => english;
  const TC = (context, english) => [context, english];
  const say = (message) => (Array.isArray(message) ? GammastreuLanguage.text(message[1], message[0])
                                                   : GammastreuLanguage.text(message));

  const remembered = () => RememberedChoice.read(storageKey) === '1';
  const remember = (on) => RememberedChoice.keep(storageKey, on ? '1' : '0');

  // Before the first computation: the address's choice for this visit, else the remembered
  // one. A value other than 1 or 0, or the parameter twice, is named in a note.
  function start(core) {
    const values = new URLSearchParams(window.location.search).getAll('vorhersage');
    let on = remembered();
    if (values.length === 1 && (values[0] === '1' || values[0] === '0')) {
      on = values[0] === '1';
    } else if (values.length > 0) {
      GammastreuLinks.showNote(
        // TRANSLATORS: a note under the page for a bad or repeated ?vorhersage= value.
        say(T('In the link: vorhersage takes only the value 1 (predict first) or 0, once. ' +
              'The setting chosen last applies.')),
        'alert', 'vorhersage');
    }
    core._gs_set_predict_first(on ? 1 : 0);
  }

  function install(gammastreu) {
    const { core, separator } = gammastreu;
    const byId = (id) => document.getElementById(id);
    const textOf = (which) => core.UTF8ToString(core._gs_prediction_text(which));

    // Below the zoom slider in the energy panel, as in the window; hidden while the mode is
    // off, so that the panel then looks as it always did.
    const bar = document.createElement('div');
    bar.id = 'PredictionBar';
    bar.hidden = true;
    const field = document.createElement('input');
    field.id = 'PredictionEdit';
    field.className = 'edit large';
    field.tabIndex = 13;
    field.maxLength = 40;
    field.placeholder = '\u0394\u03BB';
    field.setAttribute('inputmode', 'decimal');
    field.setAttribute('autocomplete', 'off');
    field.setAttribute('aria-describedby', 'PredictionHint');
    const unit = document.createElement('span');
    unit.id = 'PredictionUnit';
    unit.className = 'label bold';
    unit.textContent = 'pm';
    const check = document.createElement('button');
    check.type = 'button';
    check.id = 'PredictionButton';
    check.tabIndex = 13;
    const line = document.createElement('span');
    line.id = 'PredictionResult';
    line.className = 'label';
    bar.append(field, unit, check, line);
    byId('Panel4').appendChild(bar);
    // What a screen reader hears of the field and of the hidden read-outs.
    const hint = document.createElement('p');
    hint.id = 'PredictionHint';
    const hiddenNote = document.createElement('p');
    hiddenNote.id = 'PredictionHiddenText';
    byId('Spoken').append(hint, hiddenNote);

    // The lesson tools' live region, shared with them.
    const announcer = LiveRegion.named('LessonAnnouncer');
    const announce = (words) => { announcer.textContent = words; };

    // What the line under the field shows: the hidden state's hint, or the last check's
    // result or refusal (checked again in a new language).
    let shows = 'hidden';
    let checkedText = '';
    let wasHidden = false;

    function describeReadOuts(hidden) {
      for (const id of ['Edit2', 'Edit3', 'Edit4']) {
        if (hidden) byId(id).setAttribute('aria-describedby', 'PredictionHiddenText');
        else byId(id).removeAttribute('aria-describedby');
      }
    }

    function showLine() {
      const [shown, spoken] = { hidden: [2, 3], recordRefused: [5, 6] }[shows] || [0, 1];
      line.textContent = textOf(shown);
      line.title = textOf(spoken);
    }

    function applyTexts() {
      check.textContent = say(TC('prediction', 'Check'));
      check.setAttribute('aria-description',
                         say(T('Checks the prediction and shows the hidden values and the deviation.')));
      field.setAttribute('aria-label', say(T('Prediction of \u0394\u03BB in pm')));
      hint.textContent = textOf(4);
      hiddenNote.textContent = say(T('Hidden until the prediction is checked.'));
      if (shows === 'result' || shows === 'refusal') core.ccall('gs_check_prediction', 'number', ['string', 'string'],
                                         [checkedText, separator]);
      showLine();
    }

    function hideAgain(announceIt) {
      field.value = '';
      shows = 'hidden';
      wasHidden = true;
      showLine();
      describeReadOuts(true);
      if (announceIt) announce(textOf(3));
    }

    // After every computation: when the answer has just been hidden again, the field
    // empties and a screen reader hears it.
    gammastreu.onStep(() => {
      const hidden = core._gs_scattered_hidden() === 1;
      if (hidden && !wasHidden) hideAgain(true);
      wasHidden = hidden;
    });

    // The one switch of the mode: the bar, the hidden answer, the series' columns.
    function setPredictFirst(on, keep = true) {
      if (keep) remember(on);
      core._gs_set_predict_first(on ? 1 : 0);
      bar.hidden = !on;
      if (on) hideAgain(false);
      else describeReadOuts(false);
      wasHidden = on;
      gammastreu.recalculate();
      if (gammastreu.series) gammastreu.series.followColumns();
      if (on) announce(textOf(3));
    }

    // "Prüfen" and Enter: a number shows everything and the deviation, anything else says
    // what to type.
    function checkPrediction() {
      if (core._gs_predict_first() !== 1) return false;
      checkedText = field.value;
      const valid = core.ccall('gs_check_prediction', 'number', ['string', 'string'],
                               [checkedText, separator]) === 1;
      shows = valid ? 'result' : 'refusal';
      if (valid) {
        gammastreu.recalculate();
        describeReadOuts(false);
      }
      showLine();
      announce(textOf(1));
      return valid;
    }
    check.addEventListener('click', checkPrediction);
    field.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      checkPrediction();
    });

    // "Alles zurücksetzen" hides the answer again, as after a fresh start.
    const resetAll = gammastreu.resetAll;
    gammastreu.resetAll = () => {
      if (core._gs_predict_first() === 1) {
        core._gs_set_predict_first(1);
        hideAgain(false);
      }
      resetAll();
    };

    applyTexts();
    GammastreuLanguage.onChange(applyTexts);
    const on = core._gs_predict_first() === 1;
    bar.hidden = !on;
    wasHidden = core._gs_scattered_hidden() === 1;
    if (on) hideAgain(false);

    // The menu's entry comes last, after those of the features that install once the first
    // frame is drawn.
    window.gammastreu.ready.then(() => gammastreu.contextMenu.add({
      get label() {
        return say(T('Predict first')) + (core._gs_predict_first() === 1 ? ' \u2713' : '');
      },
      action: () => setPredictFirst(core._gs_predict_first() !== 1),
    }));

    gammastreu.predict = {
      set: setPredictFirst, check: checkPrediction,
      // F9 while the answer is hidden: the series refused the row (series.js).
      recordRefused: () => {
        shows = 'recordRefused';
        showLine();
      },
      on: () => core._gs_predict_first() === 1,
    };
  }

  // The field stands in the first frame.
  window.gammastreu.started.then(install);
  return { start };
})();
