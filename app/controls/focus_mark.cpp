#include "app/controls/focus_mark.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include "app/controls/window_style.h"

FocusMark::FocusMark(QWidget* window) : QFocusFrame(window), window_(window) {
  setObjectName(QStringLiteral("FocusMark"));
  // Qt shows the frame with its parent until it is given a control; at first there is none.
  hide();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* /*old*/, QWidget* now) { Follow(now); });
  Follow(QApplication::focusWidget());
}

void FocusMark::Follow(QWidget* focused) {
  const bool marked = focused != nullptr && window_->isAncestorOf(focused) &&
                      (qobject_cast<QAbstractSlider*>(focused) != nullptr ||
                       qobject_cast<QPushButton*>(focused) != nullptr);
  // The frame places itself just in front of its control, with the style's focus-frame
  // margin around it, and follows the control when it is hidden, moved or reparented.
  setWidget(marked ? focused : nullptr);
}

void FocusMark::SetZoom(double zoom) {
  width_ = ZoomedLineWidth(Width, zoom);
  // Qt hides the frame when its control changes style, as the zoom's style does; given
  // the control again, the frame takes the new margins and shows itself.
  QWidget* marked = widget();
  setWidget(nullptr);
  setWidget(marked);
  update();
}

void FocusMark::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect outer = rect();
  const QRect inner = outer.adjusted(width_, width_, -width_, -width_);
  // Only the ring: the control inside shows through unchanged.
  painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
  painter.fillRect(outer, QColorFromTColor(CurrentWindowColours().FocusMark));
}
