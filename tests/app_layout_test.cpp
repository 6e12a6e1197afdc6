// The window's controls against the layout table: kind, parent, stacking order, place,
// size, text, font, colours, ranges and flags.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <optional>

#include "tests/app_window_fixture.h"

namespace {

// The top byte is the alpha. rgba() returns it too, so without the FF a palette colour would
// compare unequal to these.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// One expected control. A row without text skips the checks of text, font and colour. A row with
// text, even an empty one, must also give textColor, because the test dereferences it unasked.
struct Control {
  const char* name;
  const char* kind;
  const char* parent;  // "window" for the window's own surface
  QRect geometry;      // a label's size follows its text: only its place is checked
  // Null means no text check, while "" demands that the edit is really empty, as for Edit1.
  const char* text = nullptr;
  int fontPixels = 11;
  bool bold = false;
  std::optional<QRgb> textColor = std::nullopt;
};

// Back to front within each parent.
const Control Layout[] = {
    {"Panel1", "TPanel", "window", {512, 8, 497, 433}},
    {"Panel2", "TPanel", "window", {8, 8, 497, 433}},
    {"ScrollBar1", "TScrollBar", "window", {464, 56, 12, 337}},
    {"Panel3", "TPanel", "window", {256, 448, 753, 257}},
    {"Panel4", "TPanel", "window", {8, 448, 241, 257}},
    {"Panel5", "TPanel", "window", {8, 8, 1001, 697}},
    {"Image3", "TImage", "Panel1", {8, 8, 480, 340}},
    {"PaintBox1", "TPaintBox", "Panel1", {8, 8, 480, 340}},
    {"Label4",
     "QLabel",
     "Panel1",
     {248, 407, 0, 0},
     "Impuls Elektron (gestreut)",
     13,
     false,
     White},
    {"Label5", "QLabel", "Panel1", {248, 383, 0, 0}, "Impuls Photon (gestreut)", 13, false, White},
    {"Label6", "QLabel", "Panel1", {249, 359, 0, 0}, "Impuls Photon (Quelle)", 13, false, White},
    {"Label7", "QLabel", "Panel1", {25, 398, 0, 0}, "Streuwinkel Elektron", 13, false, White},
    {"Label8", "QLabel", "Panel1", {25, 365, 0, 0}, "Streuwinkel Photon", 13, false, White},
    {"Edit1", "TEdit", "Panel1", {152, 364, 41, 19}, "", 11, false, Black},
    {"Edit2", "TEdit", "Panel1", {152, 396, 41, 19}, "", 11, false, Black},
    {"Edit11", "TEdit", "Panel1", {408, 356, 73, 19}, "", 11, false, Black},
    {"Edit3", "TEdit", "Panel1", {408, 380, 73, 19}, "", 11, false, Black},
    {"Edit4", "TEdit", "Panel1", {408, 404, 73, 19}, "", 11, false, Black},
    {"Label2", "QLabel", "Panel2", {440, 17, 0, 0}, "Winkel", 13, true, White},
    {"Image1", "TImage", "Panel2", {8, 8, 418, 418}},
    {"PaintBox2", "TPaintBox", "Panel2", {8, 8, 420, 419}},
    {"Edit7", "TEdit", "Panel2", {440, 395, 43, 22}, "", 13, true, Black},
    {"Image2", "TImage", "Panel3", {9, 8, 735, 241}},
    {"PaintBox3", "TPaintBox", "Panel3", {9, 8, 735, 241}},
    {"Edit12", "TEdit", "Panel3", {684, 194, 45, 19}, "Cursor", 11, true, Black},
    {"Label1", "QLabel", "Panel4", {17, 22, 0, 0}, "Energie der Gammastrahlung", 13, true, White},
    {"Label9", "QLabel", "Panel4", {72, 67, 0, 0}, "keV", 13, true, White},
    {"Label3", "QLabel", "Panel4", {17, 121, 0, 0}, "Zoom Impulsdiagramm", 13, true, White},
    {"ScrollBar2", "TScrollBar", "Panel4", {16, 45, 209, 12}},
    {"Edit8", "TEdit", "Panel4", {16, 64, 49, 22}, "", 13, true, Black},
    {"Button2", "QPushButton", "Panel4", {128, 208, 89, 25}, "Ende", 13, true, Black},
    {"Button3", "QPushButton", "Panel4", {24, 208, 89, 25}, "Info", 13, true, Black},
    {"ScrollBar3", "TScrollBar", "Panel4", {16, 144, 209, 12}},
    {"Image4", "TImage", "Panel5", {112, 64, 768, 482}},
    {"Button1", "QPushButton", "Panel5", {429, 600, 156, 33}, "Infobox schließen", 13, true, Black},
};

// Each test gets its own window, built with the default start and never shown. The checks
// therefore cannot rely on isVisible() or on a screen.
class WindowLayout : public ::testing::Test {
 protected:
  // findChild searches all levels below the surface, so a control inside a panel is found by its
  // object name alone. The result is null when no widget has that name.
  QWidget* Find(const char* name) const {
    return form.Surface()->findChild<QWidget*>(QString::fromLatin1(name));
  }
  // The string_view makes this compare characters; two const char pointers would compare
  // addresses. Any other name is looked up like a control, so "Panel1" gives the parent of Edit1.
  QWidget* ParentOf(const Control& c) const {
    return std::string_view(c.parent) == "window" ? form.Surface() : Find(c.parent);
  }

  ClassroomWindow form;
};

TEST_F(WindowLayout, EveryControlHasItsKindParentPlaceTextAndFont) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Gammastreu"));
  for (const Control& c : Layout) {
    SCOPED_TRACE(c.name);
    QWidget* widget = Find(c.name);
    // This must be an ASSERT: the lines below dereference the widget, so a missing control ends
    // the test here.
    ASSERT_NE(widget, nullptr);
    // className() names the most derived class that declares Q_OBJECT, so a subclass with its own
    // declaration does not pass for its base.
    EXPECT_STREQ(widget->metaObject()->className(), c.kind);
    EXPECT_EQ(widget->parentWidget(), ParentOf(c));
    if (std::string_view(c.kind) == "QLabel") {
      EXPECT_EQ(widget->pos(), c.geometry.topLeft());
      // Labels stand in the table with size 0 by 0, so comparing the whole geometry would fail.
      // Their size must be exactly what the text needs.
      EXPECT_EQ(widget->size(), widget->sizeHint());
    } else {
      EXPECT_EQ(widget->geometry(), c.geometry);
    }
    if (c.text != nullptr) {
      // The table holds UTF-8, which matters for the sharp s in the caption of Button1.
      const QString text = QString::fromUtf8(c.text);
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        EXPECT_EQ(label->text(), text);
      } else if (auto* edit = qobject_cast<TEdit*>(widget)) {
        EXPECT_EQ(edit->Text(), text);
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        EXPECT_EQ(button->text(), text);
      }
      // pixelSize() is -1 for a font set in points, so this also demands a size given in pixels.
      EXPECT_EQ(widget->font().pixelSize(), c.fontPixels);
      EXPECT_EQ(widget->font().bold(), c.bold);
      // QFontInfo tells which font was really matched, not which was asked for, so one of these
      // two families must be installed where the test runs.
      const QString family = QFontInfo(widget->font()).family();
      EXPECT_TRUE(family == "Liberation Sans" || family == "DejaVu Sans") << family.toStdString();
      // Each kind of widget takes its text colour from another palette role; reading the wrong one
      // would check a colour that is not drawn.
      const QPalette::ColorRole role = qobject_cast<TEdit*>(widget)         ? QPalette::Text
                                       : qobject_cast<QPushButton*>(widget) ? QPalette::ButtonText
                                                                            : QPalette::WindowText;
      EXPECT_EQ(widget->palette().color(role).rgba(), *c.textColor);
    }
  }
}

// Qt keeps child widgets in stacking order, the last one in front, and raise() or lower() moves
// them within children(). Comparing that order with the table's shows who covers whom.
TEST_F(WindowLayout, LaterControlsLieInFrontWithinEachParent) {
  std::map<QWidget*, QStringList> expected;
  // Rows are grouped by parent in table order, so Panel4's list begins with Label1, Label9,
  // Label3. Moving a row in the table changes what is expected here.
  for (const Control& c : Layout) expected[ParentOf(c)] << QString::fromLatin1(c.name);
  for (const auto& [parent, names] : expected) {
    QStringList stacked;
    for (QObject* child : parent->children()) {
      // Children the table does not name are passed over. A listed child that is missing or out of
      // order still makes the two lists differ.
      if (names.contains(child->objectName())) stacked << child->objectName();
    }
    EXPECT_EQ(stacked, names) << parent->objectName().toStdString();
  }
}

TEST_F(WindowLayout, SlidersHaveTheirRangesStepsAndStartPositions) {
  struct Range {
    TScrollBar* bar;
    Qt::Orientation orientation;
    int min, max, position, largeStep;
  };
  // These are raw slider positions. Energy counts tenths of a keV, so 550 to 8000 is 55 to 800
  // keV, the start is 300 keV and a large step is 1 keV. An angle of 50 degrees is position -50.
  for (const Range& r : {Range{form.ScrollBar1, Qt::Vertical, -170, 170, -50, 1},
                         Range{form.ScrollBar2, Qt::Horizontal, 550, 8000, 3000, 10},
                         Range{form.ScrollBar3, Qt::Horizontal, 5, 150, 20, 1}}) {
    SCOPED_TRACE(r.bar->objectName().toStdString());
    EXPECT_EQ(r.bar->orientation(), r.orientation);
    EXPECT_EQ(r.bar->Min(), r.min);
    EXPECT_EQ(r.bar->Max(), r.max);
    EXPECT_EQ(r.bar->Position(), r.position);
    EXPECT_EQ(r.bar->singleStep(), 1);
    EXPECT_EQ(r.bar->LargeChange(), r.largeStep);
    // TabFocus is one bit of the policy and is also contained in StrongFocus and WheelFocus, so
    // any of these passes.
    EXPECT_TRUE(r.bar->focusPolicy() & Qt::TabFocus);
  }
}

TEST_F(WindowLayout, ReadOutsAreReadOnlyExceptEnergyAndCursor) {
  for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit11, form.Edit3, form.Edit4, form.Edit7}) {
    EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
  }
  EXPECT_FALSE(form.Edit8->isReadOnly());
  EXPECT_FALSE(form.Edit12->isReadOnly());
}

// grab() renders the widget with its children even if the window was never shown. The point counts
// from the widget's own top-left corner.
QRgb PixelOf(QWidget* widget, QPoint at) {
  return widget->grab().toImage().pixel(at);
}

TEST_F(WindowLayout, ColoursBevelsAndBordersAsDrawn) {
  EXPECT_EQ(PixelOf(form.Surface(), {2, 2}), qRgb(49, 49, 49));
  // This point lies in the gap between Panel4, which ends at x = 248, and Panel3, which starts at
  // 256. Panel5 spans it too, so the background shows only while Panel5 is hidden.
  EXPECT_EQ(PixelOf(form.Surface(), {252, 600}), qRgb(49, 49, 49));
  for (TPanel* panel : {form.Panel1, form.Panel2, form.Panel3, form.Panel4}) {
    SCOPED_TRACE(panel->objectName().toStdString());
    const QImage image = panel->grab().toImage();
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));  // raised: light top-left
    EXPECT_EQ(image.pixel(2, 2), qRgb(85, 85, 85));
    // The second column from the right mirrors the light pixel at (1, 1): on a 497 pixel wide
    // panel it is x = 495, the shaded side of the bevel.
    EXPECT_EQ(image.pixel(panel->width() - 2, panel->height() / 2), qRgb(160, 160, 160));
  }
  const QImage overlay = form.Panel5->grab().toImage();
  // The overlay's light edge is its outermost pixel and its face begins at (1, 1), one pixel
  // further out than on the other panels.
  EXPECT_EQ(overlay.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(overlay.pixel(1, 1), qRgb(85, 85, 85));
  // isVisible() would be false for every control of an unshown window. isVisibleTo() asks whether
  // the panel would appear once the window does.
  EXPECT_FALSE(form.Panel5->isVisibleTo(&form));

  const QImage cursor = form.Edit12->grab().toImage();
  EXPECT_EQ(cursor.pixel(0, 0), qRgb(0, 0, 0));  // flat one-pixel border
  // Row 1 is the first one inside the border, so this is the fill: grey here, white for Edit1 at
  // the same place.
  EXPECT_EQ(cursor.pixel(20, 1), qRgb(215, 215, 215));
  EXPECT_EQ(PixelOf(form.Edit1, {20, 1}), qRgb(255, 255, 255));
  EXPECT_EQ(form.PaintBox3->cursor().shape(), Qt::CrossCursor);
}

}  // namespace
