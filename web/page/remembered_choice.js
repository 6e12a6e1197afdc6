// The choices the page remembers between visits (the language, the colour profile, predict
// first), in localStorage where the browser allows it.
'use strict';

const RememberedChoice = {
  // The stored value, or null where there is none or no storage.
  read(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (error) {
      return null;  // storage switched off, or a file page the browser keeps apart
    }
  },

  keep(key, value) {
    try {
      window.localStorage.setItem(key, value);
    } catch (error) {
      // Not remembered where the browser allows no storage; the choice still holds now.
    }
  },
};
