#!/usr/bin/env python3
"""Compiles the PO catalogs into the C++ tables of model/lesson/catalog_tables.h.

usage: compile_catalogs.py OUTPUT.cpp CATALOG.po...
       compile_catalogs.py --unlisted OUTPUT.cpp CATALOG.po   (one catalog that registers
                                              itself and is listed nowhere: the tests' own)

Each catalog's language code is its file name ("de" for de.po), its name in itself the
translation of the English "English" in the context "language name", and its plural rule
the C expression of its Plural-Forms header, compiled as a function. Fuzzy and obsolete
entries are left out, as msgfmt leaves them out.
"""
import os
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b",
           "f": "\f", "v": "\v", "?": "?", "'": "'"}


def unquote(text, where):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        sys.exit(f"{where}: expected a quoted string, found {text!r}")
    body, out, i = text[1:-1], [], 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            i += 1
            if i >= len(body) or body[i] not in ESCAPES:
                sys.exit(f"{where}: unknown escape in {text!r}")
            out.append(ESCAPES[body[i]])
        else:
            out.append(c)
        i += 1
    return "".join(out)


def read_catalog(path):
    """The catalog's entries: dicts with context, id, plural, forms, flags."""
    entries, entry, field = [], None, None

    def finish():
        nonlocal entry, field
        if entry is not None and "id" in entry:
            entries.append(entry)
        entry, field = None, None

    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            where = f"{path}:{number}"
            line = line.rstrip("\n")
            if not line.strip():
                finish()
                continue
            if line.startswith("#~"):
                continue
            if entry is None:
                entry = {"context": "", "forms": {}, "flags": set()}
            if line.startswith("#,"):
                entry["flags"].update(f.strip() for f in line[2:].split(","))
                continue
            if line.startswith("#"):
                continue
            match = re.match(r"(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(.*)$", line)
            if match:
                if match.group(1) == "msgctxt" and "id" in entry:
                    finish()
                    entry = {"context": "", "forms": {}, "flags": set()}
                keyword, index, rest = match.groups()
                if keyword.startswith("msgstr"):
                    field = ("forms", int(index or 0))
                    entry["forms"][field[1]] = unquote(rest, where)
                else:
                    field = {"msgctxt": "context", "msgid": "id", "msgid_plural": "plural"}[keyword]
                    entry[field] = unquote(rest, where)
            elif line.startswith('"') and field is not None:
                if isinstance(field, tuple):
                    entry["forms"][field[1]] += unquote(line, where)
                else:
                    entry[field] += unquote(line, where)
            else:
                sys.exit(f"{where}: cannot read {line!r}")
    finish()
    return entries


def header_field(header, name):
    match = re.search(rf"^{name}:\s*(.*)$", header, re.MULTILINE)
    return match.group(1).strip() if match else ""


def plural_rule(header, path):
    forms = header_field(header, "Plural-Forms")
    match = re.match(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.*?);?\s*$", forms)
    if not match:
        return 2, "(n != 1)"
    expression = match.group(2)
    # Only the plural formula's language: n, numbers, operators and brackets.
    if not re.fullmatch(r"[n0-9\s()?:<>=!&|%+\-*/]+", expression):
        sys.exit(f"{path}: Plural-Forms formula {expression!r} is not a plain C expression")
    return int(match.group(1)), expression


def literal(text):
    out = ['"']
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append("\\%03o" % ord(c))
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def table_lines(index, path):
    """The C++ lines of one catalog's entries and plural rule, and its CatalogTable row."""
    code = os.path.splitext(os.path.basename(path))[0]
    if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?|[a-z]{2,3}@[a-z]+|qps", code):
        sys.exit(f"{path}: the file name must be a language code such as de.po or pt_BR.po")
    entries = read_catalog(path)
    header = next((e["forms"].get(0, "") for e in entries if e["id"] == "" and not e["context"]), "")
    count, expression = plural_rule(header, path)
    name = code
    rows = []
    for entry in entries:
        if entry["id"] == "" or "fuzzy" in entry["flags"]:
            continue
        forms = [entry["forms"].get(i, "") for i in range(len(entry["forms"]))]
        if entry["context"] == "language name" and entry["id"] == "English" and forms[0]:
            name = forms[0]
        rows.append((entry["context"].encode(), entry["id"].encode(), entry["context"],
                     entry["id"], forms))
    rows.sort()
    lines = [f"unsigned long PluralIndex{index}([[maybe_unused]] unsigned long n) {{",
             f"  return static_cast<unsigned long>({expression});", "}", ""]
    for row_number, row in enumerate(rows):
        lines.append(f"const char* const Forms{index}_{row_number}[] = {{"
                     + ", ".join(literal(f) for f in row[4]) + "};")
    lines.append(f"const CatalogEntry Entries{index}[] = {{")
    for row_number, row in enumerate(rows):
        lines.append(f"    {{{literal(row[2])}, {literal(row[3])}, Forms{index}_{row_number}, "
                     f"{len(row[4])}}},")
    if not rows:
        lines.append('    {"", "", nullptr, 0},')
    lines.append("};")
    lines.append("")
    row = (f"{{{literal(code)}, {literal(name)}, Entries{index}, {len(rows)}, "
           f"PluralIndex{index}}}")
    return lines, row


def write_if_changed(output, lines):
    text = "\n".join(lines) + "\n"
    if not os.path.exists(output) or open(output, encoding="utf-8").read() != text:
        with open(output, "w", encoding="utf-8") as target:
            target.write(text)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if sys.argv[1] == "--unlisted":
        # A catalog that the program can switch to but lists nowhere (the tests' pseudo-
        # language): its table registers itself when the object file is linked in.
        if len(sys.argv) != 4:
            sys.exit(__doc__)
        output, path = sys.argv[2], sys.argv[3]
        table, row = table_lines(0, path)
        write_if_changed(output, [
            f"// Written by po/compile_catalogs.py from {os.path.basename(path)}; do not edit.",
            '#include "model/lesson/catalog.h"', '#include "model/lesson/catalog_tables.h"', "",
            "namespace {", ""] + table + [
            f"const CatalogTable Table = {row};",
            "[[maybe_unused]] const bool Registered = (RegisterUnlistedCatalog(Table), true);",
            "", "}  // namespace"])
        return
    output, catalogs = sys.argv[1], sorted(sys.argv[2:], key=os.path.basename)
    lines = ["// Written by po/compile_catalogs.py from po/*.po; do not edit.",
             '#include "model/lesson/catalog_tables.h"', "", "namespace {", ""]
    tables = []
    for index, path in enumerate(catalogs):
        table, row = table_lines(index, path)
        lines.extend(table)
        tables.append(f"    {row},")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("const CatalogTable CompiledCatalogs[] = {")
    lines.extend(tables)
    lines.append("};")
    lines.append(f"const std::size_t CompiledCatalogCount = {len(tables)};")
    write_if_changed(output, lines)


if __name__ == "__main__":
    main()
