// "Bild speichern…" and "Bild kopieren": the view under the pointer (or the focused view)
// as a PNG, drawn afresh by the core at 1×, 2× or 300 dpi rather than taken from the screen,
// as a download or through the Clipboard API. The whole window as a picture is the desktop
// edition's: here the menu opened elsewhere says so.
'use strict';

const GammastreuPictures = (function () {
  // The texts in the chosen language; T and TC are also xgettext's keywords.
  const T = (english) => GammastreuLanguage.text(english);
  const TC = (context, english) => GammastreuLanguage.text(english, context);
  // The views in the core's numbering, their canvases and the words of the file names (the
  // desktop's, from the same catalog).
  const VIEWS = [
    { id: 'PaintBox1', core: 0, word: () => TC('file name', 'momentum-diagram') },
    { id: 'PaintBox3', core: 1, word: () => TC('file name', 'spectrum') },
    { id: 'PaintBox2', core: 2, word: () => TC('file name', 'setup') },
  ];
  const SCALES = [{ label: '1×', scale: 1 }, { label: '2×', scale: 2 },
                  { label: '300 dpi', scale: 3.125 }];

  // The view where the menu was last asked for: the element under the pointer or, from the
  // keyboard, the focused one.
  let lastView = null;
  document.addEventListener('contextmenu', (event) => {
    const element = event.target instanceof Element ? event.target : null;
    lastView = VIEWS.find((view) => element && element.closest('#' + view.id)) || null;
  }, true);

  // The PNG of the view at the scale, encoded by the browser from the core's pixels.
  function pictureBlob(core, sliders, view, scale) {
    const pointer = core._gs_picture_rgba(view.core, sliders.angle.position,
                                          sliders.energy.position, sliders.zoom.position, scale);
    const width = core._gs_picture_width();
    const height = core._gs_picture_height();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const image = new ImageData(width, height);
    image.data.set(core.HEAPU8.subarray(pointer, pointer + width * height * 4));
    canvas.getContext('2d').putImageData(image, 0, 0);
    return new Promise((resolve, reject) => canvas.toBlob(
      (blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png'));
  }

  // "gammastreu-spektrum-90grad-661,7keV.png", from the positions as a link writes them.
  function fileName(core, sliders, view) {
    const query = new URLSearchParams(core.UTF8ToString(core._gs_address_query(
      sliders.angle.position, sliders.energy.position, sliders.zoom.position)));
    return TC('file name', 'gammastreu-%1-%2deg-%3keV.png').replace('%1', view.word())
      .replace('%2', query.get('winkel')).replace('%3', query.get('energie'));
  }

  async function savePicture(core, sliders, view, scale) {
    const blob = await pictureBlob(core, sliders, view, scale);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = fileName(core, sliders, view);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    return link.download;
  }

  async function copyPicture(core, sliders, view, scale) {
    try {
      await navigator.clipboard.write([new ClipboardItem({
        'image/png': pictureBlob(core, sliders, view, scale) })]);
      GammastreuLinks.showNote(T('Picture copied.'), 'status', 'picture');
      return true;
    } catch (error) {
      GammastreuLinks.showNote(T('The browser does not allow copying pictures. ' +
                                 '\u201CSave picture…\u201D stores it as a file.'), 'alert', 'picture');
      return false;
    }
  }

  // The scale choice: a small dialog with one button per scale, the first one focused;
  // Escape or "Abbrechen" closes it.
  function chooseScale(title, returnFocus, then) {
    const dialog = document.createElement('div');
    dialog.id = 'PictureScale';
    dialog.className = 'context-menu';
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-label', title);
    const heading = document.createElement('p');
    // TRANSLATORS: the heading of the picture's size choice; %1 "Save picture" or "Copy picture".
    heading.textContent = T('%1 – size:').replace('%1', title);
    dialog.appendChild(heading);
    const close = () => {
      dialog.remove();
      if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
    };
    const button = (label, action) => {
      const element = document.createElement('button');
      element.type = 'button';
      element.className = 'context-menu-item';
      element.textContent = label;
      element.addEventListener('click', () => { close(); action(); });
      dialog.appendChild(element);
      return element;
    };
    for (const choice of SCALES) button(choice.label, () => then(choice.scale));
    button(T('Cancel'), () => {});
    // The arrows and Tab move between the buttons and stay in the dialog.
    dialog.addEventListener('keydown', (event) => {
      const all = Array.from(dialog.querySelectorAll('button'));
      const here = all.indexOf(document.activeElement);
      const back = event.key === 'ArrowUp' || (event.key === 'Tab' && event.shiftKey);
      if (event.key === 'Escape') {
        event.preventDefault();
        close();
      } else if (back || event.key === 'ArrowDown' || event.key === 'Tab') {
        // Not on to the page's own Tab order, which would leave the dialog.
        event.preventDefault();
        event.stopPropagation();
        all[(here + (back ? all.length - 1 : 1)) % all.length].focus();
      }
    });
    dialog.style.position = 'fixed';
    dialog.style.left = '40px';
    dialog.style.top = '40px';
    document.body.appendChild(dialog);
    dialog.querySelector('button').focus();
  }

  function onView(action) {
    if (lastView === null) {
      GammastreuLinks.showNote(T('Here every view has its picture: open the context menu over ' +
                                 'the view. The whole window as a picture is offered by the ' +
                                 'desktop program.'), 'status', 'picture');
      return;
    }
    action(lastView);
  }

  // The info picture: the stored JPEG where the core says that is what the German window
  // shows (at 1x), otherwise drawn by the core in the page's language at the scale the
  // picture covers on the screen, so that its text is sharp at every fit and zoom.
  const INFO_WIDTH = 768;
  let infoShown = null;
  function infoScale(image) {
    if (!PageFit.column()) return PageFit.scale();
    const width = image.getBoundingClientRect().width * DeviceScale.current();
    return width > 0 ? Math.round((width / INFO_WIDTH) * 1e6) / 1e6 : PageFit.scale();
  }
  function showInfo(core) {
    // The stored picture's bytes stand at the end of the page; before they are read, the
    // picture follows once they are.
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', () => showInfo(core), { once: true });
      return;
    }
    const image = document.getElementById('Image4');
    const scale = infoScale(image);
    const key = `${core.UTF8ToString(core._gs_language())} ${scale}`;
    if (key === infoShown) return;
    infoShown = key;
    if (core._gs_info_stored(scale)) {
      image.src = document.getElementById('InfoPictureData').textContent;
      return;
    }
    const pointer = core._gs_info_rgba(scale);
    const canvas = document.createElement('canvas');
    canvas.width = core._gs_picture_width();
    canvas.height = core._gs_picture_height();
    const pixels = new ImageData(canvas.width, canvas.height);
    pixels.data.set(core.HEAPU8.subarray(pointer, pointer + canvas.width * canvas.height * 4));
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    image.src = canvas.toDataURL('image/png');
  }

  window.gammastreu.ready.then((gammastreu) => {
    const { core, sliders } = gammastreu;
    gammastreu.pictureBlob = (id, scale) =>
      pictureBlob(core, sliders, VIEWS.find((view) => view.id === id), scale);
    gammastreu.savePicture = (id, scale) =>
      savePicture(core, sliders, VIEWS.find((view) => view.id === id), scale);
    gammastreu.copyPicture = (id, scale) =>
      copyPicture(core, sliders, VIEWS.find((view) => view.id === id), scale);
    gammastreu.contextMenu.add({
      get label() { return T('Save picture…'); },
      action: () => onView((view) => chooseScale(T('Save picture'), document.activeElement,
                                                 (scale) => savePicture(core, sliders, view, scale))),
    });
    gammastreu.contextMenu.add({
      get label() { return T('Copy picture'); },
      action: () => onView((view) => chooseScale(T('Copy picture'), document.activeElement,
                                                 (scale) => copyPicture(core, sliders, view, scale))),
    });
  });

  return { pictureBlob, fileName, showInfo };
})();
