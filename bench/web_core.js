// The web edition's core on its own under Node.js, without the browser: the core's share of
// a slider step as the page calls it (model, views, RGBA conversion, read-outs and the
// views' descriptions), so that a change in the core can be timed without the noise of
// the canvas and the page's JavaScript. Run it with node's --cpu-prof to see where the
// core's time goes (a core built with emscripten's --profiling-funcs shows the names).
//
// Usage: node bench/web_core.js [--scale S] [--rounds N] [build-web/web/gammastreu_core.js]
// Prints, for each slider, the best of N rounds' medians of 300 steps back and forth.
'use strict';
const path = require('node:path');

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args.splice(at, 2)[1]) : fallback;
};
const scale = option('--scale', 1);
const rounds = option('--rounds', 5);
if (!(scale >= 0.5 && scale <= 4) || !(rounds >= 1)) {
  console.error('--scale takes a number from 0.5 to 4, --rounds a count');
  process.exit(2);
}
const GammastreuCore = require(path.resolve(args[0] || 'build-web/web/gammastreu_core.js'));
const STEPS = 300;

(async () => {
  const core = await GammastreuCore();
  core._gs_start(scale, scale, scale);
  const separator = core._malloc(2);
  core.HEAPU8.set([','.charCodeAt(0), 0], separator);
  let angle = 60;
  let energy = 6617;
  let zoom = 40;
  const paint = (views) => {
    for (const view of views) {
      core._gs_view_rgba(view);
      core._gs_view_converted(view);  // the rectangles the page would put
    }
  };
  const describe = (views) => {
    for (const view of views) core._gs_view_description(view, separator);
  };
  const recalculate = () => {
    core._gs_recalculate(angle, energy, zoom, separator);
    for (const edit of [1, 7, 8, 11, 3, 4, 2]) core._gs_read_out(edit);
  };
  recalculate();
  core._gs_draw_setup(angle);
  paint([0, 1, 2]);
  // What each slider's step redraws and describes on the page.
  const sliders = {
    energy: (i) => {
      energy += i % 2 ? -1 : 1;
      recalculate();
      paint([0, 1]);
      describe([0, 1]);
    },
    angle: (i) => {
      angle += i % 2 ? -1 : 1;
      recalculate();
      core._gs_draw_setup(angle);
      paint([0, 1, 2]);
      describe([0, 1, 2]);
    },
    zoom: (i) => {
      zoom += i % 2 ? -1 : 1;
      recalculate();
      paint([0, 1]);
      describe([0]);
    },
  };
  const best = {};
  for (let round = 0; round < rounds; ++round) {
    for (const [name, step] of Object.entries(sliders)) {
      const times = [];
      for (let i = 0; i < STEPS; ++i) {
        const start = performance.now();
        step(i);
        times.push(performance.now() - start);
      }
      times.sort((a, b) => a - b);
      best[name] = Math.min(best[name] ?? Infinity, times[STEPS >> 1]);
    }
  }
  console.log(`core at scale ${scale}: ` +
              Object.entries(best).map(([name, ms]) => `${name} step ${ms.toFixed(3)} ms`).join(', ') +
              ` (best of ${rounds} medians of ${STEPS} steps)`);
})();
