#include "app/controls/edit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {
constexpr int TextMargin = 2;
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setAttribute(Qt::WA_NoMousePropagation);
  // The field paints every one of its pixels, so the panel beneath need not be painted
  // first whenever a read-out changes.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setTextMargins(TextMargin, 0, 0, 0);
  connect(this, &QLineEdit::textChanged, this, [this] { showsReadOut_ = false; });
}

void TEdit::SetText(const QString& text) {
  setText(text);
  setCursorPosition(0);
  if (fitsWords_) FitWord();
}

// The width QLineEdit shows the text in: it clips to its contents less the text margins,
// and starts the text two pixels in.
int TEdit::TextRoom() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  return contents.marginsRemoved(textMargins()).width() - 2;
}

void TEdit::FitWord() {
  if (wordFitted_) {
    setFont(ownFont_);
    setGeometry(ownGeometry_);
    wordFitted_ = false;
  }
  const QString& shown = text();
  if (std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); })) return;
  // The advance, or the ink where a glyph reaches beyond it.
  const auto width = [&](const QFont& f) {
    const QFontMetricsF metrics(f);
    return static_cast<int>(std::ceil(
        std::max(metrics.horizontalAdvance(shown), metrics.tightBoundingRect(shown).right())));
  };
  QFont font = this->font();
  if (width(font) <= TextRoom()) return;
  ownFont_ = font;
  ownGeometry_ = geometry();
  wordFitted_ = true;
  const int smallest = (font.pixelSize() * 3 + 3) / 4;
  while (font.pixelSize() > smallest && width(font) > TextRoom()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  setFont(font);
  const int missing = width(font) - TextRoom();
  if (missing > 0) setGeometry(ownGeometry_.adjusted(-missing, 0, 0, 0));
}

void TEdit::ShowReadOut(std::string_view text) {
  if (showsReadOut_ && shownReadOut_.View() == text) return;
  SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  shownReadOut_.Clear();
  shownReadOut_.Append(text);
  showsReadOut_ = true;
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QColor(0, 0, 0));
  for (int i = 0; i < border_; ++i) painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
}

void TEdit::SetZoom(double zoom) {
  setTextMargins(ZoomedLength(TextMargin, zoom), 0, 0, 0);
  border_ = ZoomedLineWidth(1, zoom);
  // The zoom has just given the field its own font and place at the zoom.
  wordFitted_ = false;
  if (fitsWords_) FitWord();
  update();
}
