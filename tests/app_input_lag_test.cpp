// Lateness belongs to the key press that was late. Once it is handled, steps from other
// sources (a drag, a value set by a screen reader) put their views on the screen before
// their handler returns again, without waiting for another, timely key press.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QKeyEvent>
#include <QStyle>
#include <chrono>

#include "tests/app_window_fixture.h"

namespace {

// The energy slider after one key press that waited half a second in the queue, and the
// window's next paint, which shows that press's step.
class AfterALateKeyPress : public ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    if (HasFatalFailure()) return;
    bar = FocusSlider(form->ScrollBar2, 3000);
    PressAgedKey(bar, Qt::Key_Right, 0);  // on time: learns the window system's clock
    PressAgedKey(bar, Qt::Key_Right, 500);
    QCoreApplication::processEvents();
    ASSERT_EQ(bar->Position(), 3002);
  }

  TScrollBar* bar = nullptr;
};

TEST_F(AfterALateKeyPress, ADragCopiesItsStepsAtOnce) {
  const QPoint thumb = SliderPart(*bar, QStyle::SC_ScrollBarSlider).center();
  const QPoint to = thumb + (bar->orientation() == Qt::Vertical ? QPoint(0, 30) : QPoint(30, 0));
  PaintRecorder recorder{form->PaintBox1, form->PaintBox3};
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
  QTest::mouseMove(bar, to);
  EXPECT_GT(bar->Position(), 3002);
  EXPECT_TRUE(recorder.painted.contains(QStringLiteral("PaintBox1"))) << "the diagram waited";
  EXPECT_TRUE(recorder.painted.contains(QStringLiteral("PaintBox3"))) << "the spectrum waited";
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
}

TEST_F(AfterALateKeyPress, AValueFromAScreenReaderIsCopiedAtOnce) {
  PaintRecorder recorder{form->PaintBox1, form->PaintBox3};
  QAccessible::queryAccessibleInterface(bar)->valueInterface()->setCurrentValue(412.3);
  EXPECT_EQ(bar->Position(), 4123);
  EXPECT_EQ(recorder.painted, (QStringList{"PaintBox1", "PaintBox3"}));
}

}  // namespace
