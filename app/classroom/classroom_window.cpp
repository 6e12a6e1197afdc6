#include "app/classroom/classroom_window.h"

#include "app/accessibility/accessibility.h"
#include "app/lesson_tools/predict_first.h"
#include "app/lesson_tools/source_menu.h"
#include "app/menu/context_menu.h"
#include "app/zoom/window_zoom.h"

namespace {

// The accessible interfaces are installed before the window makes its first control, so
// that every control and the first drawing have them.
const StartPositions& AfterAccessibleInterfaces(const StartPositions& start) {
  InstallAccessibleInterfaces();
  return start;
}

}  // namespace

ClassroomWindow::ClassroomWindow(QWidget* parent) : ClassroomWindow(StartPositions{}, parent) {}

// The window has drawn its views and connected its handlers; the features follow in the
// order they have always been attached, before any event reaches the window.
ClassroomWindow::ClassroomWindow(const StartPositions& start, QWidget* parent)
    : TForm1(AfterAccessibleInterfaces(start), parent) {
  // The nuclide's name beside the energy read-out is a control of the window's layout.
  CreateNuclideLabel(*this);
  CreatePredictionBar(*this);
  RecordLayout();
  DescribeForAccessibility(*this);
  InstallContextMenu(*this);
  zoom_ = new WindowZoom(*this);
}
