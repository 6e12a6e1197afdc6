// Text boxes rendered by QtGui, the desktop's glyph source.
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/font_face.h"
#include "platform/text_boxes.h"

namespace {

QColor QColorFrom(TColor color) {
  const TColor c = ResolveColor(color);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The length is passed along because a string_view need not end in a null byte.
QString QStringFrom(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TBitmap RenderTextBox(const TFont& font, TColor brushColor, std::string_view text) {
  const QFont qfont = QFontFor(font);
  const QString qtext = QStringFrom(text);
  const QFontMetrics metrics(qfont);
  TBitmap box;
  box.SetWidth(metrics.horizontalAdvance(qtext));
  box.SetHeight(metrics.height());
  if (box.Width() == 0 || box.Height() == 0) return box;
  // The image borrows the box's own pixel memory instead of copying it, so painting fills the box
  // directly. Rows follow each other without padding, 4 bytes a pixel: 10 pixels wide makes 40
  // bytes a row. The box must keep its size while the image is in use.
  QImage image(reinterpret_cast<uchar*>(box.Bits()), box.Width(), box.Height(),
               static_cast<qsizetype>(box.Width()) * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  // Overhanging glyph parts (italics, some bold letters) stay inside the opaque box.
  painter.fillRect(image.rect(), QColorFrom(brushColor));
  painter.setFont(qfont);
  painter.setPen(QColorFrom(font.Color));
  // drawText takes the baseline's position: with an ascent of 12, the line's top falls on row 0.
  painter.drawText(QPoint(0, metrics.ascent()), qtext);
  return box;
}

// Same font and metrics as RenderTextBox, so both give one size.
TPoint MeasureTextBox(const TFont& font, std::string_view text) {
  const QFontMetrics metrics(QFontFor(font));
  return {metrics.horizontalAdvance(QStringFrom(text)), metrics.height()};
}
