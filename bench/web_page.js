// The web edition's speed in the system's headless Chromium: the time from opening the
// file to the first computed frame, one slider step (model, views and canvases updated,
// through the slider's own key handler), a move of a mouse drag on each slider (every
// position it passes computed, the views drawn once) and a language switch (German to English and back,
// through the switch the context menu's "Sprache / Language" entries call), as medians and
// 95th percentiles or worst cases, each beside the page's budget for that configuration
// where it has one.
//
// Usage: NODE_PATH=tests/web/node_modules node bench/web_page.js [--device-pixel-ratio R]
//        [--fit WIDTHxHEIGHT] [--phone] [--cpu-slowdown N] [--profile PREFIX]
//        [--colour-profile standard|projektor] [--browser-languages LIST]
//        [--against OTHER_PAGE] [build-web/gammastreu.html]
// (scripts/test installs puppeteer-core there; scripts/build-web builds the page.) The ratio
// (1 unless given) is the browser screen's: the views are drawn at it, R x R times the pixels.
// The page opens 1:1 ("?massstab=1"); with --fit it opens fitted to a browser window of that
// size in CSS pixels, the views drawn at the fit times R. With --phone it opens as on a phone
// held upright (390 x 844 CSS pixels, ratio 3, touch): the one-column layout, each view drawn
// at its own scale; it also times the first frame of the fitted window at the same size
// ("?layout=fenster") and the switch between the layouts on a phone turned and a tablet turned.
// --colour-profile opens the page in that colour profile ("?profil="); either way the switch
// to the other profile and back is timed as well.
// --against opens another build of the page (an older one, say) in turn with this one, as
// often, and gives the ratio of the two first frames' medians: the machine's drift in those
// minutes reaches both alike.
// --cpu-slowdown N has Chromium run the page N times slower, standing in for a slow school
// laptop. --profile writes Chromium's CPU profiles of one opening and of the steps to
// PREFIX-startup.cpuprofile and PREFIX-steps.cpuprofile, with --phone also of the switches to
// PREFIX-switch-N.cpuprofile (for the browser's performance panel),
// and prints the functions that took the most time; a page built with emscripten's
// --profiling-funcs shows the core's function names. The browser's preferred languages
// (navigator.languages, which the page follows) are a German browser's, "de-DE,de", unless
// --browser-languages gives others, such as "en-US,en" for the page in English.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const args = process.argv.slice(2);
// A number option taken out of the arguments: its value, 1 without it; a value outside
// min..max stops the script with a note.
function numberOption(name, min, max) {
  const at = args.indexOf(name);
  const value = at >= 0 ? Number(args.splice(at, 2)[1]) : 1;
  if (!(value >= min && value <= max)) {
    console.error(`${name} takes a number from ${min} to ${max}`);
    process.exit(2);
  }
  return value;
}
const ratio = numberOption('--device-pixel-ratio', 0.5, 4);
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
const slowdown = numberOption('--cpu-slowdown', 1, 20);
const profileAt = args.indexOf('--profile');
const profilePrefix = profileAt >= 0 ? args.splice(profileAt, 2)[1] : null;
if (profileAt >= 0 && !profilePrefix) {
  console.error('--profile takes a file name prefix');
  process.exit(2);
}
const colourAt = args.indexOf('--colour-profile');
const colourProfile = colourAt >= 0 ? args.splice(colourAt, 2)[1] : 'standard';
if (!['standard', 'projektor'].includes(colourProfile)) {
  console.error('--colour-profile takes standard or projektor');
  process.exit(2);
}
const languagesAt = args.indexOf('--browser-languages');
const browserLanguages = languagesAt >= 0 ? args.splice(languagesAt, 2)[1] : 'de-DE,de';
if (!/^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*(,[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*)*$/.test(browserLanguages || '')) {
  console.error('--browser-languages takes language tags separated by commas, such as en-US,en');
  process.exit(2);
}
const againstAt = args.indexOf('--against');
const againstPage = againstAt >= 0 ? args.splice(againstAt, 2)[1] : null;
if (againstAt >= 0 && !(againstPage && fs.existsSync(againstPage))) {
  console.error('--against takes the file of another page');
  process.exit(2);
}
const windowSize = phone ? { width: PHONE.width, height: PHONE.height }
  : fitTo ? { width: Number(fitTo[1]), height: Number(fitTo[2]) } : { width: 1100, height: 760 };
const deviceRatio = phone ? PHONE.deviceScaleFactor : ratio;
const query = (fitTo || phone ? '?' : '?massstab=1&') + `profil=${colourProfile}`;
const page = path.resolve(args[0] || 'build-web/gammastreu.html');
if (phone && fitTo) {
  console.error('--phone and --fit exclude each other');
  process.exit(2);
}
const LOADS = 15;
const STEPS = 400;
const LANGUAGE_SWITCHES = 20;

const percentile = (values, fraction) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))];
};
const median = (values) => percentile(values, 0.5);

// The page's budgets on this machine, by configuration: first frame and median step in ms,
// and with a CPU four times slower the 95th percentile of a step at 4K.
const fitName = phone ? 'phone' : fitTo ? `${windowSize.width}x${windowSize.height}` : '1:1';
const budgets = {
  pageKiB: 700,
  firstFrame: slowdown === 1 ? { '1:1': 150, '3840x2160': 250 }[fitName] : undefined,
  step: slowdown === 1 && (phone || ratio === 1 || (ratio === 2 && fitName === '1920x1080'))
    ? { '1:1': 0.5, '3840x2160': 2, '1920x1080': ratio === 2 ? 2 : undefined, phone: 3 }[fitName]
    : undefined,
  firstFrameRatio: slowdown === 1 && ['1:1', '3840x2160'].includes(fitName) ? 0.5 : undefined,
  stepP95: slowdown === 4 && ratio === 1 && fitName === '3840x2160' ? 12 : undefined,
  languageSwitch: slowdown === 1 ? 100 : undefined,
};
const against = (value, budget) =>
  budget === undefined ? '' : ` (budget ${budget}: ${value <= budget ? 'met' : 'NOT met'})`;

// The functions with the most samples of a CPU profile, by their own time.
function topFunctions(profile, count) {
  const selfTime = new Map();
  const deltas = profile.timeDeltas;
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  profile.samples.forEach((id, i) => {
    const frame = byId.get(id).callFrame;
    const name = `${frame.functionName || '(anonymous)'} ${frame.url ? path.basename(frame.url).slice(0, 30) : ''}`;
    selfTime.set(name, (selfTime.get(name) || 0) + (deltas[i + 1] || 0) / 1000);
  });
  const total = [...selfTime.values()].reduce((a, b) => a + b, 0);
  return [...selfTime.entries()].sort((a, b) => b[1] - a[1]).slice(0, count)
    .map(([name, ms]) => `  ${ms.toFixed(1).padStart(8)} ms ${(100 * ms / total).toFixed(1).padStart(5)} %  ${name}`)
    .join('\n');
}

async function profiled(cdp, name, work) {
  if (!profilePrefix) return work();
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  const result = await work();
  const { profile } = await cdp.send('Profiler.stop');
  const file = `${profilePrefix}-${name}.cpuprofile`;
  fs.writeFileSync(file, JSON.stringify(profile));
  console.log(`${name} profile in ${file}, most time in:\n${topFunctions(profile, 25)}`);
  return result;
}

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

async function timeSwitches(tab, cdp) {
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
    const profileName = `switch-${Object.keys(result).length + 1}`;
    await profiled(cdp, profileName, async () => {
      for (let i = 0; i < TURNS; ++i) {
        for (const size of [to, from]) {
          await tab.setViewport(size);
          await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        }
      }
    });
    result[name] = await tab.evaluate(() => window.gammastreuSwitchTimes);
  }
  await tab.setViewport(PHONE);
  return result;
}

// A drag of each slider's thumb with the mouse, as the browser delivers it: one move a frame,
// DRAG_MOVE_PX CSS pixels each (a brisk drag, about 1000 px a second), back and forth. Each
// move is timed from the first pointermove listener (capturing, on the window) to the last
// (bubbling, on the window), around the slider's own handler, which passes every position
// between.
const DRAG_MOVE_PX = 16;
const DRAG_MOVES = 8;
const DRAG_ROUNDS = 5;
async function timeDrags(tab) {
  await tab.evaluate(() => {
    window.gammastreuMoves = [];
    window.addEventListener('pointermove', () => { window.gammastreuMoveStart = performance.now(); }, true);
    window.addEventListener('pointermove', () => {
      window.gammastreuMoves.push(performance.now() - window.gammastreuMoveStart);
    });
  });
  const result = {};
  for (const [name, id, key] of [['energy', 'ScrollBar2', 'energy'], ['angle', 'ScrollBar1', 'angle'],
                                  ['zoom', 'ScrollBar3', 'zoom']]) {
    // From the middle of the range, so that no move runs into an end.
    const grip = await tab.evaluate((sliderId, sliderKey) => {
      const slider = window.gammastreu.sliders[sliderKey];
      slider.set(Math.round((slider.min + slider.max) / 2));
      const box = document.querySelector(`#${sliderId} .thumb`).getBoundingClientRect();
      window.gammastreuMoves = [];
      return { x: box.left + box.width / 2, y: box.top + box.height / 2, position: slider.position,
               vertical: slider.vertical };
    }, id, key);
    const { vertical } = grip;
    let positions = 0;
    let last = grip.position;
    await tab.mouse.move(grip.x, grip.y);
    await tab.mouse.down();
    await tab.evaluate(() => { window.gammastreuMoves = []; });
    for (let round = 0; round < DRAG_ROUNDS; ++round) {
      for (const direction of [1, -1]) {
        for (let move = 1; move <= DRAG_MOVES; ++move) {
          const along = (direction > 0 ? move : DRAG_MOVES - move) * DRAG_MOVE_PX;
          await tab.mouse.move(grip.x + (vertical ? 0 : along), grip.y + (vertical ? along : 0));
          const now = await tab.evaluate((sliderKey) => window.gammastreu.sliders[sliderKey].position, key);
          positions += Math.abs(now - last);
          last = now;
        }
      }
    }
    await tab.mouse.up();
    result[name] = { times: await tab.evaluate(() => window.gammastreuMoves.splice(0)), positions };
  }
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
    const cdp = await tab.createCDPSession();
    if (slowdown !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await cdp.send('Emulation.setUserAgentOverride',
                   { userAgent: await browser.userAgent(), acceptLanguage: browserLanguages });
    const open = async (address, file = page) => {
      await tab.goto(pathToFileURL(file).href + address);
      return tab.evaluate(async () => {
        await window.gammastreu.ready;
        while (window.gammastreu.firstFrameAt === undefined) {
          await new Promise((resolve) => requestAnimationFrame(resolve));
        }
        return window.gammastreu.firstFrameAt;
      });
    };
    const firstFrameOf = async (address) => {
      const times = [];
      for (let i = 0; i < LOADS; ++i) times.push(await open(address));
      return times;
    };
    const fittedFirstFrames = phone ? await firstFrameOf('?layout=fenster') : null;
    const switches = phone ? await timeSwitches(tab, cdp) : null;
    const againstFrames = [];
    const firstFrames = againstPage ? [] : await firstFrameOf(query);
    for (let i = 0; againstPage && i < LOADS; ++i) {
      firstFrames.push(await open(query));
      againstFrames.push(await open(query, againstPage));
    }
    await profiled(cdp, 'startup', () => open(query));

    // Each step is one key press on the slider, timed around its synchronous handler:
    // back and forth, so every step changes the position.
    const steps = await profiled(cdp, 'steps', () => tab.evaluate((count) => {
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
    }, STEPS));

    const drags = await timeDrags(tab);

    // Switches of the colour profile, to the other and back in turn: the core draws the pictures and views
    // again and the page copies them to the canvases.
    const profileSwitches = await tab.evaluate((start) => {
      const times = [];
      for (let i = 0; i < 20; ++i) {
        const begin = performance.now();
        window.gammastreu.settings.switchTo((i % 2 === 0) === (start === 'standard') ? 'projektor' : 'standard');
        times.push(performance.now() - begin);
      }
      return times;
    }, colourProfile);

    // The language the page opened in, before the switches below change it.
    const language = await tab.evaluate(() => document.documentElement.lang);
    // Each switch is timed from the call to the end of the layout it leaves (forced), the
    // canvases, texts and spoken texts all redrawn; a frame passes between two switches.
    const languageSwitches = await tab.evaluate(async (count) => {
      if (typeof GammastreuLanguage === 'undefined') return null;  // a page in German only
      const codes = GammastreuLanguage.languages().map((language) => language.code);
      if (!codes.includes('de') || !codes.includes('en')) return null;
      const times = { 'de to en': [], 'en to de': [] };
      GammastreuLanguage.switchTo('de');
      for (let i = 0; i < count; ++i) {
        for (const [name, code] of [['de to en', 'en'], ['en to de', 'de']]) {
          await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
          const start = performance.now();
          GammastreuLanguage.switchTo(code);
          document.body.getBoundingClientRect();
          times[name].push(performance.now() - start);
        }
      }
      return times;
    }, LANGUAGE_SWITCHES);

    const size = fs.statSync(page).size;
    const scale = await tab.evaluate(
      () => (typeof PageFit === 'undefined' ? window.devicePixelRatio : PageFit.scale()));
    const kiB = size / 1024;
    console.log(`page: ${page} (${kiB.toFixed(0)} KiB${against(Math.round(kiB), budgets.pageKiB)}), ` +
                `device pixel ratio ${deviceRatio}, ` +
                (fitTo ? `fitted to ${windowSize.width}x${windowSize.height}, ` : '') +
                (phone ? 'on a phone, ' : '') + `views drawn at ${scale}, ` +
                `browser languages ${browserLanguages}, page in ${language}` +
                (slowdown !== 1 ? `, CPU ${slowdown} times slower` : ''));
    if (phone) {
      const scales = await tab.evaluate(() => [0, 1, 2].map((view) => window.gammastreu.core._gs_view_scale(view)));
      console.log(`phone ${PHONE.width}x${PHONE.height} ratio ${PHONE.deviceScaleFactor}: layout ` +
                  `${await tab.evaluate(() => PageLayout.current())}, views drawn at ` +
                  scales.map((scale) => scale.toFixed(3)).join(', ') + ' (diagram, spectrum, setup)');
      console.log(`first frame of the fitted window at the same size: median ` +
                  `${median(fittedFirstFrames).toFixed(1)} ms over ${LOADS} loads`);
      for (const [name, times] of Object.entries(switches)) {
        // The first switch goes to a size the page has not shown before; the later ones
        // return to sizes it has.
        console.log(`${name}: median ${median(times).toFixed(1)} ms, worst ${Math.max(...times).toFixed(1)} ms over ${times.length}, ` +
                    `the first ${times[0].toFixed(1)} ms${against(median(times), slowdown === 1 ? 50 : undefined)}`);
      }
    }
    const firstFrame = median(firstFrames);
    console.log(`first frame after opening: median ${firstFrame.toFixed(1)} ms over ${LOADS} loads` +
                against(firstFrame, budgets.firstFrame));
    if (againstPage) {
      const ratio = firstFrame / median(againstFrames);
      console.log(`first frame of ${againstPage}, opened in turn: median ` +
                  `${median(againstFrames).toFixed(1)} ms; this page's takes ${ratio.toFixed(2)} of it` +
                  against(ratio, budgets.firstFrameRatio));
    }
    console.log(`colour profile ${colourProfile}; one switch (to the other, back, ...): median ` +
                `${median(profileSwitches).toFixed(1)} ms${against(median(profileSwitches), 100)}, ` +
                `worst ${Math.max(...profileSwitches).toFixed(1)} ms over ${profileSwitches.length}`);
    for (const [slider, times] of Object.entries(steps)) {
      const middle = median(times);
      const p95 = percentile(times, 0.95);
      console.log(`${slider} slider step: median ${middle.toFixed(2)} ms${against(middle, budgets.step)}, ` +
                  `95th percentile ${p95.toFixed(2)} ms${against(p95, budgets.stepP95)} over ${STEPS} steps`);
    }
    for (const [slider, { times, positions }] of Object.entries(drags)) {
      const p95 = percentile(times, 0.95);
      console.log(`${slider} slider dragged ${DRAG_MOVE_PX} CSS px a move (${(positions / times.length).toFixed(1)} ` +
                  `positions a move): median ${median(times).toFixed(2)} ms, 95th percentile ` +
                  `${p95.toFixed(2)} ms${against(p95, budgets.stepP95)} over ${times.length} moves`);
    }
    if (languageSwitches === null) {
      console.log('language switch: the page has not both German and English');
    } else {
      for (const [name, times] of Object.entries(languageSwitches)) {
        const worst = Math.max(...times);
        console.log(`language switch ${name}: median ${median(times).toFixed(1)} ms, ` +
                    `worst ${worst.toFixed(1)} ms${against(worst, budgets.languageSwitch)} ` +
                    `over ${times.length} switches`);
      }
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
