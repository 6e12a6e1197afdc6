// Assembles the one-file page: the HTML template with its style sheet, the core (the
// emscripten output, its WebAssembly module taken out, gzip-compressed and compiled by
// compile_core.js first in the page), the front end's scripts and the stored pictures put
// in place of their markers.
// Usage: node assemble_page.js <page folder> <core.js> <info.jpg> <output.html>
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [pageDir, corePath, infoPath, outPath] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: assemble_page.js <page folder> <core.js> <info.jpg> <output.html>');
  process.exit(2);
}
const read = (file) => fs.readFileSync(file, 'utf8');
const dataUrl = (type, file) => `data:${type};base64,` + fs.readFileSync(file).toString('base64');
// The info picture lies beside the view pictures, which the image controls hold too.
const storedDir = path.dirname(infoPath);

// Inside an inline script, "</script" would end it early.
const inlineScript = (code) => code.replace(/<\/script/gi, '<\\/script');

// The page is written in ASCII alone, every other character as an escape of its own
// language. A page of ASCII is read into one-byte text, which the browser decodes,
// tokenizes and hands to its script engine several milliseconds sooner than the same page
// with a few dozen umlauts and symbols in it. Scripts take \u escapes of UTF-16 units (in
// strings, templates, expressions and comments alike), the style sheet CSS escapes, the
// markup character references.
const outsideAscii = /[^\x00-\x7f]/gu;
const asciiScript = (code) => code.replace(/[^\x00-\x7f]/g,
  (unit) => '\\u' + unit.charCodeAt(0).toString(16).padStart(4, '0'));
const asciiStyle = (css) => css.replace(outsideAscii, (c) => `\\${c.codePointAt(0).toString(16)} `);
const asciiMarkup = (markup) => markup.replace(outsideAscii, (c) => `&#x${c.codePointAt(0).toString(16)};`);

// The page's scale and its fit to the browser window (the front end uses them), the
// sliders' hit areas, the front end, then what the features share (the context menu they add
// entries to, the live region they speak through, the storage of their choices), then those
// features.
const pageScripts = ['device_scale.js', 'column_layout.js', 'page_fit.js', 'hit_areas.js', 'front.js',
                     'context_menu.js', 'live_region.js', 'remembered_choice.js', 'series.js', 'pictures.js', 'language.js', 'links.js',
                     'lesson_tools.js', 'settings.js', 'text_fit.js', 'predict.js'];

// The module inside the core, as emscripten's single-file output holds it: its data URI
// empties, the compressed module goes to the script that compiles it first in the page, and
// the core takes that compiled module.
function splitCore(coreFile) {
  const core = read(coreFile);
  const moduleUri = /(wasmBinaryFile\s*=\s*"data:application\/octet-stream;base64,)([A-Za-z0-9+/=]+)"/;
  const found = moduleUri.exec(core);
  if (!found) throw new Error('no WebAssembly module inside ' + coreFile);
  const module = Buffer.from(found[2], 'base64');
  const packed = zlib.gzipSync(module, { level: 9 }).toString('base64');
  const compiler = read(path.join(__dirname, 'compile_core.js'));
  if (!compiler.includes("'PACKED_CORE_MODULE'")) throw new Error('compile_core.js lost its marker');
  return {
    module: compiler.replace("'PACKED_CORE_MODULE'", `'${packed}'`),
    core: core.replace(moduleUri, '$1"') + '\n' + read(path.join(__dirname, 'instantiate_core.js')),
  };
}
const split = splitCore(corePath);

const parts = {
  '/*STYLE*/': ['style.css', 'series.css', 'links.css', 'column.css', 'lesson_tools.css', 'settings.css',
                'predict.css']
    .map((file) => asciiStyle(read(path.join(pageDir, file)))).join('\n'),
  '/*CORE_MODULE*/': inlineScript(asciiScript(split.module)),
  '/*CORE*/': inlineScript(asciiScript(split.core)),
  '/*FRONT*/': inlineScript(asciiScript(pageScripts.map((file) => read(path.join(pageDir, file))).join('\n'))),
  'INFO_PICTURE': dataUrl('image/jpeg', infoPath),
  'SETUP_PICTURE': dataUrl('image/png', path.join(storedDir, 'setup.png')),
  'SPECTRUM_PICTURE': dataUrl('image/png', path.join(storedDir, 'spectrum.png')),
  'DIAGRAM_PICTURE': dataUrl('image/png', path.join(storedDir, 'diagram.png')),
};
let html = asciiMarkup(read(path.join(pageDir, 'index.html')));
for (const [marker, content] of Object.entries(parts)) {
  if (!html.includes(marker)) throw new Error('marker missing from index.html: ' + marker);
  html = html.split(marker).join(content);
}
if (/[^\x00-\x7f]/.test(html)) throw new Error('a character outside ASCII is left in the page');
fs.writeFileSync(outPath, html, 'ascii');
