#include "app/controls/edit.h"

#include <QPainter>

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
  update();
}
