// Text, the one operation handed to QtGui: a painter on an image that shares the
// bitmap's buffer.
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/canvas.h"
#include "platform/font_face.h"

namespace {

QColor QColorFrom(TColor color) {
  const TColor c = ResolveColor(color);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

TPoint TCanvas::TextExtent(const std::string& text) const {
  const QFontMetrics metrics(QFontFor(Font));
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (bitmap_.Width() == 0 || bitmap_.Height() == 0) return;
  const QString string = QString::fromStdString(text);
  const QFont font = QFontFor(Font);
  const QFontMetrics metrics(font);
  const QRect box(x, y, metrics.horizontalAdvance(string), metrics.height());

  QImage image(reinterpret_cast<uchar*>(bitmap_.Bits()), bitmap_.Width(), bitmap_.Height(),
               static_cast<qsizetype>(bitmap_.Width()) * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  // Overhanging glyph parts (italics, some bold letters) stay inside the opaque box.
  painter.setClipRect(box);
  painter.fillRect(box, QColorFrom(Brush.Color));
  painter.setFont(font);
  painter.setPen(QColorFrom(Font.Color));
  painter.drawText(QPoint(x, y + metrics.ascent()), string);
}
