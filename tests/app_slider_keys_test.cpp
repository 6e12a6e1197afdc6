// The sliders under the keyboard and the mouse: positions, read-outs and views follow
// the model; the angle slider alone redraws the setup view.
#include <QStyle>

#include "tests/app_window_fixture.h"

namespace {

// Drives the window's three sliders by key presses, direct value changes and a mouse drag, and
// checks what each step redraws. The key cases form a table: each starts one slider at a known
// position, sends one key, and compares the new position, the run counters and the views with what
// is expected. The run counters and view bitmaps are shared by the whole program, so tests take a
// reading before the step and judge only the difference. Two further tests cover the order of
// repaints within a step and the positions passed during a drag.
enum class Slider { Angle, Energy, Zoom };

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when a slider is added.
TScrollBar* SliderOf(const TForm1& form, Slider slider) {
  switch (slider) {
    case Slider::Angle:
      return form.ScrollBar1;
    case Slider::Energy:
      return form.ScrollBar2;
    case Slider::Zoom:
      return form.ScrollBar3;
  }
  return nullptr;
}

// When expected equals from, the key must have no effect, redraws included. The name becomes part
// of the test's name, so it must be unique and made of letters and digits.
struct KeyCase {
  const char* name;
  Slider slider;
  int from;
  Qt::Key key;
  int expected;
};

// GoogleTest finds this operator when it prints a parameter, so a failure shows the case's name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
  return out << c.name;
}

// ShownWindow is already a test fixture, so only the parameter interface is added to it.
class SliderKey : public ShownWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SliderKey, MovesThePositionAndRedrawsAsTheModelSays) {
  const KeyCase& c = GetParam();
  // The slider is put at its start before the counters are read, which keeps the redraws of that
  // move out of the differences below.
  TScrollBar* bar = FocusSlider(SliderOf(*form, c.slider), c.from);
  const std::uint64_t recalculations = RecalculateRunCount();
  const std::uint64_t setupDrawings = DrawSetupRunCount();
  // The pixels are copied because a step may redraw SetupBitmap itself; keeping only the pointer
  // would compare the bitmap with itself.
  const TBitmap setupBefore = [&] {
    TBitmap copy = FreshBitmap(SetupBitmap->Width(), SetupBitmap->Height());
    copy.Canvas().Draw(0, 0, *SetupBitmap);
    return copy;
  }();

  QTest::keyClick(bar, c.key);

  EXPECT_EQ(bar->Position(), c.expected);
  // AngleLeft goes from -50 to -51 and needs one recalculation and one setup drawing; EnergyLeft
  // needs one and none; AngleUpAtTop stays at -170 and needs neither.
  const bool moved = c.expected != c.from;
  const bool angle = c.slider == Slider::Angle;
  EXPECT_EQ(RecalculateRunCount() - recalculations, moved ? 1u : 0u);
  EXPECT_EQ(DrawSetupRunCount() - setupDrawings, moved && angle ? 1u : 0u);

  ExpectWindowFollowsItsSliders(*form);
  if (!angle) {
    EXPECT_TRUE(SameBitmap(*SetupBitmap, setupBefore));
  }
}

// Left and up decrease, right and down increase, on the vertical and the horizontal
// sliders alike; Page Up and Page Down move by the large step; ends do not move further.
INSTANTIATE_TEST_SUITE_P(
    Window, SliderKey,
    ::testing::Values(KeyCase{"AngleLeft", Slider::Angle, -50, Qt::Key_Left, -51},
                      KeyCase{"AngleUp", Slider::Angle, -50, Qt::Key_Up, -51},
                      KeyCase{"AngleRight", Slider::Angle, -50, Qt::Key_Right, -49},
                      KeyCase{"AngleDown", Slider::Angle, -50, Qt::Key_Down, -49},
                      KeyCase{"AnglePageUp", Slider::Angle, -50, Qt::Key_PageUp, -51},
                      KeyCase{"AnglePageDown", Slider::Angle, 0, Qt::Key_PageDown, 1},
                      KeyCase{"AngleHome", Slider::Angle, -50, Qt::Key_Home, -170},
                      KeyCase{"AngleEnd", Slider::Angle, -50, Qt::Key_End, 170},
                      KeyCase{"AngleUpAtTop", Slider::Angle, -170, Qt::Key_Up, -170},
                      KeyCase{"AngleDownAtBottom", Slider::Angle, 170, Qt::Key_Down, 170},
                      KeyCase{"EnergyLeft", Slider::Energy, 3000, Qt::Key_Left, 2999},
                      KeyCase{"EnergyUp", Slider::Energy, 3000, Qt::Key_Up, 2999},
                      KeyCase{"EnergyRight", Slider::Energy, 3000, Qt::Key_Right, 3001},
                      KeyCase{"EnergyDown", Slider::Energy, 551, Qt::Key_Down, 552},
                      KeyCase{"EnergyPageUp", Slider::Energy, 3000, Qt::Key_PageUp, 2990},
                      KeyCase{"EnergyPageDown", Slider::Energy, 3000, Qt::Key_PageDown, 3010},
                      KeyCase{"EnergyPageDownClamped", Slider::Energy, 7995, Qt::Key_PageDown,
                              8000},
                      KeyCase{"EnergyHome", Slider::Energy, 3000, Qt::Key_Home, 550},
                      KeyCase{"EnergyEnd", Slider::Energy, 3000, Qt::Key_End, 8000},
                      KeyCase{"EnergyRightAtEnd", Slider::Energy, 8000, Qt::Key_Right, 8000},
                      KeyCase{"EnergyPageUpAtStart", Slider::Energy, 550, Qt::Key_PageUp, 550},
                      KeyCase{"ZoomLeft", Slider::Zoom, 20, Qt::Key_Left, 19},
                      KeyCase{"ZoomRight", Slider::Zoom, 20, Qt::Key_Right, 21},
                      KeyCase{"ZoomPageUp", Slider::Zoom, 20, Qt::Key_PageUp, 19},
                      KeyCase{"ZoomPageDown", Slider::Zoom, 20, Qt::Key_PageDown, 21},
                      KeyCase{"ZoomHome", Slider::Zoom, 20, Qt::Key_Home, 5},
                      KeyCase{"ZoomEnd", Slider::Zoom, 20, Qt::Key_End, 150},
                      KeyCase{"ZoomHomeAtStart", Slider::Zoom, 5, Qt::Key_Home, 5}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A slider step puts its views on the screen before the handler returns, the diagram
// before the spectrum; only the angle repaints the setup view.
TEST_F(ShownWindow, SliderStepRepaintsItsViewsAtOnce) {
  // The lists are compared straight after setValue, with no event processing between, so a repaint
  // that was only queued would be missing.
  PaintRecorder recorder{form->PaintBox1, form->PaintBox2, form->PaintBox3};
  form->ScrollBar2->setValue(3001);
  EXPECT_EQ(recorder.painted, (QStringList{"PaintBox1", "PaintBox3"}));

  recorder.painted.clear();
  form->ScrollBar1->setValue(-49);
  EXPECT_EQ(recorder.painted, (QStringList{"PaintBox1", "PaintBox3", "PaintBox2"}));
}

// The views follow the thumb through every position it passes, not only where it stops.
TEST_F(ShownWindow, DraggingTheThumbRedrawsAtEveryPositionPassed) {
  TScrollBar* bar = form->ScrollBar3;
  const QRect thumb = SliderPart(*bar, QStyle::SC_ScrollBarSlider);
  ASSERT_TRUE(thumb.isValid());

  // Read before the press, so that both differences cover the whole drag.
  const int from = bar->Position();
  const std::uint64_t recalculations = RecalculateRunCount();
  QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
  QTest::mouseMove(bar, thumb.center() + QPoint(60, 0));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(60, 0));

  const int passed = bar->Position() - from;
  // With a single step, a drag that skipped intermediate positions would look the same as one that
  // drew them.
  EXPECT_GT(passed, 1);
  EXPECT_EQ(RecalculateRunCount() - recalculations, static_cast<std::uint64_t>(passed));
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(-50, 3000));
  // How far 60 pixels carry the thumb depends on the slider's geometry, so the reference uses the
  // position reached; angle and energy keep their starting values.
  const ReferenceViews expected = DrawReferenceViews(*form, -50, 3000, bar->Position());
  EXPECT_TRUE(SameBitmap(*DiagramBitmap, expected.diagram));
}

}  // namespace
