// Text, the one operation handed to QtGui. A text box is opaque and its glyphs carry no
// anti-aliasing, so its pixels depend on the font, the two colours and the text alone, not
// on what lies under it: each box is rendered once and copied from then on, which keeps
// the labels of the views off the cost of a slider step.
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <compare>
#include <map>

#include "platform/canvas.h"
#include "platform/font_face.h"

namespace {

QColor QColorFrom(TColor color) {
  const TColor c = ResolveColor(color);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

struct TextBoxKey {
  std::string family;
  int size;
  bool bold;
  bool italic;
  TColor fontColor;
  TColor brushColor;
  std::string text;
  auto operator<=>(const TextBoxKey&) const = default;
};

TBitmap RenderTextBox(const QFont& font, TColor fontColor, TColor brushColor, const QString& text) {
  const QFontMetrics metrics(font);
  TBitmap box;
  box.SetWidth(metrics.horizontalAdvance(text));
  box.SetHeight(metrics.height());
  if (box.Width() == 0 || box.Height() == 0) return box;
  QImage image(reinterpret_cast<uchar*>(box.Bits()), box.Width(), box.Height(),
               static_cast<qsizetype>(box.Width()) * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  // Overhanging glyph parts (italics, some bold letters) stay inside the opaque box.
  painter.fillRect(image.rect(), QColorFrom(brushColor));
  painter.setFont(font);
  painter.setPen(QColorFrom(fontColor));
  painter.drawText(QPoint(0, metrics.ascent()), text);
  return box;
}

// The program draws a handful of different labels, so the store stays small.
const TBitmap& TextBox(const TFont& font, TColor brushColor, const std::string& text) {
  static std::map<TextBoxKey, TBitmap> rendered;
  TextBoxKey key{font.Name,
                 font.Size,
                 font.Style.Bold,
                 font.Style.Italic,
                 ResolveColor(font.Color),
                 ResolveColor(brushColor),
                 text};
  const auto known = rendered.find(key);
  if (known != rendered.end()) return known->second;
  TBitmap box = RenderTextBox(QFontFor(font), font.Color, brushColor, QString::fromStdString(text));
  return rendered.emplace(std::move(key), std::move(box)).first->second;
}

}  // namespace

TPoint TCanvas::TextExtent(const std::string& text) const {
  const QFontMetrics metrics(QFontFor(Font));
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Draw(x, y, TextBox(Font, Brush.Color, text));
}
