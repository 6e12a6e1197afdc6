#!/usr/bin/env python3
"""Subsets the views' font files for the page to the characters its texts can use.

The page carries the fonts inside its WebAssembly core; whole, they are most of its size,
and the views draw a few dozen glyphs of them. The kept characters are every character the
texts of the sources name (written out or as \\u escapes: the views' labels, the pictures'
captions, the lesson texts, the page, every message catalog), and all of printable ASCII
and Latin-1 besides. Each build reads the texts again, so a new text or a new catalog brings
its own characters, in whatever script the whole fonts cover; every glyph kept beyond those
would make each opening of the page unpack and read it. Outlines and metrics stay exactly
as they are (no hinting: the rasterizer ignores it), so the views' pixels do not change.

Usage: [PYFTSUBSET=path] subset_fonts.py OUTPUT_DIR SOURCE_ROOT FONT.ttf...
       subset_fonts.py --characters SOURCE_ROOT   (prints the kept code points)
"""
import os
import re
import subprocess
import sys

# The folders whose texts may reach the views or the page, relative to the source root.
TEXT_FOLDERS = ['draw', 'model', 'pictures', 'platform', 'web', 'po']
# .py: the tests' pseudo-language is written out by its generator in po/.
TEXT_SUFFIXES = ('.cpp', '.h', '.js', '.html', '.css', '.po', '.pot', '.txt', '.json', '.py')

# Always kept: printable ASCII and Latin-1, whose digits, signs and letters a number or a
# name may bring at run time, and U+FFFD, which stands for bytes that are no UTF-8.
BLOCKS = [(0x20, 0x7E), (0xA0, 0xFF), (0xFFFD, 0xFFFD)]

ESCAPE = re.compile(r'\\u\{?([0-9A-Fa-f]{4,6})\}?|\\U([0-9A-Fa-f]{8})')


def characters_in(text):
    found = {ord(c) for c in text if ord(c) > 0x7E}
    for match in ESCAPE.finditer(text):
        found.add(int(match.group(1) or match.group(2), 16))
    return found


def source_characters(root):
    found = set()
    for folder in TEXT_FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                with open(os.path.join(directory, name), encoding='utf-8', errors='ignore') as f:
                    found |= characters_in(f.read())
    return found


def kept_characters(root):
    kept = set()
    for first, last in BLOCKS:
        kept.update(range(first, last + 1))
    # Control characters and surrogates have no glyphs to keep.
    kept |= {c for c in source_characters(root) if c >= 0x20 and not 0xD800 <= c <= 0xDFFF}
    return sorted(kept)


def main(argv):
    if len(argv) == 3 and argv[1] == '--characters':
        print(' '.join('U+%04X' % c for c in kept_characters(argv[2])))
        return 0
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    output_dir, root, fonts = argv[1], argv[2], argv[3:]
    os.makedirs(output_dir, exist_ok=True)
    unicodes = ','.join('%04X' % c for c in kept_characters(root))
    for font in fonts:
        output = os.path.join(output_dir, os.path.basename(font))
        subprocess.run([os.environ.get('PYFTSUBSET', 'pyftsubset'), font, '--unicodes=' + unicodes, '--output-file=' + output,
                        # The rasterizer reads outlines, advances and the vertical metrics
                        # only: no hinting, no layout tables, no glyph names.
                        '--no-hinting', '--layout-features=', '--no-glyph-names',
                        '--drop-tables+=GDEF,GPOS,GSUB',
                        # The missing glyph keeps its box, as in the whole font.
                        '--notdef-outline', '--no-recalc-bounds', '--no-recalc-timestamp'],
                       check=True)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
