// WebKitGTK through WebKitWebDriver and its MiniBrowser, behind the same small interface as
// the puppeteer sessions: a refusing proxy of its own, the browser language from a generated
// locale, the page opened from disk. The browser shows its window on the X display that the
// test runs in (tests/support/with_xvfb.sh, as CMake starts it). The driver is spoken to
// through selenium-webdriver's W3C client, which needs no driver of its own kind: it only
// opens a session at the driver's address.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { Button, Capabilities, Key, Origin, WebDriver } = require('selenium-webdriver');
const { Executor, HttpClient } = require('selenium-webdriver/http');
const { startRefusingProxy } = require('./refusing_proxy');

const DRIVER = process.env.GAMMASTREU_WEBKIT_DRIVER || 'WebKitWebDriver';
const BROWSER = process.env.GAMMASTREU_WEBKIT_BROWSER ||
                '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The WebDriver key values of the keys the tests press, by their DOM names.
const KEYS = {
  Tab: Key.TAB, Enter: Key.ENTER, Shift: Key.SHIFT, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  End: Key.END, Home: Key.HOME, ArrowLeft: Key.ARROW_LEFT, ArrowUp: Key.ARROW_UP,
  ArrowRight: Key.ARROW_RIGHT, ArrowDown: Key.ARROW_DOWN, Escape: Key.ESCAPE, F1: Key.F1,
};

function keyValue(key) {
  const value = KEYS[key];
  if (value === undefined) throw new Error(`no WebDriver key value for ${key}`);
  return value;
}

// Runs fn(...args) in the page and returns its JSON value; a promise is awaited and a thrown
// error comes back as a rejection here.
async function evaluate(driver, fn, ...args) {
  const script = `const done = arguments[arguments.length - 1];
    Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
      .then((value) => done({ value: value === undefined ? null : value }),
            (error) => done({ error: String((error && error.stack) || error) }));`;
  const outcome = await driver.executeAsyncScript(script, ...args);
  if (outcome && outcome.error !== undefined) throw new Error(`in the page: ${outcome.error}`);
  return outcome.value;
}

// Generated de_DE.UTF-8 and en_US.UTF-8 locales: WebKitGTK takes the browser language from
// the process locale.
const LOCALES = process.env.GAMMASTREU_LOCALES;

// WebKit writes no console message of an automation session anywhere the driver can read
// (they are private-browsing sessions), so the page is opened as a copy that first hooks in
// a recorder of the console's errors and warnings, page errors, failed loads, refused
// requests and every resource it loads. The page itself stays as it is.
function recordProblems() {
  const problems = [];
  const resources = [];
  window.gammastreuTestRecord = { problems, resources };
  for (const level of ['error', 'warn']) {
    const original = console[level];
    console[level] = function (...parts) {
      problems.push(`${level}: ${parts.map(String).join(' ')}`);
      return original.apply(this, parts);
    };
  }
  window.addEventListener('error', (event) => {
    const what = event.message || (event.target && (event.target.src || event.target.href));
    problems.push(`page error: ${what}`);
  }, true);
  window.addEventListener('unhandledrejection', (event) => problems.push(`page error: ${event.reason}`));
  document.addEventListener('securitypolicyviolation', (event) => problems.push(`refused: ${event.blockedURI}`));
  if (window.ReportingObserver) {
    new ReportingObserver((reports) => {
      for (const report of reports) problems.push(`report: ${report.type} ${JSON.stringify(report.body)}`);
    }, { buffered: true }).observe();
  }
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) resources.push(entry.name);
  }).observe({ type: 'resource', buffered: true });
}

function copyWithRecorder(pageFile, folder) {
  const html = fs.readFileSync(pageFile, 'utf8');
  const at = html.indexOf('<head>') + '<head>'.length;
  if (at < '<head>'.length) throw new Error(`${pageFile} has no <head>`);
  const copy = path.join(folder, path.basename(pageFile));
  fs.writeFileSync(copy, `${html.slice(0, at)}\n<script>(${recordProblems})();</script>${html.slice(at)}`);
  return copy;
}

// The port a process listens on, from the kernel's socket tables: the driver is started
// on port 0 and takes a free one, so parallel tests never race for a port.
function listeningPort(pid) {
  let sockets;
  try {
    sockets = new Set(fs.readdirSync(`/proc/${pid}/fd`).map((fd) => {
      try {
        return (/^socket:\[(\d+)\]$/.exec(fs.readlinkSync(`/proc/${pid}/fd/${fd}`)) || [])[1];
      } catch (error) {
        return undefined;
      }
    }).filter(Boolean));
  } catch (error) {
    return null;
  }
  for (const table of ['/proc/net/tcp', '/proc/net/tcp6']) {
    for (const line of fs.readFileSync(table, 'utf8').split('\n').slice(1)) {
      const fields = line.trim().split(/\s+/);
      if (fields.length > 9 && fields[3] === '0A' && sockets.has(fields[9])) {
        return parseInt(fields[1].split(':').pop(), 16);
      }
    }
  }
  return null;
}

async function startDriver(environment) {
  const driver = spawn(DRIVER, ['--port=0'], { stdio: ['ignore', 'ignore', 'pipe'], env: environment });
  let errors = '';
  driver.stderr.on('data', (chunk) => { errors += chunk; });
  const exited = new Promise((resolve) => driver.once('exit', resolve));
  for (let waited = 0; waited < 20000; waited += 50) {
    const port = listeningPort(driver.pid);
    if (port) {
      return {
        port,
        errors: () => errors,
        stop: async () => {
          if (driver.exitCode === null) driver.kill('SIGTERM');
          await exited;
        },
      };
    }
    if (driver.exitCode !== null) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  driver.kill('SIGKILL');
  throw new Error(`${DRIVER} did not start listening: ${errors}`);
}

function localeEnvironment(language) {
  const locale = `${language.replace('-', '_')}.UTF-8`;
  if (!LOCALES || !fs.existsSync(path.join(LOCALES, locale))) {
    throw new Error(`no generated locale ${locale} in GAMMASTREU_LOCALES (${LOCALES})`);
  }
  return { LOCPATH: LOCALES, LANG: locale, LC_ALL: locale, LANGUAGE: language.replace('-', '_') };
}

// `query` as for openPuppeteerPage: by default the window 1:1.
async function openWebKitPage(pageFile, language, query = '?massstab=1') {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gammastreu-webkit-'));
  const stops = [];
  const stopAll = async () => {
    for (const stop of stops.reverse()) await stop();
    stops.length = 0;
    fs.rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  };
  try {
    if (!process.env.DISPLAY) throw new Error('no DISPLAY: run the WebKit tests under tests/support/with_xvfb.sh');
    const fileUrl = pathToFileURL(copyWithRecorder(pageFile, folder)).href;
    const proxy = await startRefusingProxy();
    stops.push(proxy.stop);
    const driver = await startDriver({
      ...process.env, ...localeEnvironment(language), GDK_SCALE: '1',
      GDK_BACKEND: 'x11', XDG_RUNTIME_DIR: folder, HOME: folder,
    });
    stops.push(driver.stop);
    const session = await WebDriver.createSession(new Executor(new HttpClient(`http://127.0.0.1:${driver.port}`)), new Capabilities({
      'webkitgtk:browserOptions': {
        binary: BROWSER,
        // 2D-canvas acceleration stays off: with it on (here on Mesa's software renderer) the
        // page process crashes after some thousand putImageData steps.
        args: ['--automation', '--enable-2d-canvas-acceleration=false', `--proxy=${proxy.url}`],
      },
    }));
    stops.push(() => session.quit().catch(() => {}));
    await session.manage().window().setRect({ x: 0, y: 0, width: 1200, height: 900 });
    const page = webKitPage(session, fileUrl, proxy, stopAll);
    await page.open(query);
    return page;
  } catch (error) {
    await stopAll();
    throw error;
  }
}

function webKitPage(session, fileUrl, proxy, stopAll) {
  let pageUrl = null;
  // The pointer's last place, for moves in steps as a hand makes them.
  let pointer = { x: 0, y: 0 };
  const moveTo = (actions, x, y) => actions.move({ origin: Origin.VIEWPORT, duration: 0, x: Math.floor(x), y: Math.floor(y) });
  const boxOf = (id) => evaluate(session, (elementId) => {
    const r = document.getElementById(elementId).getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  }, id);
  const mouse = {
    async move(x, y, { steps = 1 } = {}) {
      const moves = session.actions();
      for (let i = 1; i <= steps; ++i) {
        moveTo(moves, pointer.x + ((x - pointer.x) * i) / steps, pointer.y + ((y - pointer.y) * i) / steps);
      }
      await moves.perform();
      pointer = { x, y };
    },
    down: () => session.actions().press(Button.LEFT).perform(),
    up: () => session.actions().release(Button.LEFT).perform(),
    async click(x, y) {
      await moveTo(session.actions(), x, y).press(Button.LEFT).release(Button.LEFT).perform();
      pointer = { x, y };
    },
  };
  const clickCentre = async (id) => {
    const box = await boxOf(id);
    await mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  };

  return {
    engine: 'webkit',
    evaluate: (fn, ...args) => evaluate(session, fn, ...args),
    title: () => session.getTitle(),
    // The page opened again with another query (none by default); the recorder starts anew
    // with it.
    async open(otherQuery = '') {
      pageUrl = fileUrl + otherQuery;
      await session.get(pageUrl);
      await evaluate(session, () => window.gammastreu.ready.then(() => true));
    },
    focus: (id) => evaluate(session, (elementId) => document.getElementById(elementId).focus(), id),
    click: clickCentre,
    press(key, { shift = false } = {}) {
      const value = keyValue(key);
      const presses = session.actions();
      if (shift) presses.keyDown(Key.SHIFT);
      presses.keyDown(value).keyUp(value);
      if (shift) presses.keyUp(Key.SHIFT);
      return presses.perform();
    },
    mouse,
    screenshot: async (clip) => ({ png: await session.takeScreenshot(), x: clip.x, y: clip.y }),
    // WebDriver tells an element's computed role and name; no description. The driver
    // answers only for rendered elements.
    async findAccessible(role, name) {
      const ids = await evaluate(session, () => Array.from(document.querySelectorAll('#Form1 [id]'))
        .filter((element) => element.getClientRects().length > 0).map((element) => element.id));
      const found = [];
      for (const id of ids) {
        const element = await session.findElement({ css: `#${id}` });
        if (await element.getAriaRole() === role && await element.getAccessibleName() === name) {
          found.push({ id, description: null });
        }
      }
      return found;
    },
    async problems() {
      return evaluate(session, () => window.gammastreuTestRecord.problems);
    },
    async requests() {
      const resources = await evaluate(session, () => window.gammastreuTestRecord.resources);
      return [...proxy.requests, ...resources.filter((url) => url !== pageUrl && !url.startsWith('data:'))];
    },
    async closesOnClick(id, milliseconds) {
      await clickCentre(id);
      await new Promise((resolve) => setTimeout(resolve, milliseconds));
      try {
        return (await session.getAllWindowHandles()).length === 0;
      } catch (error) {
        return true;
      }
    },
    close: stopAll,
  };
}

module.exports = { openWebKitPage };
