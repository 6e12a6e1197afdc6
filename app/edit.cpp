/*
 * A QLineEdit that paints its own border in place of Qt's frame.
 */
#include "app/edit.h"

#include <QPainter>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setAttribute(Qt::WA_NoMousePropagation);
  setTextMargins(2, 0, 0, 0);
}

void TEdit::SetText(const QString& text) {
  setText(text);
  setCursorPosition(0);
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QColor(0, 0, 0));
  // Unshrunk, the outline's right and bottom edges would fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
