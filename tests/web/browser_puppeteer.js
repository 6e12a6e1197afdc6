// Chromium (over the DevTools protocol) and Firefox (over WebDriver BiDi) through
// puppeteer-core, behind the same small interface as the WebKit session: the page opened
// from disk, every request that is not the file or a data: or blob: URL aborted, console
// errors and warnings and page errors collected.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const viewport = (scale) => ({ width: 1100, height: 760, deviceScaleFactor: scale });

function launchOptions(engine, language, profile, scale) {
  if (engine === 'firefox') {
    return {
      browser: 'firefox',
      executablePath: process.env.GAMMASTREU_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      userDataDir: profile,
      // The page takes its decimal separator from navigator.language, which Firefox takes
      // from the first accepted language.
      extraPrefsFirefox: { 'intl.accept_languages': language, 'intl.locale.requested': language },
      defaultViewport: viewport(scale),
    };
  }
  return {
    executablePath: process.env.GAMMASTREU_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--force-device-scale-factor=${scale}`,
           `--lang=${language}`, `--accept-lang=${language}`],
    env: { ...process.env, LANGUAGE: language.replace('-', '_'), LANG: 'C.UTF-8' },
    defaultViewport: viewport(scale),
  };
}

// `query` is the address's query the page opens with: by default "?massstab=1", the window
// 1:1 in CSS pixels as the desktop lays it out, rather than fitted to the browser window.
async function openPuppeteerPage(engine, pageFile, language, scale = 1, query = '?massstab=1') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `gammastreu-${engine}-`));
  const browser = await puppeteer.launch(launchOptions(engine, language, profile, scale));
  const page = await browser.newPage();
  const fileUrl = pathToFileURL(pageFile).href;
  let pageUrl = fileUrl + query;
  const problems = [];
  const requests = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      problems.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    // blob: URLs are the page's own pictures to download, made in the page.
    const local = url.startsWith('data:') || url.startsWith('blob:');
    if (url !== pageUrl && !local) requests.push(url);
    if (url.startsWith('file:') || local) request.continue();
    else request.abort();
  });
  await page.goto(pageUrl);
  await page.evaluate(() => window.gammastreu.ready.then(() => true));

  return {
    engine,
    // The puppeteer browser and page themselves, for tests that run in Chromium alone.
    browser,
    page,
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    title: () => page.title(),
    // The page opened again with another query (none by default).
    async open(otherQuery = '') {
      pageUrl = fileUrl + otherQuery;
      await page.goto(pageUrl);
      await page.evaluate(() => window.gammastreu.ready.then(() => true));
    },
    focus: (id) => page.focus(`#${id}`),
    click: (id) => page.click(`#${id}`),
    async press(key, { shift = false } = {}) {
      if (shift) await page.keyboard.down('Shift');
      await page.keyboard.press(key);
      if (shift) await page.keyboard.up('Shift');
    },
    mouse: {
      move: (x, y, options) => page.mouse.move(x, y, options),
      down: () => page.mouse.down(),
      up: () => page.mouse.up(),
      click: (x, y) => page.mouse.click(x, y),
    },
    // A PNG of the clip and where the clip lies in it.
    screenshot: async (clip) => ({ png: await page.screenshot({ clip, encoding: 'base64' }), x: 0, y: 0 }),
    // The elements the engine's accessibility tree has with this role and name, with the
    // description it gives them where the driver can read it (Chromium's DevTools protocol;
    // Firefox's BiDi finds nodes by role and name but tells no description).
    async findAccessible(role, name) {
      const found = [];
      for (const handle of await page.$$(`aria/${name}[role="${role}"]`)) {
        let description = null;
        if (engine === 'chromium') {
          const node = await page.accessibility.snapshot({ root: handle, interestingOnly: false });
          description = node ? node.description : null;
        }
        found.push({ id: await handle.evaluate((element) => element.id), description });
      }
      return found;
    },
    problems: async () => [...problems],
    requests: async () => [...requests],
    // Clicks the control and tells whether the page closed within the time.
    async closesOnClick(id, milliseconds) {
      const closed = new Promise((resolve) => page.once('close', () => resolve(true)));
      await page.click(`#${id}`);
      return Promise.race([closed, new Promise((resolve) => setTimeout(resolve, milliseconds, false))]);
    },
    async close() {
      await browser.close();
      // Firefox's content processes may still write into the profile for a moment.
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    },
  };
}

module.exports = { openPuppeteerPage };
