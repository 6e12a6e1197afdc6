#!/usr/bin/env python3
"""Writes the stored view pictures as runs of one colour per row, as C++ arrays, for the web
build: the page builds each picture from its few thousand runs instead of decoding a PNG
file at its start. PNG is lossless, so the runs give every pixel the desktop loads from the
same file; only 8-bit RGB files without interlacing are taken, as the stored ones are.

Usage: write_picture_runs.py OUTPUT.cpp Name=picture.png [Name=picture.png ...]
"""
import struct
import sys
import zlib


def rows_of(path):
    """The picture's width, height and rows of (red, green, blue) pixels."""
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    at, packed, header = 8, b'', None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', data[at + 8:at + 21])
        elif kind == b'IDAT':
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 2, 0):
        sys.exit(f'{path}: only 8-bit RGB without interlacing is taken')
    raw = zlib.decompress(packed)
    stride = 3 * width
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 3] if x >= 3 else 0
            up = above[x]
            up_left = above[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - up_left
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - up_left), 2, up_left))[2]
                line[x] = (line[x] + near) & 0xFF
            elif kind != 0:
                sys.exit(f'{path}: row {y} has an unknown filter {kind}')
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, 3)])
        above = line
    return width, height, rows


def runs_of(row):
    """The row as (colour, count) runs, each colour 0x00BBGGRR as the code's colours are."""
    runs = []
    for red, green, blue in row:
        word = blue << 16 | green << 8 | red
        if runs and runs[-1][0] == word:
            runs[-1][1] += 1
        else:
            runs.append([word, 1])
    return runs


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = ['// Written by pictures/write_picture_runs.py from pictures/stored; do not edit.',
           '#include "pictures/picture_runs.h"', '']
    for entry in sys.argv[2:]:
        name, path = entry.split('=', 1)
        width, height, rows = rows_of(path)
        runs, row_starts = [], []
        for row in rows:
            row_starts.append(len(runs))
            runs.extend(runs_of(row))
        row_starts.append(len(runs))
        out.append(f'static const PictureRun {name}Runs[] = {{')
        out.extend(f'    {{0x{word:08X}u, {count}}},' for word, count in runs)
        out.append('};')
        out.append(f'static const unsigned {name}RowStarts[] = {{')
        out.extend('    ' + ', '.join(str(s) for s in row_starts[i:i + 16]) + ','
                   for i in range(0, len(row_starts), 16))
        out.append('};')
        out.append(f'extern const PictureRuns {name}{{{width}, {height}, {name}Runs, {name}RowStarts}};')
        out.append('')
    with open(sys.argv[1], 'w') as file:
        file.write('\n'.join(out))


main()
