#!/usr/bin/env python3
"""Writes the pseudo-language catalog qps.po from the template, for the tests of text fit.

usage: make_pseudo_catalog.py TEMPLATE.pot OUTPUT.po

Every text becomes about 40 % longer, its letters accented and the whole in brackets, as
translate-toolkit's podebug rewrites do: "Close info" -> "[Çļļöšé îîñƒö]". Each word grows by
itself (letters doubled evenly through it), so a long word stays one word and a text can
still wrap where the English can. Placeholders (%1 ... %9), the ellipsis, digits and
everything that is no ASCII letter stay as they are; plural texts get both forms. The file
is written into the build tree only and compiled as an unlisted catalog: no user can choose
it, only the tests can (SetCurrentLanguage("qps")).
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compile_catalogs import read_catalog  # noqa: E402

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åbçďéfĝĥîĵķļmñöþqŕšţûvŵxýžÅBÇĎÉFĜĤÎĴĶĻMÑÖÞQŔŠŢÛVŴXÝŽ"))
GROWTH = 0.4
# A placeholder, a word of ASCII letters, or anything else kept as it stands.
TOKEN = re.compile(r"%[1-9]|[A-Za-z]+|[^A-Za-z%]+|%")


def longer_word(word):
    """The word with about 40 % more letters, doubled evenly through it, each accented."""
    extra = math.ceil(GROWTH * len(word))
    out = []
    for i, letter in enumerate(word):
        out.append(ACCENTED[letter])
        if (i + 1) * extra // len(word) > i * extra // len(word):
            out.append(ACCENTED[letter])
    return "".join(out)


def pseudo(text):
    if not text:
        return text
    body = "".join(longer_word(t) if t[0].isalpha() and t.isascii() else t
                   for t in TOKEN.findall(text))
    # A text that ends in a line break keeps it after the bracket.
    trailing = body[len(body.rstrip("\n")):]
    return "[" + body.rstrip("\n") + "]" + trailing


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    template, output = sys.argv[1], sys.argv[2]
    header = ["Project-Id-Version: Gammastreu", "PO-Revision-Date: 2026-01-01 00:00+0000",
              "Last-Translator: po/make_pseudo_catalog.py", "Language-Team: none",
              "Language: qps", "MIME-Version: 1.0", "Content-Type: text/plain; charset=UTF-8",
              "Content-Transfer-Encoding: 8bit", "Plural-Forms: nplurals=2; plural=(n != 1);"]
    lines = ['msgid ""', 'msgstr ""'] + [quoted(field + "\n") for field in header] + [""]
    for entry in read_catalog(template):
        if entry["id"] == "":
            continue
        if entry["context"]:
            lines.append("msgctxt " + quoted(entry["context"]))
        lines.append("msgid " + quoted(entry["id"]))
        if "plural" in entry:
            lines.append("msgid_plural " + quoted(entry["plural"]))
            lines.append("msgstr[0] " + quoted(pseudo(entry["id"])))
            lines.append("msgstr[1] " + quoted(pseudo(entry["plural"])))
        else:
            lines.append("msgstr " + quoted(pseudo(entry["id"])))
        lines.append("")
    text = "\n".join(lines)
    if not os.path.exists(output) or open(output, encoding="utf-8").read() != text:
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        with open(output, "w", encoding="utf-8") as target:
            target.write(text)


if __name__ == "__main__":
    main()
