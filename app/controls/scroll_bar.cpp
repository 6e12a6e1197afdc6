#include "app/controls/scroll_bar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "app/input_timing/input_lag.h"
#include "app/input_timing/key_flood.h"

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), shownPosition_(sliderPosition()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_NoMousePropagation);
  // The style paints every pixel of the bar, so the panel beneath need not be painted first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar::StepThroughPassedPositions);
  connect(this, &QAbstractSlider::valueChanged, this, [this] { emit Change(); });
}

// Qt's own key map differs (horizontal bars run the arrows the other way), so every key
// this slider answers is handled here.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
  NoteInputEvent(event->timestamp());
  if (!StepForKey(event->key())) {
    event->ignore();
    EndInputEvent();
    return;
  }
  // A flood of this key may from now on be held before Qt handles it (key_flood.h).
  if (event->spontaneous())
    KeyFlood::Learn(event->nativeScanCode(), event->nativeModifiers(), event->key());
  event->accept();
  EndInputEvent();
}

bool TScrollBar::StepForKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      setValue(value() - singleStep());
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      setValue(value() + singleStep());
      return true;
    case Qt::Key_PageUp:
      setValue(value() - pageStep());
      return true;
    case Qt::Key_PageDown:
      setValue(value() + pageStep());
      return true;
    case Qt::Key_Home:
      setValue(minimum());
      return true;
    case Qt::Key_End:
      setValue(maximum());
      return true;
    default:
      return false;
  }
}

// A drag can carry the thumb several positions at once; the views follow the thumb
// through each of them. Qt sets the value to the thumb's position right after this signal,
// so the positions before it are passed here and the thumb is put back where it was.
void TScrollBar::StepThroughPassedPositions(int action) {
  if (action != QAbstractSlider::SliderMove) return;
  const int target = sliderPosition();
  const int step = target > value() ? 1 : -1;
  while (value() != target && value() + step != target) setValue(value() + step);
  setSliderPosition(target);
}

// A step moves only the thumb, so only its old and new place are repainted: the whole bar,
// 337 rows for the angle, costs more to paint than a step's drawing of the views (the
// painter hands fills that tall to its thread pool, see ThumbAt). At either end the arrows
// change their look, and any other change may move anything, so those repaint the whole bar
// as before.
void TScrollBar::sliderChange(SliderChange change) {
  const int before = shownPosition_;
  shownPosition_ = sliderPosition();
  const auto atEnd = [this](int position) {
    return position == minimum() || position == maximum();
  };
  if (change != SliderValueChange || atEnd(before) || atEnd(shownPosition_)) {
    QScrollBar::sliderChange(change);
    return;
  }
  update(ThumbAt(before) | ThumbAt(shownPosition_));
}

// Qt repaints a let-go thumb only inside the rectangle the style reports for it, which
// left a line of the pressed thumb's darker outline behind.
void TScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasDown = isSliderDown();
  QScrollBar::mouseReleaseEvent(event);
  if (wasDown) update(ThumbAt(sliderPosition()));
}

// The thumb's place with a margin along the bar: styles draw its outline and shade a pixel
// or two beyond the rectangle they report for it (Fusion 2 device pixels at a scale of 2).
// A quarter of the bar's thickness (3 pixels at 100 %, growing with the window's zoom)
// covers that and keeps the repainted place small: a step of the angle repaints 33 rows of
// the bar instead of 51. The painter hands a fill of 96 device rows or more to its thread
// pool, and waking and waiting for the pool takes longer than such a fill.
QRect TScrollBar::ThumbAt(int position) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.sliderPosition = position;
  option.sliderValue = position;
  const QRect thumb =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  if (orientation() == Qt::Vertical) {
    const int margin = (width() + 3) / 4;
    return thumb.adjusted(0, -margin, 0, margin);
  }
  const int margin = (height() + 3) / 4;
  return thumb.adjusted(-margin, 0, margin, 0);
}

// A bar neither under the pointer nor pressed has no hovered or pressed part: the style
// option it makes for itself is then the one Qt's own paint makes.
bool TScrollBar::AtRest() const {
  return !underMouse() && !isSliderDown() && QGuiApplication::mouseButtons() == Qt::NoButton;
}

// On a scaled screen a step of a bar at rest is copied from kept pixels where that gives
// the style's own pixels (scroll_bar_pixels.h); everything else the style paints.
void TScrollBar::paintEvent(QPaintEvent* event) {
  if (devicePixelRatio() > 1 && AtRest()) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    QPainter painter(this);
    if (kept_.Paint(painter, event->region(), option, this)) return;
  }
  QScrollBar::paintEvent(event);
}
