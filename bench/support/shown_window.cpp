#include "bench/support/shown_window.h"

#include <QTest>

ClassroomWindow& ShownWindow() {
  static ClassroomWindow* form = [] {
    auto* window = new ClassroomWindow;
    window->show();
    window->activateWindow();
    // Without a window manager (a virtual X server) the window may never become active;
    // the benchmarks send their keys to the controls directly, so shown is enough there.
    if (!QTest::qWaitForWindowActive(window) && !QTest::qWaitForWindowExposed(window)) {
      qFatal("the window was not shown");
    }
    if (RecalculateRunCount() == 0) {
      Recalculate();
      DrawSetup();
    }
    return window;
  }();
  return *form;
}
