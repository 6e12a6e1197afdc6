// Pixel-exact drawing on a picture: runs and single pixels in a given colour, so the
// stored pictures hold exactly the pixels their descriptions list.
#pragma once

#include <QColor>
#include <QImage>

// A 24-bit picture (stored as RGB32) filled with white.
QImage WhitePicture(int width, int height);

void PutPixel(QImage& picture, int x, int y, QColor colour);
// Columns first..last of one row, both ends included.
void PutRow(QImage& picture, int y, int first, int last, QColor colour);
// Rows first..last of one column, both ends included.
void PutColumn(QImage& picture, int x, int first, int last, QColor colour);
// The filled rectangle of columns left..right and rows top..bottom, ends included.
void PutBlock(QImage& picture, int left, int top, int right, int bottom, QColor colour);
