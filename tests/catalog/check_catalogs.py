#!/usr/bin/env python3
"""The catalogs' checks: every po/xx.po passes `msgfmt -c`; German and English are complete
with no fuzzy entry; every catalog has exactly the template's texts; the template has
exactly the texts the code marks (extraction adds and drops nothing); and every translation
keeps its message's placeholders (%1 ... %99) and, where it has plural forms, as many as its
Plural-Forms header says; and pofilter's critical tests (placeholders as Qt writes them,
plural forms, escapes, newlines, tabs, markup) find nothing in any catalog. pofilter's
printf test is left out: the texts use Qt's %1 ... %9, and it reads "%2grad" as "%2g".

usage: check_catalogs.py SOURCE_DIR
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

source = os.path.abspath(sys.argv[1])
sys.path.insert(0, os.path.join(source, "po"))
from compile_catalogs import header_field, plural_rule, read_catalog  # noqa: E402

COMPLETE = {"de", "en"}
failures = []


def fail(message):
    failures.append(message)


def texts(entries):
    return {(e["context"], e["id"], e.get("plural")) for e in entries if e["id"]}


def placeholders(text):
    return sorted(set(re.findall(r"%(\d+)", text)))


template = os.path.join(source, "po", "gammastreu.pot")
with tempfile.TemporaryDirectory() as folder:
    extracted = os.path.join(folder, "extracted.pot")
    subprocess.run([os.path.join(source, "scripts", "update-catalog-template"), extracted],
                   check=True)
    in_code, in_template = texts(read_catalog(extracted)), texts(read_catalog(template))
    for missing in sorted(in_code - in_template, key=str):
        fail(f"gammastreu.pot lacks {missing!r}: run scripts/update-catalog-template")
    for stale in sorted(in_template - in_code, key=str):
        fail(f"gammastreu.pot has {stale!r}, which the code no longer marks")

catalogs = sorted(glob.glob(os.path.join(source, "po", "*.po")))
for path in catalogs:
    code = os.path.splitext(os.path.basename(path))[0]
    result = subprocess.run(["msgfmt", "-c", "--statistics", "-o", os.devnull, path],
                            capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
    if result.returncode != 0:
        fail(f"{code}.po: msgfmt -c: {result.stderr.strip()}")
    statistics = result.stderr.strip()
    if code in COMPLETE and ("fuzzy" in statistics or "untranslated" in statistics):
        fail(f"{code}.po is not complete: {statistics}")
    entries = read_catalog(path)
    if texts(entries) != in_template:
        fail(f"{code}.po does not hold exactly the template's texts: run "
             "scripts/update-catalog-template")
    header = next((e["forms"].get(0, "") for e in entries if e["id"] == ""), "")
    if header_field(header, "Language") != code:
        fail(f"{code}.po: its Language header is not {code}")
    count, _ = plural_rule(header, path)
    for entry in entries:
        if not entry["id"] or "fuzzy" in entry["flags"]:
            continue
        wanted = placeholders(entry["id"])
        forms = [entry["forms"][i] for i in sorted(entry["forms"])]
        if "plural" in entry and len(forms) != count:
            fail(f"{code}.po: {entry['id']!r} has {len(forms)} plural forms, not {count}")
        for form in forms:
            if form and placeholders(form) != wanted:
                fail(f"{code}.po: {entry['id']!r} -> {form!r}: placeholders "
                     f"{placeholders(form)} instead of {wanted}")

# pofilter writes only the entries that fail a test, each after a "# (pofilter)" comment.
POFILTER_TESTS = ["variables", "nplurals", "escapes", "newlines", "tabs", "xmltags"]
with tempfile.TemporaryDirectory() as folder:
    for path in catalogs:
        code = os.path.splitext(os.path.basename(path))[0]
        found = os.path.join(folder, code + ".po")
        try:
            subprocess.run(["pofilter", "--progress=none", "--nofuzzy", "--kde"] +
                           [f"--test={test}" for test in POFILTER_TESTS] + [path, found],
                           check=True, capture_output=True, text=True)
        except FileNotFoundError:
            fail("pofilter is missing: scripts/install-packages test installs translate-toolkit")
            break
        except subprocess.CalledProcessError as error:
            fail(f"{code}.po: pofilter: {error.stderr.strip()}")
            continue
        if os.path.exists(found):
            with open(found, encoding="utf-8") as report:
                lines = report.read().split("\n")
            for number, line in enumerate(lines):
                if line.startswith("# (pofilter)"):
                    message = next((l for l in lines[number:] if l.startswith("msgid ")), "")
                    fail(f"{code}.po: {line[2:]} in {message}")

for message in failures:
    print(message)
print(f"{len(catalogs)} catalogs checked, {len(failures)} problems")
sys.exit(1 if failures else 0)
