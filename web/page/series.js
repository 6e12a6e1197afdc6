// The measurement series: F9 (or "Messwert übernehmen" in the context menu) records the
// sliders' present values as a row; Shift+F9 (or "Messreihe anzeigen") opens the dialog
// with the table, the exports and the plot, which the core computes and draws as it does
// for the desktop window. The dialog is not modal, so the sliders and F9 work while it is
// open; Escape closes it and the focus goes back where it was.
'use strict';

(function () {
  const PlotWidth = 560;
  const PlotHeight = 340;

  // The texts in the chosen language; T, TC and TP are also xgettext's keywords.
  const T = (english) => GammastreuLanguage.text(english);
  const TC = (context, english) => GammastreuLanguage.text(english, context);
  const TP = (singular, plural, count) =>
    GammastreuLanguage.plural(singular, plural, count).replace('%1', String(count));

  function install(gammastreu) {
    const { core, sliders, separator } = gammastreu;
    const text = (name, types, args) => core.ccall(name, 'string', types, args);
    const german = /^de\b/i.test(navigator.language || '');

    // One live region speaks every change, as the desktop's announcer does; the dialog's
    // status line shows the same words without speaking them twice.
    const announcer = LiveRegion.named('SeriesAnnouncer');

    const dialog = document.createElement('div');
    dialog.id = 'SeriesDialog';
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'false');
    dialog.setAttribute('aria-labelledby', 'SeriesTitle');
    dialog.hidden = true;
    dialog.innerHTML = `
      <h2 id="SeriesTitle"></h2>
      <div id="SeriesTableBox" class="series-table-box">
        <table id="SeriesTable"
               aria-describedby="SeriesTableText"><thead><tr></tr></thead><tbody></tbody></table>
      </div>
      <p id="SeriesTableText" hidden></p>
      <div class="series-buttons">
        <button type="button" id="RemoveRow"></button>
        <button type="button" id="ClearAll"></button>
        <button type="button" id="SaveCsv"></button>
        <button type="button" id="CopySeries"></button>
        <button type="button" id="CloseSeries"></button>
      </div>
      <p id="SeriesStatus" class="series-status"></p>
      <div id="ClearQuestion" role="alertdialog" aria-labelledby="ClearQuestionText" hidden>
        <p id="ClearQuestionText"></p>
        <button type="button" id="ClearYes"></button>
        <button type="button" id="ClearNo"></button>
      </div>
      <canvas id="SeriesPlot" width="${PlotWidth}" height="${PlotHeight}" role="img"
              aria-describedby="SeriesPlotText"></canvas>
      <p id="SeriesPlotText" hidden></p>`;
    document.body.appendChild(dialog);
    const byId = (id) => document.getElementById(id);
    const table = byId('SeriesTable');
    const body = table.tBodies[0];
    const status = byId('SeriesStatus');
    const plot = byId('SeriesPlot').getContext('2d');
    const plotImage = plot.createImageData(PlotWidth, PlotHeight);
    const cell = (row, column) => text('gs_series_cell', ['number', 'number'], [row, column]);

    // The prediction's two columns come and go with predict first (predict.js).
    const headings = table.tHead.rows[0];
    let columns = 0;
    function followColumns() {
      const count = core._gs_series_column_count();
      if (count === columns) return;
      columns = count;
      headings.replaceChildren();
      for (let column = 0; column < columns; ++column) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = cell(-1, column);
        headings.appendChild(th);
      }
      Array.from(body.rows).forEach((row, index) => row.replaceWith(makeRow(index)));
    }

    // The dialog's fixed texts (the desktop window's, from the same catalog) and the
    // table's headings, now and after every switch of the language.
    function applyTexts() {
      for (const [id, text] of [
        ['SeriesTitle', T('Measurement series')],
        ['SeriesTableText', T('Table of the measurements. Arrow keys move, Delete deletes the row.')],
        ['RemoveRow', T('Delete row')], ['ClearAll', T('Delete all')],
        ['SaveCsv', T('Save as CSV…')], ['CopySeries', TC('button', 'Copy')],
        ['CloseSeries', TC('button', 'Close')], ['ClearYes', T('Delete all')],
        ['ClearNo', T('Cancel')]]) {
        byId(id).textContent = text;
      }
      table.setAttribute('aria-label', T('Measurement series'));
      byId('SeriesPlot').setAttribute('aria-label', T('Plot of the measurement series'));
      for (let column = 0; column < columns; ++column) {
        headings.cells[column].textContent = cell(-1, column);
      }
    }
    applyTexts();

    function announce(words) {
      if (!words) return;
      announcer.textContent = words;
      status.textContent = words;
    }

    // The plot is first drawn after the page's first frame, or when the dialog opens before.
    let plotDrawn = false;
    function redrawPlot() {
      plotDrawn = true;
      const pointer = core.ccall('gs_series_plot_rgba', 'number', ['string'], [separator]);
      plotImage.data.set(core.HEAPU8.subarray(pointer, pointer + plotImage.data.length));
      plot.putImageData(plotImage, 0, 0);
      byId('SeriesPlotText').textContent =
          text('gs_series_plot_description', ['string'], [separator]);
    }

    function makeRow(index) {
      const tr = document.createElement('tr');
      tr.tabIndex = -1;
      for (let column = 0; column < columns; ++column) {
        const td = document.createElement('td');
        td.textContent = cell(index, column);
        tr.appendChild(td);
      }
      return tr;
    }
    followColumns();

    // After a deletion the numbers below move up one.
    function renumberFrom(index) {
      for (let row = index; row < body.rows.length; ++row) {
        body.rows[row].cells[0].textContent = String(row + 1);
      }
    }

    function currentRow() {
      const row = document.activeElement;
      return row instanceof HTMLTableRowElement && row.parentElement === body ? row.sectionRowIndex
                                                                              : -1;
    }

    function focusRow(index) {
      if (body.rows.length === 0) {
        byId('SeriesTableBox').focus();
        return;
      }
      body.rows[Math.max(0, Math.min(index, body.rows.length - 1))].focus();
    }

    function record() {
      const before = core._gs_series_size();
      const words = text('gs_series_record', ['number', 'number', 'string'],
                         [sliders.angle.position, sliders.energy.position, separator]);
      if (core._gs_series_size() === before) {
        // Refused while predict first hides the answer (the core says why).
        announce(words);
        if (gammastreu.predict) gammastreu.predict.recordRefused();
        return;
      }
      followColumns();
      body.appendChild(makeRow(body.rows.length));
      redrawPlot();
      announce(words);
    }

    function remove(index) {
      if (index < 0) return;
      const words = text('gs_series_remove', ['number'], [index]);
      if (!words) return;
      body.deleteRow(index);
      renumberFrom(index);
      redrawPlot();
      announce(words);
      focusRow(index);
    }

    let returnFocus = null;
    function show() {
      if (dialog.hidden) returnFocus = document.activeElement;
      if (!plotDrawn) redrawPlot();
      dialog.hidden = false;
      focusRow(0);
    }
    function hide() {
      dialog.hidden = true;
      byId('ClearQuestion').hidden = true;
      if (returnFocus !== null && document.contains(returnFocus)) returnFocus.focus();
      returnFocus = null;
    }

    function askToClear() {
      if (body.rows.length === 0) return;
      byId('ClearQuestionText').textContent =
          TP('Delete the %1 measurement?', 'Delete all %1 measurements?', body.rows.length);
      byId('ClearQuestion').hidden = false;
      byId('ClearNo').focus();
    }
    byId('ClearYes').addEventListener('click', () => {
      byId('ClearQuestion').hidden = true;
      const words = text('gs_series_clear', [], []);
      body.replaceChildren();
      followColumns();
      redrawPlot();
      announce(words);
      focusRow(0);
    });
    byId('ClearNo').addEventListener('click', () => {
      byId('ClearQuestion').hidden = true;
      byId('ClearAll').focus();
    });

    // The only file the program writes, and only where the user's browser saves it.
    function saveCsv() {
      try {
        // The text's byte-order mark does not survive the decoding into a JavaScript
        // string, so the file gets it here.
        const csv = text('gs_series_csv', ['number'], [german ? 1 : 0]).replace(/^\uFEFF/, '');
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob(['\uFEFF' + csv],
                                                 { type: 'text/csv;charset=utf-8' }));
        link.download = TC('file name', 'measurement-series.csv');
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        announce(T('Measurement series saved: %1').replace('%1', link.download));
      } catch (error) {
        announce(T('The file \u201C%1\u201D could not be saved. The measurement series is kept; ' +
                   'please choose another place.')
          .replace('%1', TC('file name', 'measurement-series.csv')));
      }
    }

    function copy() {
      const rows = body.rows.length;
      const tsv = text('gs_series_tab_separated', [], []);
      const done = () => announce(TP('Measurement series with %1 row copied.',
                                     'Measurement series with %1 rows copied.', rows));
      const failed = () => announce(T('The measurement series could not be put on the ' +
                                      'clipboard.'));
      if (!navigator.clipboard) {
        failed();
        return Promise.resolve();
      }
      return navigator.clipboard.writeText(tsv).then(done, failed);
    }

    byId('RemoveRow').addEventListener('click', () => remove(currentRow() >= 0 ? currentRow()
                                                                              : lastRow));
    byId('ClearAll').addEventListener('click', askToClear);
    byId('SaveCsv').addEventListener('click', saveCsv);
    byId('CopySeries').addEventListener('click', copy);
    byId('CloseSeries').addEventListener('click', hide);

    // The row last focused, for "Zeile löschen", which takes the focus itself.
    let lastRow = -1;
    body.addEventListener('focusin', () => { lastRow = currentRow(); });
    byId('SeriesTableBox').tabIndex = 0;

    dialog.addEventListener('keydown', (event) => {
      const row = currentRow();
      if (event.key === 'Escape') {
        if (!byId('ClearQuestion').hidden) byId('ClearNo').click();
        else hide();
      } else if (event.key === 'Tab') {
        // Round the dialog's controls: the table (its current row), then the buttons.
        const tableStop = body.rows.length === 0
          ? byId('SeriesTableBox')
          : body.rows[row >= 0 ? row : Math.min(Math.max(0, lastRow), body.rows.length - 1)];
        const stops = [tableStop]
          .concat(Array.from(dialog.querySelectorAll('button'))
            .filter((button) => button.getClientRects().length > 0));
        const here = stops.indexOf(document.activeElement);
        const step = event.shiftKey ? -1 : 1;
        stops[(Math.max(here, 0) + step + stops.length) % stops.length].focus();
      } else if (row >= 0 && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
        focusRow(row + (event.key === 'ArrowDown' ? 1 : -1));
      } else if (row >= 0 && (event.key === 'Home' || event.key === 'End')) {
        focusRow(event.key === 'Home' ? 0 : body.rows.length - 1);
      } else if (row >= 0 && event.key === 'Delete') {
        remove(row);
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    });

    // F9 records, Shift+F9 opens the table; anywhere in the page, with the dialog open too.
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'F9' || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      if (event.shiftKey) show();
      else record();
    });

    gammastreu.contextMenu.add({
      get label() { return T('Record measurement'); }, shortcut: 'F9', action: record,
    });
    gammastreu.contextMenu.add({
      get label() { return T('Show measurement series'); },
      get shortcut() { return TC('keys', 'Shift+F9'); },
      ariaShortcut: 'Shift+F9', action: show,
    });
    gammastreu.afterFirstFrame(() => {
      if (!plotDrawn) redrawPlot();
    });
    GammastreuLanguage.onChange(() => {
      applyTexts();
      redrawPlot();
    });
    gammastreu.series = { record, remove, show, hide, copy, saveCsv, announcer, followColumns };
  }

  // Its context menu entries come first: it installs first of the features that wait for
  // `ready`, and before anything that waits for `ready` after them.
  const gammastreu = window.gammastreu;
  gammastreu.ready.then(install);
})();
