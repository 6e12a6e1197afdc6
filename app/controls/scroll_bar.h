// A slider that takes the keyboard focus and follows the keyboard like this program's
// sliders do: left and up decrease, right and down increase by the small step, Page Up
// and Page Down move by the large step, Home and End go to the ends. Every change of the
// position raises Change once, also for every position the thumb passes while dragged.
#pragma once

#include <QScrollBar>

#include "app/controls/scroll_bar_pixels.h"
#include "app/input_timing/key_stepper.h"

class TScrollBar : public QScrollBar, public KeyStepper {
  Q_OBJECT

 public:
  TScrollBar(Qt::Orientation orientation, QWidget* parent);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  int LargeChange() const { return pageStep(); }

  // The step of one press of a key this slider answers; false for any other key.
  bool StepForKey(int key) override;

 signals:
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void sliderChange(SliderChange change) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void StepThroughPassedPositions(int action);
  QRect ThumbAt(int position);
  bool AtRest() const;

  // Where the thumb was last drawn, to repaint only what a move changes.
  int shownPosition_;
  ScrollBarPixels kept_;
};
