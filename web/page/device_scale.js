// The page's scale: the views are drawn by the core at the device pixel ratio (the screen's
// scale times the browser's zoom), each canvas's backing store that many device pixels per
// CSS pixel, its CSS size the layout size, so the browser shows it 1:1.
'use strict';

const DeviceScale = {
  // The ratio the views are drawn at; the core keeps it within the range it draws.
  current() {
    const ratio = window.devicePixelRatio;
    if (!Number.isFinite(ratio) || ratio <= 0) return 1;
    // Browsers hand zoom ratios through single precision (110 % reads 1.100000023841858);
    // six decimals give back the ratio meant, the same double the desktop draws at.
    return Math.round(ratio * 1e6) / 1e6;
  },

  // Calls onChange whenever the ratio changes (browser zoom, a move to another monitor).
  // A resolution query matches only the ratio it names, so it is made anew after each change.
  // A zoom also resizes the CSS viewport, and some browsers (and Chromium's emulation of a
  // screen) change the ratio without telling the query, so a resize looks at the ratio too.
  watch(onChange) {
    let query = null;
    let last = DeviceScale.current();
    const arm = () => {
      if (query) query.removeEventListener('change', changed);
      query = window.matchMedia(`(resolution: ${last}dppx)`);
      query.addEventListener('change', changed);
    };
    const changed = () => {
      const ratio = DeviceScale.current();
      if (ratio === last) return;
      last = ratio;
      arm();
      onChange(ratio);
    };
    arm();
    window.addEventListener('resize', changed);
    return () => {
      query.removeEventListener('change', changed);
      window.removeEventListener('resize', changed);
    };
  },
};
