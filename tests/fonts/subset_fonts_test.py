#!/usr/bin/python3
"""The page's subset fonts against the whole ones.

Every character that a string literal of the core's sources names (written out or as an
escape) and that the whole font has, the subset has too; every kept glyph keeps its outline,
its box and its advance, and the face keeps its vertical metrics, so that the views' text
is drawn the same from either. A character that a new text or a new catalog brings, outside
ASCII and Latin-1, joins the subset by itself.

Usage: subset_fonts_test.py SOURCE_ROOT
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

ROOT = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.getcwd()
SUBSETTER = os.path.join(ROOT, 'web', 'fonts', 'subset_fonts.py')
FONT_DIR = os.path.join(ROOT, 'platform', 'fonts')
FONTS = ['LiberationSans-Regular', 'LiberationSans-Bold', 'LiberationSans-Italic',
         'LiberationSerif-Regular']
# The folders whose code draws the views and writes their texts.
CORE_FOLDERS = ['draw', 'model', 'pictures', 'platform']
CORE_FILES = [os.path.join('web', 'core_exports.cpp')]
# The catalogs the core's texts come from in every language.
CATALOG_FOLDER = 'po'

# A C++ string or character literal, with its prefix (u8, u, U, L) if any.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)+)\'')
ESCAPE = re.compile(r'\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]+|[0-7]{1,3}|.)')
SIMPLE = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0', '\\': '\\', '"': '"', "'": "'", '?': '?',
          'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v'}


def literal_text(body):
    """The characters of a literal's body, escapes resolved (byte escapes as UTF-8)."""
    out = bytearray()
    position = 0
    for match in ESCAPE.finditer(body):
        out += body[position:match.start()].encode('utf-8')
        code = match.group(1)
        if code[0] in 'uU':
            out += chr(int(code[1:], 16)).encode('utf-8')
        elif code[0] == 'x':
            out.append(int(code[1:], 16) & 0xFF)
        elif code[0] in '01234567':
            out.append(int(code, 8) & 0xFF)
        else:
            out += SIMPLE.get(code, code).encode('utf-8')
        position = match.end()
    out += body[position:].encode('utf-8')
    return out.decode('utf-8', errors='replace')


def core_characters():
    """Code point -> a file that names it in a string literal."""
    found = {}
    paths = [os.path.join(ROOT, f) for f in CORE_FILES]
    for folder in CORE_FOLDERS:
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            paths += [os.path.join(directory, f) for f in files if f.endswith(('.cpp', '.h'))]
    catalogs = os.path.join(ROOT, CATALOG_FOLDER)
    paths += [os.path.join(catalogs, f) for f in sorted(os.listdir(catalogs)) if f.endswith('.po')]
    for path in paths:
        with open(path, encoding='utf-8') as f:
            source = f.read()
        # Comments may hold any quote marks; only code counts, and a catalog's texts.
        if path.endswith('.po'):
            source = re.sub(r'^#[^\n]*', '', source, flags=re.M)
        else:
            source = re.sub(r'//[^\n]*|/\*.*?\*/', '', source, flags=re.S)
        for match in LITERAL.finditer(source):
            for c in literal_text(match.group(1) if match.group(1) is not None else match.group(2)):
                if ord(c) >= 0x20:
                    found.setdefault(ord(c), os.path.relpath(path, ROOT))
    return found


def subset(output_dir, source_root=ROOT):
    subprocess.run([sys.executable, SUBSETTER, output_dir, source_root] +
                   [os.path.join(FONT_DIR, f + '.ttf') for f in FONTS],
                   check=True, stderr=subprocess.DEVNULL)


class SubsetFonts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        subset(cls.temp.name)
        cls.pairs = {f: (TTFont(os.path.join(FONT_DIR, f + '.ttf')),
                         TTFont(os.path.join(cls.temp.name, f + '.ttf'))) for f in FONTS}

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_every_character_of_the_core_texts_is_kept(self):
        characters = core_characters()
        # The sources' and catalogs' Greek letters, symbols and escapes are among them.
        for c in 'λθΔ°−äöüß':
            self.assertIn(ord(c), characters)
        for face, (whole, part) in self.pairs.items():
            whole_map, part_map = whole.getBestCmap(), part.getBestCmap()
            lost = {'U+%04X %s (%s)' % (c, chr(c), where) for c, where in characters.items()
                    if c in whole_map and c not in part_map}
            self.assertEqual(lost, set(), face)

    def test_kept_glyphs_are_drawn_as_from_the_whole_font(self):
        for face, (whole, part) in self.pairs.items():
            for table, fields in [('head', ['unitsPerEm', 'xMin', 'yMin', 'xMax', 'yMax']),
                                  ('hhea', ['ascent', 'descent', 'lineGap'])]:
                for field in fields:
                    self.assertEqual(getattr(whole[table], field), getattr(part[table], field),
                                     f'{face} {table}.{field}')
            whole_map, part_map = whole.getBestCmap(), part.getBestCmap()
            self.assertGreater(len(part_map), 190, face)  # ASCII and Latin-1 at least
            whole_glyphs, part_glyphs = whole['glyf'], part['glyf']
            pairs = [(whole_map[c], part_map[c], 'U+%04X' % c) for c in part_map]
            pairs.append((whole.getGlyphOrder()[0], part.getGlyphOrder()[0], '.notdef'))
            for whole_name, part_name, what in pairs:
                a, b = whole_glyphs[whole_name], part_glyphs[part_name]
                coordinates_a, ends_a, flags_a = a.getCoordinates(whole_glyphs)
                coordinates_b, ends_b, flags_b = b.getCoordinates(part_glyphs)
                self.assertEqual(list(coordinates_a), list(coordinates_b), f'{face} {what}')
                self.assertEqual(ends_a, ends_b, f'{face} {what}')
                # Only the on-curve bit shapes the outline.
                self.assertEqual([f & 1 for f in flags_a], [f & 1 for f in flags_b], f'{face} {what}')
                box = lambda g: tuple(getattr(g, k, 0) for k in ('xMin', 'yMin', 'xMax', 'yMax'))
                self.assertEqual(box(a), box(b), f'{face} {what}')
                self.assertEqual(whole['hmtx'][whole_name], part['hmtx'][part_name], f'{face} {what}')

    def test_a_catalog_brings_the_letters_of_its_script(self):
        # A translator's catalog in Polish, Greek, Russian and Serbian: the build keeps its
        # letters, whatever the sources name today.
        samples = ['Zażółć gęślą jaźń', 'Ελληνικά φωτόνιο ΆΈΉΊΌΎΏ', 'Съешь же ещё этих мягких булок',
                   'Ђорђе љубав џеп']
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'po'))
            with open(os.path.join(root, 'po', 'xx.po'), 'w', encoding='utf-8') as f:
                for n, sample in enumerate(samples):
                    f.write(f'msgid "Text {n}"\nmsgstr "{sample}"\n\n')
            printed = set(subprocess.run([sys.executable, SUBSETTER, '--characters', root],
                                         check=True, capture_output=True, text=True).stdout.split())
        missing = {c for sample in samples for c in sample
                   if c != ' ' and 'U+%04X' % ord(c) not in printed}
        self.assertEqual(missing, set())
        # Letters no catalog names stay out of the page.
        for absent in 'ЖЯ':
            if absent not in ''.join(samples):
                self.assertNotIn('U+%04X' % ord(absent), printed)

    def test_a_new_text_brings_its_characters(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'draw'))
            os.makedirs(os.path.join(root, 'web', 'page'))
            with open(os.path.join(root, 'draw', 'new_label.h'), 'w', encoding='utf-8') as f:
                f.write('inline constexpr char kLabel[] = "\u2300 20 mm \\u25CF";\n')
            with open(os.path.join(root, 'web', 'page', 'note.js'), 'w', encoding='utf-8') as f:
                f.write("const note = '\\u{2713} fertig \u2605';\n")
            printed = subprocess.run([sys.executable, SUBSETTER, '--characters', root], check=True,
                                     capture_output=True, text=True).stdout.split()
        for code in ['U+2300', 'U+25CF', 'U+2713', 'U+2605', 'U+00E4']:
            self.assertIn(code, printed)
        # Nothing there names the umbrella or lambda.
        self.assertNotIn('U+2602', printed)
        self.assertNotIn('U+03BB', printed)


if __name__ == '__main__':
    unittest.main(verbosity=2)
