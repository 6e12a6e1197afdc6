// WebKitGTK through WebKitWebDriver and its MiniBrowser, behind the same small interface as
// the puppeteer sessions: a virtual display and a refusing proxy of its own, the browser
// language from a generated locale, the page opened from disk.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { startVirtualDisplay } = require('./virtual_display');
const { startRefusingProxy } = require('./refusing_proxy');
const { WebDriverSession, keyValue } = require('./webdriver');

const DRIVER = process.env.GAMMASTREU_WEBKIT_DRIVER || 'WebKitWebDriver';
const BROWSER = process.env.GAMMASTREU_WEBKIT_BROWSER ||
                '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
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
    const fileUrl = pathToFileURL(copyWithRecorder(pageFile, folder)).href;
    const display = await startVirtualDisplay();
    stops.push(display.stop);
    const proxy = await startRefusingProxy();
    stops.push(proxy.stop);
    const driver = await startDriver({
      ...process.env, ...localeEnvironment(language), DISPLAY: display.display, GDK_SCALE: '1',
      GDK_BACKEND: 'x11', XDG_RUNTIME_DIR: folder, HOME: folder,
    });
    stops.push(driver.stop);
    const session = await WebDriverSession.create(driver.port, {
      'webkitgtk:browserOptions': {
        binary: BROWSER,
        // 2D-canvas acceleration stays off: with it on (here on Mesa's software renderer) the
        // page process crashes after some thousand putImageData steps.
        args: ['--automation', '--enable-2d-canvas-acceleration=false', `--proxy=${proxy.url}`],
      },
    });
    stops.push(() => session.delete().catch(() => {}));
    await session.setWindowRect({ x: 0, y: 0, width: 1200, height: 900 });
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
  const at = (x, y) => ({ type: 'pointerMove', origin: 'viewport', duration: 0, x: Math.floor(x), y: Math.floor(y) });
  const boxOf = (id) => session.evaluate((elementId) => {
    const r = document.getElementById(elementId).getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  }, id);
  const mouse = {
    async move(x, y, { steps = 1 } = {}) {
      const moves = [];
      for (let i = 1; i <= steps; ++i) {
        moves.push(at(pointer.x + ((x - pointer.x) * i) / steps, pointer.y + ((y - pointer.y) * i) / steps));
      }
      await session.pointer(moves);
      pointer = { x, y };
    },
    down: () => session.pointer([{ type: 'pointerDown', button: 0 }]),
    up: () => session.pointer([{ type: 'pointerUp', button: 0 }]),
    async click(x, y) {
      await session.pointer([at(x, y), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
      pointer = { x, y };
    },
  };
  const clickCentre = async (id) => {
    const box = await boxOf(id);
    await mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  };

  return {
    engine: 'webkit',
    evaluate: (fn, ...args) => session.evaluate(fn, ...args),
    title: () => session.title(),
    // The page opened again with another query; the recorder starts anew with it.
    async open(otherQuery) {
      pageUrl = fileUrl + otherQuery;
      await session.navigate(pageUrl);
      await session.evaluate(() => window.gammastreu.ready.then(() => true));
    },
    focus: (id) => session.evaluate((elementId) => document.getElementById(elementId).focus(), id),
    click: clickCentre,
    press(key, { shift = false } = {}) {
      const value = keyValue(key);
      const presses = [{ type: 'keyDown', value }, { type: 'keyUp', value }];
      if (shift) {
        presses.unshift({ type: 'keyDown', value: keyValue('Shift') });
        presses.push({ type: 'keyUp', value: keyValue('Shift') });
      }
      return session.keys(presses);
    },
    mouse,
    screenshot: async (clip) => ({ png: await session.screenshot(), x: clip.x, y: clip.y }),
    // WebDriver tells an element's computed role and name; no description. The driver
    // answers only for rendered elements.
    async findAccessible(role, name) {
      const ids = await session.evaluate(() => Array.from(document.querySelectorAll('#Form1 [id]'))
        .filter((element) => element.getClientRects().length > 0).map((element) => element.id));
      const found = [];
      for (const id of ids) {
        const computed = await session.computedRoleAndName(`#${id}`);
        if (computed.role === role && computed.name === name) found.push({ id, description: null });
      }
      return found;
    },
    async problems() {
      return session.evaluate(() => window.gammastreuTestRecord.problems);
    },
    async requests() {
      const resources = await session.evaluate(() => window.gammastreuTestRecord.resources);
      return [...proxy.requests, ...resources.filter((url) => url !== pageUrl && !url.startsWith('data:'))];
    },
    async closesOnClick(id, milliseconds) {
      await clickCentre(id);
      await new Promise((resolve) => setTimeout(resolve, milliseconds));
      try {
        return (await session.windowHandles()).length === 0;
      } catch (error) {
        return true;
      }
    },
    close: stopAll,
  };
}

module.exports = { openWebKitPage };
