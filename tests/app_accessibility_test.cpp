// The window as a screen reader sees it through Qt's accessibility interfaces: the tree of
// roles, names, values and descriptions, and the sliders driven by keys and by the value
// interface. (The events need a listening screen reader: tests/a11y.)
#include <gmock/gmock.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "model/lesson/view_descriptions.h"
#include "tests/app_window_fixture.h"

namespace {

using ::testing::HasSubstr;

// Text and the tests dereference this result without checking it, so pass only objects for which
// Qt can supply an interface. Qt caches the interface and owns it, so nobody here deletes it.
QAccessibleInterface* InterfaceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString Text(QObject* object, QAccessible::Text t) {
  return InterfaceOf(object)->text(t);
}

// Every interface reachable from the window, by its object's name.
void Collect(QAccessibleInterface* node, std::map<QString, QAccessibleInterface*>& found,
             int depth = 0) {
  // Bounds the recursion, so a tree that loops back on itself ends in a failure instead of a stack
  // overflow. ASSERT_LT can only stand in a function that returns void, which is why the result
  // goes out through the map. It leaves this call only; the callers above go on with their next
  // child.
  ASSERT_LT(depth, 20);
  // A node without an object or with an unnamed one is left out of the map, but its children are
  // still visited. If two objects share a name, the one visited later replaces the earlier.
  if (node->object() != nullptr && !node->object()->objectName().isEmpty()) {
    found[node->object()->objectName()] = node;
  }
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    ASSERT_NE(child, nullptr);
    // A reader also walks upwards, so each child must lead back to the node that listed it.
    EXPECT_EQ(child->parent(), node);
    Collect(child, found, depth + 1);
  }
}

// Builds the expected texts from the positions the sliders have at the moment of the call. Call it
// after the key or click under test, or it describes the state before.
ViewDescriptions ShownViewDescriptions(const TForm1& form) {
  return DescribeViews(form.ScrollBar1->Position(), form.ScrollBar2->Position(),
                       form.ScrollBar3->Position(), ReadOutDecimalSeparator());
}

TEST_F(ShownWindow, TreeNamesEveryControlWithItsRoleValueAndDescription) {
  std::map<QString, QAccessibleInterface*> tree;
  QAccessibleInterface* root = InterfaceOf(form.get());
  Collect(root, tree);
  EXPECT_EQ(root->role(), QAccessible::Window);
  EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Gammastreu"));

  const ViewDescriptions views = ShownViewDescriptions(*form);
  // The expected texts use the same separator as the window, so the table holds under a locale
  // with a comma as well as one with a point.
  const std::string separator = ReadOutDecimalSeparator();
  struct Entry {
    QString object;
    QAccessible::Role role;
    QString name;
    QString value;            // empty: not checked
    std::string description;  // a part of it; empty: not checked
  };
  // Values are what is spoken, not slider positions. The window starts at angle position -50,
  // which reads as 50 degrees because the sign is mirrored, and at energy position 3000, which
  // reads as 300 keV because positions count tenths.
  const Entry entries[] = {
      {"ScrollBar1", QAccessible::Slider, "Streuwinkel", "50 \u00B0", "oberhalb des Strahls."},
      {"ScrollBar2", QAccessible::Slider, "Energie der Gammastrahlung", "300 keV",
       "Von 55 keV bis 800 keV"},
      {"ScrollBar3", QAccessible::Slider, "Zoom Impulsdiagramm", "Zoom 20", "von 5 bis 150"},
      {"Edit1", QAccessible::EditableText, "Streuwinkel Photon", form->Edit1->Text(), ""},
      {"Edit2", QAccessible::EditableText, "Streuwinkel Elektron", form->Edit2->Text(), ""},
      {"Edit11", QAccessible::EditableText, "Impuls Photon (Quelle)", form->Edit11->Text(), ""},
      {"Edit3", QAccessible::EditableText, "Impuls Photon (gestreut)", form->Edit3->Text(), ""},
      {"Edit4", QAccessible::EditableText, "Impuls Elektron (gestreut)", form->Edit4->Text(), ""},
      {"Edit7", QAccessible::EditableText, "Winkel", form->Edit7->Text(), ""},
      {"Edit8", QAccessible::EditableText, "Energie der Gammastrahlung in keV", form->Edit8->Text(),
       ""},
      {"Edit12", QAccessible::EditableText, "Wellenl\u00E4nge am Mauszeiger in pm", "Cursor",
       "Wellenl\u00E4nge unter dem Mauszeiger"},
      {"Button3", QAccessible::Button, "Info", "", "Erkl\u00E4rung des Compton-Effekts"},
      {"Button2", QAccessible::Button, "Ende", "", "Beendet das Programm."},
      {"Button1", QAccessible::Button, "Infobox schlie\u00DFen", "", "Schlie\u00DFt"},
      {"PaintBox1", QAccessible::Graphic, "Impulsdiagramm", "", views.MomentumDiagram},
      {"PaintBox2", QAccessible::Graphic, "Versuchsaufbau", "", views.SetupView},
      {"PaintBox3", QAccessible::Graphic, "Spektrum", "", views.Spectrum},
      {"Panel1", QAccessible::Grouping, "Impulsdiagramm", "", ""},
      {"Panel2", QAccessible::Grouping, "Versuchsaufbau", "", ""},
      {"Panel3", QAccessible::Grouping, "Spektrum", "", ""},
      {"Panel4", QAccessible::Grouping, "Bedienung", "", ""},
      {"Panel5", QAccessible::Grouping, "Infobox", "", InfoPictureText(separator)},
      {"Image4", QAccessible::Graphic, "Der Compton-Effekt", "", InfoPictureText(separator)},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.object.toStdString());
    // Must come before the lookup below: operator[] would insert a null pointer for a missing
    // name, and the next line would dereference it.
    ASSERT_TRUE(tree.count(e.object));
    QAccessibleInterface* node = tree[e.object];
    EXPECT_EQ(node->role(), e.role);
    EXPECT_EQ(node->text(QAccessible::Name), e.name);
    if (!e.value.isEmpty()) {
      EXPECT_EQ(node->text(QAccessible::Value), e.value);
    }
    // An empty string is a part of every text, so rows with an empty description pass here without
    // a condition of their own.
    EXPECT_THAT(node->text(QAccessible::Description).toStdString(), HasSubstr(e.description));
  }
  EXPECT_FALSE(tree["Edit8"]->state().readOnly);
  EXPECT_TRUE(tree["Edit1"]->state().readOnly);
  // The info box is hidden at the start but still stands in the tree, with the name and
  // description checked above.
  EXPECT_TRUE(tree["Panel5"]->state().invisible);
  // The background pictures lie under their views and are left out of what shows.
  for (const char* covered : {"Image1", "Image2", "Image3"}) {
    EXPECT_TRUE(tree[covered]->state().invisible) << covered;
  }
  EXPECT_FALSE(tree["PaintBox1"]->state().invisible);

  // Nothing the keyboard reaches is nameless.
  for (const auto& [object, node] : tree) {
    // Hidden nodes are passed over, since the keyboard cannot reach them while they are hidden.
    if (node->state().focusable && !node->state().invisible) {
      EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << object.toStdString();
    }
  }
}

// The value interface speaks in degrees, keV and zoom, while the sliders count in positions.
// Energy positions 550 to 8000 must appear as 55 to 800 with a step of 0.1, and angle position -50
// as 50.
TEST_F(ShownWindow, SliderRangesAreInTheUnitsOfTheirSettings) {
  struct Range {
    TScrollBar* bar;
    double minimum, maximum, step, current;
  };
  for (const Range& r :
       {Range{form->ScrollBar1, -170, 170, 1, 50}, Range{form->ScrollBar2, 55, 800, 0.1, 300},
        Range{form->ScrollBar3, 5, 150, 1, 20}}) {
    SCOPED_TRACE(r.bar->objectName().toStdString());
    QAccessibleValueInterface* value = InterfaceOf(r.bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), r.minimum);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), r.maximum);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), r.step);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), r.current);
  }
}

// One key press on one slider from its starting position. The value is in the unit of the setting,
// so 300.1 stands for energy position 3001.
struct StepCase {
  const char* name;
  const char* slider;
  Qt::Key key;
  double value;
  const char* spoken;  // with a comma separator where it has one
};

// Lets GoogleTest print the case by its name in failure messages instead of as raw bytes. It must
// stay in the namespace of the struct to be found.
std::ostream& operator<<(std::ostream& out, const StepCase& c) {
  return out << c.name;
}

class SliderStep : public ShownWindow, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SliderStep, ValueAndDescriptionsFollowTheKeyboard) {
  const StepCase& c = GetParam();
  // The slider is found by its object name, so a name in the table that matches no TScrollBar
  // gives a null pointer that the next line would use.
  auto* bar = form->Surface()->findChild<TScrollBar*>(c.slider);
  bar->setFocus();
  QTest::keyClick(bar, c.key);

  QAccessibleInterface* slider = InterfaceOf(bar);
  EXPECT_DOUBLE_EQ(slider->valueInterface()->currentValue().toDouble(), c.value);
  QString spoken = QString::fromUtf8(c.spoken);
  // The table is written with commas. Where the separator is a point, "300,1 keV" becomes "300.1
  // keV"; texts without a comma stay as they are.
  spoken.replace(',', QString::fromStdString(ReadOutDecimalSeparator()));
  EXPECT_EQ(slider->text(QAccessible::Value), spoken);
  EXPECT_THAT(slider->text(QAccessible::Description).toStdString(),
              HasSubstr(spoken.toStdString()));

  // Taken after the key press, so the three views must already describe the new position, not the
  // one the window opened with.
  const ViewDescriptions views = ShownViewDescriptions(*form);
  EXPECT_EQ(Text(form->PaintBox1, QAccessible::Description).toStdString(), views.MomentumDiagram);
  EXPECT_EQ(Text(form->PaintBox2, QAccessible::Description).toStdString(), views.SetupView);
  EXPECT_EQ(Text(form->PaintBox3, QAccessible::Description).toStdString(), views.Spectrum);
  EXPECT_EQ(Text(form->Edit8, QAccessible::Value), form->Edit8->Text());
}

// End goes to the highest position, which for the angle is 170 and therefore reads -170 degrees;
// Home gives the reverse. PageUp on the energy slider goes back ten positions, from 3000 to 2990,
// so 300 keV becomes 299.
INSTANTIATE_TEST_SUITE_P(
    Keys, SliderStep,
    ::testing::Values(
        // Down moves the angle slider's thumb down: the arm swings towards the beam.
        StepCase{"AngleDown", "ScrollBar1", Qt::Key_Down, 49, "49 \u00B0"},
        StepCase{"AngleEnd", "ScrollBar1", Qt::Key_End, -170, "-170 \u00B0"},
        StepCase{"AngleHome", "ScrollBar1", Qt::Key_Home, 170, "170 \u00B0"},
        StepCase{"EnergyRight", "ScrollBar2", Qt::Key_Right, 300.1, "300,1 keV"},
        StepCase{"EnergyPageUp", "ScrollBar2", Qt::Key_PageUp, 299, "299 keV"},
        StepCase{"EnergyHome", "ScrollBar2", Qt::Key_Home, 55, "55 keV"},
        StepCase{"ZoomLeft", "ScrollBar3", Qt::Key_Left, 19, "Zoom 19"},
        StepCase{"ZoomEnd", "ScrollBar3", Qt::Key_End, 150, "Zoom 150"}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The value is what an assistive tool hands over, as a number or a text in the unit of the
// setting. The position is in the slider's own count, so an angle of 30.4 is expected at -30.
struct SetCase {
  const char* name;
  const char* slider;
  QVariant value;
  int position;  // where the slider must stand afterwards
};

std::ostream& operator<<(std::ostream& out, const SetCase& c) {
  return out << c.name;
}

class SliderSetThroughInterface : public ShownWindow,
                                  public ::testing::WithParamInterface<SetCase> {};

TEST_P(SliderSetThroughInterface, MovesTheSliderAndRedrawsAsAKeyWould) {
  const SetCase& c = GetParam();
  auto* bar = form->Surface()->findChild<TScrollBar*>(c.slider);
  // The position before the call decides whether the case counts as a move. Both counters are
  // running totals, so they are read here too and only their growth is compared.
  const int before = bar->Position();
  const std::uint64_t recalculations = RecalculateRunCount();
  const std::uint64_t setupDrawings = DrawSetupRunCount();

  InterfaceOf(bar)->valueInterface()->setCurrentValue(c.value);

  EXPECT_EQ(bar->Position(), c.position);
  // A value that is ignored, or that leads to the position already held, must cause no computation
  // and no drawing at all.
  const bool moved = c.position != before;
  const bool angle = bar == form->ScrollBar1;
  EXPECT_EQ(RecalculateRunCount() - recalculations, moved ? 1u : 0u);
  // The setup view depends on the angle alone, so moving the energy or zoom slider must leave its
  // counter untouched.
  EXPECT_EQ(DrawSetupRunCount() - setupDrawings, moved && angle ? 1u : 0u);

  const int anglePosition = form->ScrollBar1->Position();
  const int energyPosition = form->ScrollBar2->Position();
  const int zoomPosition = form->ScrollBar3->Position();
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(anglePosition, energyPosition));
  // The reference views are drawn from the positions now held, so what the boxes show after a move
  // must equal a drawing made directly for those positions.
  const ReferenceViews expected =
      DrawReferenceViews(*form, anglePosition, energyPosition, zoomPosition);
  EXPECT_TRUE(PaintBoxShows(form->PaintBox1, expected.diagram));
  EXPECT_TRUE(PaintBoxShows(form->PaintBox2, expected.setup));
  EXPECT_TRUE(PaintBoxShows(form->PaintBox3, expected.spectrum));
}

// Comparisons with this value are false, so a plain range check does not catch it. The slider must
// stay where it was, at 3000 for the energy.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, SliderSetThroughInterface,
    ::testing::Values(SetCase{"AngleBelowTheBeam", "ScrollBar1", QVariant(-120.0), 120},
                      SetCase{"AngleRoundsToWholeDegrees", "ScrollBar1", QVariant(30.4), -30},
                      // Fractions of a half and more round up in magnitude; exact halves go
                      // to the even position, as every rounding to nearest in the program.
                      SetCase{"AngleRoundsUpFromAboveHalf", "ScrollBar1", QVariant(59.6), -60},
                      SetCase{"AngleHalfToEvenDown", "ScrollBar1", QVariant(58.5), -58},
                      SetCase{"AngleHalfToEvenUp", "ScrollBar1", QVariant(-59.5), 60},
                      SetCase{"EnergyRoundsUpFromAboveHalf", "ScrollBar2", QVariant(412.36), 4124},
                      SetCase{"EnergyHalfToEvenDown", "ScrollBar2", QVariant(412.25), 4122},
                      SetCase{"EnergyHalfToEvenUp", "ScrollBar2", QVariant(412.75), 4128},
                      SetCase{"ZoomRoundsUpFromAboveHalf", "ScrollBar3", QVariant(20.7), 21},
                      SetCase{"ZoomHalfToEvenUp", "ScrollBar3", QVariant(21.5), 22},
                      SetCase{"AngleClampedAbove", "ScrollBar1", QVariant(1e12), -170},
                      SetCase{"AngleClampedBelow", "ScrollBar1", QVariant(-Infinity), 170},
                      SetCase{"EnergyInKeV", "ScrollBar2", QVariant(412.3), 4123},
                      SetCase{"EnergyClampedAbove", "ScrollBar2", QVariant(1e300), 8000},
                      SetCase{"EnergyClampedBelow", "ScrollBar2", QVariant(-5.0), 550},
                      SetCase{"EnergyUnchangedRedrawsNothing", "ScrollBar2", QVariant(300.0), 3000},
                      SetCase{"EnergyNotANumberIgnored", "ScrollBar2", QVariant(NotANumber), 3000},
                      SetCase{"EnergyTextIgnored", "ScrollBar2", QVariant(QStringLiteral("viel")),
                              3000},
                      SetCase{"ZoomClampedBelow", "ScrollBar3", QVariant(0), 5},
                      SetCase{"ZoomTextNumber", "ScrollBar3", QVariant(QStringLiteral("77")), 77}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Rec's outline: the pixels that lie at most `width` outside rect, but not in it.
bool InRing(const QRect& rect, int width, QPoint p) {
  return rect.adjusted(-width, -width, width, width).contains(p) && !rect.contains(p);
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. Each channel is first
// made linear, with a straight piece for the darkest values. The grey 85, 85, 85 comes to about
// 0.091.
double Luminance(QColor c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The larger value is divided by the smaller, so the order of the colours does not matter and the
// result runs from 1 to 21. The added 0.05 also keeps black from causing a division by zero.
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a) + 0.05;
  const double lb = Luminance(b) + 0.05;
  return std::max(la, lb) / std::min(la, lb);
}

// The two controls must be direct neighbours in the tab order, since the test presses Tab once.
struct TabCase {
  const char* name;
  const char* from;
  const char* to;  // the control that Tab gives the focus
  bool marked;     // sliders and buttons carry the mark
};

std::ostream& operator<<(std::ostream& out, const TabCase& c) {
  return out << c.name;
}

class FocusMarkOnTab : public ShownWindow, public ::testing::WithParamInterface<TabCase> {};

// Around the control that gets the focus, a ring two pixels wide turns from the panel's
// grey to a colour of at least 3:1 contrast; every other pixel of the window outside the
// two controls stays as it was.
TEST_P(FocusMarkOnTab, FramesTheFocusedSliderOrButtonAndNothingElse) {
  const TabCase& c = GetParam();
  QWidget* surface = form->Surface();
  auto* from = surface->findChild<QWidget*>(c.from);
  auto* to = surface->findChild<QWidget*>(c.to);
  from->setFocus();
  QApplication::processEvents();
  // Taken with the first control focused and pending events handled, so this picture already holds
  // that control's own mark if it has one.
  const QImage before = surface->grab().toImage();

  QTest::keyClick(from, Qt::Key_Tab);
  // Stops here if the tab order differs, because the pixel comparison below would then look around
  // the wrong control.
  ASSERT_EQ(QApplication::focusWidget(), to);
  QApplication::processEvents();
  const QImage after = surface->grab().toImage();

  // Both rectangles are moved into the coordinates of the surface, which is what was grabbed. The
  // loops rely on one image pixel per widget unit.
  const QRect toRect(to->mapTo(surface, QPoint(0, 0)), to->size());
  const QRect fromRect(from->mapTo(surface, QPoint(0, 0)), from->size());
  int ringPixels = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const QPoint p(x, y);
      const QColor was = before.pixelColor(p);
      const QColor is = after.pixelColor(p);
      // The ring of the new control is tested first, so it must show the mark even where it meets
      // the old one. For an unmarked control its ring falls to the branch below and must not
      // change, while the old control and its ring may, since the mark vanishes there.
      if (InRing(toRect, 2, p) && c.marked) {
        ++ringPixels;
        // Only a lighter colour can pass: black against this grey gives about 2.8, white about
        // 7.5.
        ASSERT_GE(Contrast(is, QColor(85, 85, 85)), 3.0) << x << "," << y;
      } else if (!toRect.contains(p) && !InRing(fromRect, 2, p) && !fromRect.contains(p)) {
        ASSERT_EQ(is, was) << "changed at " << x << "," << y;
      }
    }
  }
  if (c.marked) {
    // The frame's area is (w + 4)(h + 4) - wh, which is 4(w + h + 4). For 100 by 20 pixels that is
    // 496. A ring cut off by the edge of the surface would give fewer.
    EXPECT_EQ(ringPixels, 2 * 2 * (toRect.width() + toRect.height() + 4));
  }
}

// A changed tab order makes these rows fail at the focus check. In the row between the two buttons
// both carry a mark, so one ring vanishes as the other appears.
INSTANTIATE_TEST_SUITE_P(
    Controls, FocusMarkOnTab,
    ::testing::Values(TabCase{"OntoTheAngleSlider", "Edit4", "ScrollBar1", true},
                      TabCase{"OntoTheEnergySlider", "Edit12", "ScrollBar2", true},
                      TabCase{"OntoTheEndButton", "Edit8", "Button2", true},
                      TabCase{"FromButtonToButton", "Button2", "Button3", true},
                      TabCase{"OntoTheZoomSlider", "Button3", "ScrollBar3", true},
                      // Leaving a slider for a read-out takes the mark away again.
                      TabCase{"OffTheAngleSlider", "ScrollBar1", "Edit7", false}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

}  // namespace
