// The web edition's speed in the system's headless Chromium: the time from opening the
// file to the first computed frame, and one slider step (model, views and canvases
// updated, through the slider's own key handler), as medians.
//
// Usage: NODE_PATH=tests/web/node_modules node bench/web_page.js [--device-pixel-ratio R]
//        [--fit WIDTHxHEIGHT] [--phone] [build-web/gammastreu.html]
// (scripts/test installs puppeteer-core there; scripts/build-web builds the page.) The ratio
// (1 unless given) is the browser screen's: the views are drawn at it, R x R times the pixels.
// The page opens 1:1 ("?massstab=1"); with --fit it opens fitted to a browser window of that
// size in CSS pixels, the views drawn at the fit times R. With --phone it opens as on a phone
// held upright (390 x 844 CSS pixels, ratio 3, touch): the one-column layout, each view drawn
// at its own scale; it also times the first frame of the fitted window at the same size
// ("?layout=fenster") and the switch between the layouts on a phone turned and a tablet turned.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const args = process.argv.slice(2);
const ratioAt = args.indexOf('--device-pixel-ratio');
const ratio = ratioAt >= 0 ? Number(args.splice(ratioAt, 2)[1]) : 1;
if (!(ratio >= 0.5 && ratio <= 4)) {
  console.error('--device-pixel-ratio takes a number from 0.5 to 4');
  process.exit(2);
}
const phoneAt = args.indexOf('--phone');
const phone = phoneAt >= 0;
if (phone) args.splice(phoneAt, 1);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const fitAt = args.indexOf('--fit');
const fitTo = fitAt >= 0 ? /^(\d{3,4})x(\d{3,4})$/.exec(args.splice(fitAt, 2)[1] || '') : null;
if (fitAt >= 0 && !fitTo) {
  console.error('--fit takes a browser window size such as 1920x1080');
  process.exit(2);
}
const windowSize = phone ? { width: PHONE.width, height: PHONE.height }
  : fitTo ? { width: Number(fitTo[1]), height: Number(fitTo[2]) } : { width: 1100, height: 760 };
const deviceRatio = phone ? PHONE.deviceScaleFactor : ratio;
const query = fitTo || phone ? '' : '?massstab=1';
const page = path.resolve(args[0] || 'build-web/gammastreu.html');
if (phone && fitTo) {
  console.error('--phone and --fit exclude each other');
  process.exit(2);
}
const LOADS = 15;
const STEPS = 400;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// The page's own work for a resize that switches its layout or turns the column: from the
// first resize handler (set before the page's own) to the end of the last one, with the
// layout it leaves forced, as medians over a few turns each way.
const SWITCHES = {
  'phone turned (column to column, ratio 3)': [PHONE, { ...PHONE, width: 844, height: 390 }],
  'tablet turned (column to window, ratio 2)': [
    { ...PHONE, width: 768, height: 1024, deviceScaleFactor: 2 },
    { ...PHONE, width: 1024, height: 768, deviceScaleFactor: 2 }],
  'phone at a whiteboard\'s size (column to window, ratio 3)': [PHONE, { ...PHONE, width: 1366, height: 768 }],
};
const TURNS = 8;

async function timeSwitches(tab) {
  await tab.evaluateOnNewDocument(() => {
    window.addEventListener('resize', () => { window.gammastreuResizeStart = performance.now(); });
  });
  const result = {};
  for (const [name, [from, to]] of Object.entries(SWITCHES)) {
    await tab.setViewport(from);
    await tab.goto(pathToFileURL(page).href);
    await tab.evaluate(async () => {
      await window.gammastreu.ready;
      window.gammastreuSwitchTimes = [];
      window.addEventListener('resize', () => {
        document.body.getBoundingClientRect();
        window.gammastreuSwitchTimes.push(performance.now() - window.gammastreuResizeStart);
      });
    });
    for (let i = 0; i < TURNS; ++i) {
      for (const size of [to, from]) {
        await tab.setViewport(size);
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      }
    }
    result[name] = await tab.evaluate(() => window.gammastreuSwitchTimes);
  }
  await tab.setViewport(PHONE);
  return result;
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gammastreu-bench-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.GAMMASTREU_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--force-device-scale-factor=${deviceRatio}`],
    defaultViewport: phone ? PHONE : { ...windowSize, deviceScaleFactor: ratio },
  });
  try {
    const tab = await browser.newPage();
    const firstFrameOf = async (address) => {
      const times = [];
      for (let i = 0; i < LOADS; ++i) {
        await tab.goto(pathToFileURL(page).href + address);
        times.push(await tab.evaluate(async () => {
          await window.gammastreu.ready;
          while (window.gammastreu.firstFrameAt === undefined) {
            await new Promise((resolve) => requestAnimationFrame(resolve));
          }
          return window.gammastreu.firstFrameAt;
        }));
      }
      return times;
    };
    const fittedFirstFrames = phone ? await firstFrameOf('?layout=fenster') : null;
    const switches = phone ? await timeSwitches(tab) : null;
    const firstFrames = await firstFrameOf(query);

    // Each step is one key press on the slider, timed around its synchronous handler:
    // back and forth, so every step changes the position.
    const steps = await tab.evaluate((count) => {
      const time = (id, keys) => {
        const slider = document.getElementById(id);
        const times = [];
        for (let i = 0; i < count; ++i) {
          const event = new KeyboardEvent('keydown', { key: keys[i % 2], bubbles: true, cancelable: true });
          const start = performance.now();
          slider.dispatchEvent(event);
          times.push(performance.now() - start);
        }
        return times;
      };
      return {
        energy: time('ScrollBar2', ['ArrowRight', 'ArrowLeft']),
        angle: time('ScrollBar1', ['ArrowDown', 'ArrowUp']),
        zoom: time('ScrollBar3', ['ArrowRight', 'ArrowLeft']),
      };
    }, STEPS);

    const size = fs.statSync(page).size;
    const scale = await tab.evaluate(
      () => (typeof PageFit === 'undefined' ? window.devicePixelRatio : PageFit.scale()));
    console.log(`page: ${page} (${(size / 1024).toFixed(0)} KiB), device pixel ratio ${deviceRatio}, ` +
                (fitTo ? `fitted to ${windowSize.width}x${windowSize.height}, ` : '') +
                (phone ? 'on a phone, ' : '') + `views drawn at ${scale}`);
    if (phone) {
      const scales = await tab.evaluate(() => [0, 1, 2].map((view) => window.gammastreu.core._gs_view_scale(view)));
      console.log(`phone ${PHONE.width}x${PHONE.height} ratio ${PHONE.deviceScaleFactor}: layout ` +
                  `${await tab.evaluate(() => PageLayout.current())}, views drawn at ` +
                  scales.map((scale) => scale.toFixed(3)).join(', ') + ' (diagram, spectrum, setup)');
      console.log(`first frame of the fitted window at the same size: median ` +
                  `${median(fittedFirstFrames).toFixed(1)} ms over ${LOADS} loads`);
      for (const [name, times] of Object.entries(switches)) {
        console.log(`${name}: median ${median(times).toFixed(1)} ms, worst ${Math.max(...times).toFixed(1)} ms over ${times.length}`);
      }
    }
    console.log(`first frame after opening: median ${median(firstFrames).toFixed(1)} ms over ${LOADS} loads`);
    for (const [slider, times] of Object.entries(steps)) {
      console.log(`${slider} slider step: median ${median(times).toFixed(2)} ms over ${STEPS} steps`);
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
