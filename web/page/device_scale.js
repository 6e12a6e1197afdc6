// The page's scale: the views are drawn by the core at the device pixel ratio (the screen's
// scale times the browser's zoom), each canvas's backing store that many device pixels per
// CSS pixel, its CSS size the layout size, so the browser shows it 1:1.
'use strict';

const DeviceScale = {
  // The ratio the views are drawn at; the core keeps it within the range it draws.
  current() {
    const ratio = window.devicePixelRatio;
    return Number.isFinite(ratio) && ratio > 0 ? ratio : 1;
  },

  // Calls onChange whenever the ratio changes (browser zoom, a move to another monitor).
  // A resolution query matches only the ratio it names, so it is made anew after each change.
  watch(onChange) {
    let query = null;
    const arm = () => {
      query = window.matchMedia(`(resolution: ${DeviceScale.current()}dppx)`);
      query.addEventListener('change', changed, { once: true });
    };
    const changed = () => {
      arm();
      onChange(DeviceScale.current());
    };
    arm();
    return () => query.removeEventListener('change', changed);
  },
};
