#include "app/scroll_bar.h"

#include <QKeyEvent>

#include "app/input_lag.h"

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_NoMousePropagation);
  connect(this, &QAbstractSlider::actionTriggered, this, &TScrollBar::StepThroughPassedPositions);
  connect(this, &QAbstractSlider::valueChanged, this, [this] { emit Change(); });
}

// Qt's own key map differs (horizontal bars run the arrows the other way), so every key
// this slider answers is handled here.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
  NoteInputEvent(event->timestamp());
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      setValue(value() - singleStep());
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      setValue(value() + singleStep());
      break;
    case Qt::Key_PageUp:
      setValue(value() - pageStep());
      break;
    case Qt::Key_PageDown:
      setValue(value() + pageStep());
      break;
    case Qt::Key_Home:
      setValue(minimum());
      break;
    case Qt::Key_End:
      setValue(maximum());
      break;
    default:
      event->ignore();
      EndInputEvent();
      return;
  }
  event->accept();
  EndInputEvent();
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
