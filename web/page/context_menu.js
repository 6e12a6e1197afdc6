// The window's context menu: a right click anywhere on the window but in a text field
// (which keeps the browser's editing menu), a long press on a touch screen, or the menu key
// and Shift+F10. Features add their entries through gammastreu.contextMenu.add, in the
// order the menu shows them; the keys work like a desktop menu's (arrows, Home, End,
// Enter, Escape).
'use strict';

(function () {
  // The texts in the chosen language; T is also xgettext's keyword.
  const T = (english) => GammastreuLanguage.text(english);
  const entries = [];
  let menu = null;
  let returnFocus = null;

  function close() {
    if (menu === null) return;
    menu.remove();
    menu = null;
    if (returnFocus !== null && document.contains(returnFocus)) returnFocus.focus();
    returnFocus = null;
  }

  function items() {
    return menu === null ? [] : Array.from(menu.querySelectorAll('[role="menuitem"]'));
  }

  function open(x, y) {
    close();
    returnFocus = document.activeElement;
    menu = document.createElement('div');
    menu.id = 'ContextMenu';
    menu.className = 'context-menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', T('Context menu'));
    for (const entry of entries) {
      const item = document.createElement('button');
      item.type = 'button';
      item.tabIndex = -1;
      item.setAttribute('role', 'menuitem');
      item.className = 'context-menu-item';
      const label = document.createElement('span');
      label.textContent = entry.label;
      item.appendChild(label);
      if (entry.shortcut) {
        const keys = document.createElement('kbd');
        keys.textContent = entry.shortcut;
        item.appendChild(keys);
        item.setAttribute('aria-keyshortcuts', entry.ariaShortcut || entry.shortcut);
      }
      item.addEventListener('click', () => {
        close();
        entry.action();
      });
      menu.appendChild(item);
    }
    menu.addEventListener('keydown', (event) => {
      const all = items();
      const here = all.indexOf(document.activeElement);
      const moves = { ArrowDown: here + 1, ArrowUp: here - 1, Home: 0, End: all.length - 1 };
      if (event.key in moves) {
        all[(moves[event.key] + all.length) % all.length].focus();
      } else if (event.key === 'Escape' || event.key === 'Tab') {
        close();
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    });
    document.body.appendChild(menu);
    // Inside the page, where the pointer was.
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + window.scrollX + 'px';
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + window.scrollY + 'px';
    if (items().length > 0) items()[0].focus();
  }

  function wantsOwnMenu(target) {
    return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement;
  }

  function install() {
    const form = document.getElementById('Form1');
    if (form === null) return;
    form.addEventListener('contextmenu', (event) => {
      if (wantsOwnMenu(event.target)) return;
      event.preventDefault();
      // The menu key gives no pointer place: the menu opens at the focused control.
      let x = event.clientX;
      let y = event.clientY;
      if (x === 0 && y === 0 && event.target instanceof Element) {
        const box = event.target.getBoundingClientRect();
        x = box.left;
        y = box.bottom;
      }
      open(x, y);
    });
    // A long press on a touch screen, where the browser sends no context menu of its own;
    // not on a slider, where a finger held on an arrow or the track repeats its step.
    let press = null;
    form.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch' || wantsOwnMenu(event.target)) return;
      if (event.target instanceof Element && event.target.closest('.scrollbar')) return;
      const { clientX, clientY } = event;
      press = setTimeout(() => {
        press = null;
        open(clientX, clientY);
      }, 600);
    });
    for (const type of ['pointerup', 'pointercancel', 'pointermove']) {
      form.addEventListener(type, () => {
        clearTimeout(press);
        press = null;
      });
    }
    document.addEventListener('pointerdown', (event) => {
      if (menu !== null && !menu.contains(event.target)) close();
    }, true);
    window.addEventListener('blur', close);
  }

  window.gammastreu.contextMenu = {
    // entry: { label, shortcut (as shown), ariaShortcut (as aria-keyshortcuts), action }
    add(entry) { entries.push(entry); },
    open,
    close,
    isOpen() { return menu !== null; },
  };
  window.gammastreu.ready.then(install);
})();
