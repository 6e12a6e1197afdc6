#include "pictures/maker/text_ink.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace {

// Room around the origin for the scratch drawing: enough for every text of the pictures.
constexpr int kScratchMargin = 64;
constexpr int kScratchWidth = 640;
constexpr int kScratchHeight = 160;

// The text in black on white, its baseline's left end at (kScratchMargin, kScratchHeight / 2).
QImage Scratch(const QString& text, const QFont& font) {
  QImage scratch(kScratchWidth, kScratchHeight, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  QPainter painter(&scratch);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(kScratchMargin, kScratchHeight / 2), text);
  painter.end();
  // Any grey pixel means the glyphs were smoothed after all; the pictures' texts must
  // be of one colour.
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      const QRgb pixel = row[x] & 0xFFFFFFu;
      if (pixel != 0xFFFFFFu && pixel != 0u) throw std::runtime_error("text was anti-aliased");
    }
  }
  return scratch;
}

QRect InkOfScratch(const QImage& scratch) {
  int left = scratch.width(), top = scratch.height(), right = -1, bottom = -1;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      if ((row[x] & 0xFFFFFFu) != 0u) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  const QRect ink = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
  if (!ink.isEmpty() && (ink.left() == 0 || ink.top() == 0 || ink.right() == kScratchWidth - 1 ||
                         ink.bottom() == kScratchHeight - 1)) {
    throw std::runtime_error("text too large for the scratch picture");
  }
  return ink;
}

bool Fits(const QRect& ink, QSize box) {
  return !ink.isEmpty() && ink.width() <= box.width() && ink.height() <= box.height();
}

}  // namespace

QFont InkFont(TextLook look, int pixelSize, int stretch) {
  QFont font;
  // Fonts installed by the set-up script, so every machine makes the same pictures.
  font.setFamilies(look.face == Face::Serif ? QStringList{"Liberation Serif", "DejaVu Serif"}
                                            : QStringList{"Liberation Sans", "DejaVu Sans"});
  font.setPixelSize(pixelSize);
  font.setBold(look.bold);
  font.setItalic(look.italic);
  font.setStretch(stretch);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QRect InkBounds(const QString& text, const QFont& font) {
  return InkOfScratch(Scratch(text, font)).translated(-kScratchMargin, -kScratchHeight / 2);
}

void PutInk(QImage& picture, const QString& text, const QFont& font, QPoint inkTopLeft,
            QColor colour) {
  const QImage scratch = Scratch(text, font);
  const QRect ink = InkOfScratch(scratch);
  const QPoint shift = inkTopLeft - ink.topLeft();
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x) {
      if ((scratch.pixel(x, y) & 0xFFFFFFu) != 0u) continue;
      const QPoint target = QPoint(x, y) + shift;
      if (!picture.rect().contains(target)) throw std::out_of_range("text outside the picture");
      picture.setPixel(target, colour.rgb());
    }
  }
}

QFont FittingFont(const QString& text, TextLook look, QSize box) {
  // Squeezing keeps the height the description asks for when a face runs wider than
  // the original's; widening is kept small so the letters keep their shape.
  constexpr int kNarrowest = 75;
  constexpr int kWidest = 115;
  for (int size = 2 * box.height(); size >= 4; --size) {
    if (InkBounds(text, InkFont(look, size)).height() > box.height()) continue;
    for (int stretch = kWidest; stretch >= kNarrowest; --stretch) {
      const QFont font = InkFont(look, size, stretch);
      if (Fits(InkBounds(text, font), box)) return font;
    }
  }
  throw std::runtime_error("no font fits the box of \"" + text.toStdString() + "\"");
}

void PutTextInBox(QImage& picture, const QString& text, TextLook look, QRect box, QColor colour) {
  const QFont font = FittingFont(text, look, box.size());
  const QRect ink = InkBounds(text, font);
  const QPoint inkTopLeft(box.left() + (box.width() - ink.width()) / 2,
                          box.top() + (box.height() - ink.height()) / 2);
  PutInk(picture, text, font, inkTopLeft, colour);
}
