// "Bild speichern…" and "Bild kopieren" in the system's headless Chromium: the downloaded
// PNG, chosen through the context menu over the spectrum, decodes to the desktop's spectrum
// at scale 2 pixel for pixel; the 300-dpi picture has its size; a copied picture reaches the
// clipboard, and a refused copy says so in German.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { describe, it, before, after } = require('node:test');
const { openPage, nativeReference, atFirstFrame } = require('./support');

const POSITION = [-90, 6617, 40];
const QUERY = '?winkel=90&energie=661,7&zoom=40';
const FILE_NAME = 'gammastreu-spektrum-90grad-661,7keV.png';

// A non-interlaced 8-bit RGB or RGBA PNG as RGBA bytes.
function decodePng(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.subarray(offset + 4, offset + 8).toString('latin1');
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'bit depth');
      assert.equal(body[12], 0, 'interlace');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels, `colour type ${body[9]}`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += length + 12;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c)
        ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const predictor = [0, a, b, (a + b) >> 1, paeth][filter];
      rows[y * stride + x] = (line[x] + predictor) & 0xFF;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 0xFF);
  for (let i = 0; i < width * height; ++i) rows.copy(rgba, i * 4, i * channels, i * channels + 3);
  return { width, height, rgba };
}

// The first pixel where the pictures differ, for the message.
function firstDifference(actual, expected, width) {
  for (let i = 0; i < expected.length; ++i) {
    if (actual[i] !== expected[i]) return `pixel (${(i >> 2) % width}, ${Math.floor((i >> 2) / width)})`;
  }
  return null;
}

describe('pictures of the views', () => {
  let session;
  let page;
  let spectrumAtTwo;
  let downloads;

  before(async () => {
    spectrumAtTwo = nativeReference([POSITION], [], 2).byPosition.get(POSITION.join(',')).views.PaintBox3;
    session = await openPage('de-DE');
    page = session.page;
    downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'gammastreu-pictures-'));
    const browserSession = await page.browser().target().createCDPSession();
    await browserSession.send('Browser.setDownloadBehavior',
                              { behavior: 'allow', downloadPath: downloads });
    await browserSession.send('Browser.grantPermissions',
                              { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    await session.open(QUERY);
  });
  after(async () => {
    if (session) await session.close();
    if (downloads) fs.rmSync(downloads, { recursive: true, force: true });
  });

  const downloaded = async (name) => {
    const file = path.join(downloads, name);
    for (let wait = 0; wait < 100 && !fs.existsSync(file); ++wait) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return fs.readFileSync(file);
  };

  it('saves the spectrum at 2× through the menu over it, as the desktop draws it', async () => {
    const box = await (await page.$('#PaintBox3')).boundingBox();
    await page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
    const save = await page.evaluateHandle(() => Array.from(
      document.querySelectorAll('#ContextMenu [role="menuitem"]'))
      .find((item) => item.textContent === 'Bild speichern…'));
    await save.click();
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '1×');
    for (const [key, button] of [['Tab', '2×'], ['ArrowDown', '300 dpi'], ['ArrowUp', '2×']]) {
      await page.keyboard.press(key);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), button);
    }
    await page.keyboard.press('Enter');
    const png = decodePng(await downloaded(FILE_NAME));
    assert.deepEqual([png.width, png.height], [1470, 482]);
    assert.equal(firstDifference(png.rgba, spectrumAtTwo, png.width), null);
  });

  it('gives the 300-dpi spectrum 2297 × 753 pixels', async () => {
    fs.rmSync(path.join(downloads, FILE_NAME), { force: true });
    assert.equal(await page.evaluate(() => window.gammastreu.savePicture('PaintBox3', 3.125)),
                 FILE_NAME);
    const png = decodePng(await downloaded(FILE_NAME));
    assert.deepEqual([png.width, png.height], [2297, 753]);
  });

  it('copies the picture, and says so in German where the browser refuses', async () => {
    await page.bringToFront();
    assert.equal(await page.evaluate(() => window.gammastreu.copyPicture('PaintBox3', 2)), true);
    const copied = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
      return btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(''));
    });
    const png = decodePng(Buffer.from(copied, 'base64'));
    assert.deepEqual([png.width, png.height], [1470, 482]);
    assert.equal(firstDifference(png.rgba, spectrumAtTwo, png.width), null);

    const refused = await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', {
        value: { write: () => Promise.reject(new DOMException('verweigert', 'NotAllowedError')) },
      });
      return window.gammastreu.copyPicture('PaintBox3', 1);
    });
    assert.equal(refused, false);
    assert.deepEqual(await page.$$eval('#Notes p[role="alert"]', (notes) => notes.map((n) => n.textContent)),
                     ['Der Browser erlaubt das Kopieren von Bildern nicht. „Bild speichern…“ ' +
                      'legt es als Datei ab.']);
    assert.deepEqual(await session.problems(), []);
    // Nothing went out but the page itself.
    assert.deepEqual((await session.requests()).filter((url) => !url.startsWith('file:')), []);
  });
});

// The info box's picture: the stored JPEG in German at 1×; drawn by the core at the page's
// scale in any other case, the desktop window's picture pixel for pixel.
describe('the info picture', () => {
  // `early`: "Info" is pressed in the first frame's own callback. The browser draws that
  // frame before it has read the page to its end, where the stored picture's bytes stand.
  const shownInfo = async (language, scale, query, early = false) => {
    const session = await openPage(language, scale, query);
    try {
      const { page } = session;
      if (early) {
        await atFirstFrame(page, () => document.getElementById('Button3').click());
        await session.open(query);
      } else {
        await page.evaluate(() => window.gammastreu.ready.then(() => true));
        await page.click('#Button3');
      }
      await page.waitForFunction(() => {
        const image = document.getElementById('Image4');
        return image.src !== '' && image.complete && image.naturalWidth > 0;
      });
      const shown = await page.evaluate(() => {
        const image = document.getElementById('Image4');
        return { src: image.src, width: image.naturalWidth, height: image.naturalHeight };
      });
      assert.deepEqual(await session.problems(), []);
      return shown;
    } finally {
      await session.close();
    }
  };
  const pngOf = (src) => decodePng(Buffer.from(src.slice(src.indexOf(',') + 1), 'base64'));

  for (const early of [false, true]) {
    it(`is the stored picture in German at 1×${early ? ', also opened with the first frame' : ''}`, async () => {
      const shown = await shownInfo('de-DE', 1, '?massstab=1', early);
      assert.ok(shown.src.startsWith('data:image/jpeg'), shown.src.slice(0, 30));
      assert.deepEqual([shown.width, shown.height], [768, 482]);
    });
  }

  for (const [language, scale] of [['en', 1], ['en', 2], ['de', 2]]) {
    it(`is drawn in ${language} at ${scale}×, as the desktop draws it`, async () => {
      const shown = await shownInfo(`${language}-GB`, scale, `?massstab=1&sprache=${language}`);
      assert.ok(shown.src.startsWith('data:image/png'), shown.src.slice(0, 30));
      const png = pngOf(shown.src);
      const desktop = nativeReference([POSITION], [], scale, language).info;
      assert.deepEqual([png.width, png.height], [desktop.width, desktop.height]);
      assert.deepEqual([png.width, png.height], [768 * scale, 482 * scale]);
      assert.equal(firstDifference(png.rgba, desktop.rgba, png.width), null);
    });
  }
});
