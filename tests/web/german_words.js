// The words that only German uses: every word of po/de.po's translations that neither an
// English message id nor po/en.po's translations use, compared without case. A text shown
// in English that holds one of them still has German in it. The languages' names in
// themselves ("Deutsch" in the language menu) are meant to stay and are left out.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const PO = path.join(__dirname, '..', '..', 'po');

// The catalog's entries as { context, id, texts }, from the PO syntax msgfmt reads.
function readCatalog(file) {
  const entries = [];
  let entry = null;
  let field = null;
  const unquote = (text) => JSON.parse(text.trim());
  for (const line of fs.readFileSync(path.join(PO, file), 'utf8').split('\n')) {
    if (line.startsWith('#~')) continue;
    if (line.trim() === '' || line.startsWith('#')) {
      if (line.trim() === '' && entry) {
        entries.push(entry);
        entry = null;
      }
      continue;
    }
    entry = entry || { context: '', id: '', plural: '', texts: [] };
    const match = /^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?) (".*")$/.exec(line);
    if (match) {
      field = match[1];
      if (field.startsWith('msgstr')) entry.texts.push('');
      entry.value = unquote(match[2]);
    } else {
      entry.value = unquote(line);
    }
    const value = entry.value;
    if (field === 'msgctxt') entry.context += value;
    else if (field === 'msgid') entry.id += value;
    else if (field === 'msgid_plural') entry.plural += value;
    else entry.texts[entry.texts.length - 1] += value;
  }
  if (entry) entries.push(entry);
  return entries.filter((e) => e.id !== '');
}

// A text's words without case; nuclides ("Am-241") are symbols, not words.
const words = (text) => text.replace(/\b[A-Z][a-z]?-\d+m?\b/g, ' ').toLowerCase().split(/[^\p{L}]+/u)
  .filter((word) => word.length > 1);

function germanOnlyWords() {
  const english = new Set();
  for (const entry of readCatalog('en.po')) {
    for (const text of [entry.id, entry.plural, ...entry.texts]) words(text).forEach((w) => english.add(w));
  }
  const german = new Set();
  const names = new Set();
  for (const entry of readCatalog('de.po')) {
    if (entry.context === 'language name') entry.texts.forEach((text) => words(text).forEach((w) => names.add(w)));
    for (const text of entry.texts) words(text).filter((w) => !english.has(w)).forEach((w) => german.add(w));
  }
  for (const name of names) german.delete(name);
  return german;
}

// Each German-only word in the texts, with the text it stands in.
function germanIn(texts) {
  const german = germanOnlyWords();
  const found = [];
  for (const text of texts) {
    for (const word of words(text)) {
      if (german.has(word)) found.push(`"${word}" in: ${text}`);
    }
  }
  return found;
}

module.exports = { germanOnlyWords, germanIn };
