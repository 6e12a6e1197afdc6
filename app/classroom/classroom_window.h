// The program's window as main, the tests and the benchmarks build it: the specified window
// (unit1) with the classroom features attached in one place, so that the window itself
// knows none of them: the accessible interfaces, the context menu with the worksheet, and
// the zoom and full screen.
#pragma once

#include "app/unit1.h"

class WindowZoom;

class ClassroomWindow : public TForm1 {
 public:
  explicit ClassroomWindow(QWidget* parent = nullptr);
  explicit ClassroomWindow(const StartPositions& start, QWidget* parent = nullptr);

  // The zoom of the whole content and full screen (window_zoom.h).
  WindowZoom& Zooming() const { return *zoom_; }

 private:
  WindowZoom* zoom_ = nullptr;
};
