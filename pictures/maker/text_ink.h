// Texts drawn without anti-aliasing, so every ink pixel has exactly the text's colour,
// and fitted to the ink box a picture's description gives.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

enum class Face { Sans, Serif };

struct TextLook {
  Face face = Face::Sans;
  bool bold = false;
  bool italic = false;
};

// The installed face for a look, at a pixel size and a horizontal stretch in percent.
QFont InkFont(TextLook look, int pixelSize, int stretch = 100);

// The rectangle of the pixels that the text inks when drawn at the origin (its
// baseline's left end at (0, 0)); empty for a text without ink.
QRect InkBounds(const QString& text, const QFont& font);

// Draws the text so that its ink's top-left pixel lands on inkTopLeft.
void PutInk(QImage& picture, const QString& text, const QFont& font, QPoint inkTopLeft,
            QColor colour);

// The largest font of the look whose ink fits the box, squeezed or widened a little
// where that lets the ink fill the box's width as well. Throws if nothing fits.
QFont FittingFont(const QString& text, TextLook look, QSize box);

// Draws the text in the fitting font, its ink centred in the box (both ends included).
void PutTextInBox(QImage& picture, const QString& text, TextLook look, QRect box, QColor colour);
