// The cursor read-out: the wavelength under the pointer over the spectrum, "Cursor" over
// the spectrum panel's free area and the window background, and nothing else changes it.
#include <QLabel>

#include "tests/app_window_fixture.h"

namespace {

QString Picometres(const char* whole, const char* fraction) {
  QString text = QString::fromLatin1(whole);
  if (fraction[0] != '\0') {
    text += QString::fromStdString(ReadOutDecimalSeparator()) + QString::fromLatin1(fraction);
  }
  return text;
}

struct PlotColumn {
  int x;
  const char* whole;
  const char* fraction;
};

class CursorReadOut : public ShownWindow, public ::testing::WithParamInterface<PlotColumn> {};

TEST_P(CursorReadOut, ReadsTheWavelengthUnderThePointer) {
  const PlotColumn& c = GetParam();
  QTest::mouseMove(form->PaintBox3, QPoint(c.x, 120));
  EXPECT_EQ(form->Edit12->Text(), Picometres(c.whole, c.fraction));
}

INSTANTIATE_TEST_SUITE_P(Window, CursorReadOut,
                         ::testing::Values(PlotColumn{0, "0", ""}, PlotColumn{137, "5", "48"},
                                           PlotColumn{250, "10", ""}, PlotColumn{734, "29", "36"}));

TEST_F(ShownWindow, CursorReturnsOverThePanelAndTheBackgroundOnly) {
  const QString reading = Picometres("5", "48");
  QTest::mouseMove(form->PaintBox3, QPoint(137, 120));
  ASSERT_EQ(form->Edit12->Text(), reading);

  // Onto the read-out field lying over the plot, onto another panel, onto a slider: the
  // number stands.
  for (QWidget* control : std::initializer_list<QWidget*>{form->Edit12, form->Panel1,
                                                          form->ScrollBar1, form->Label1}) {
    QTest::mouseMove(control, control->rect().center());
    EXPECT_EQ(form->Edit12->Text(), reading) << control->objectName().toStdString();
  }

  // The spectrum panel's own area, right of the plot.
  QTest::mouseMove(form->Panel3, QPoint(748, 120));
  EXPECT_EQ(form->Edit12->Text(), QStringLiteral("Cursor"));

  QTest::mouseMove(form->PaintBox3, QPoint(137, 120));
  ASSERT_EQ(form->Edit12->Text(), reading);
  // The window background in the gap between the control panel and the spectrum panel.
  QTest::mouseMove(form->Surface(), QPoint(252, 600));
  EXPECT_EQ(form->Edit12->Text(), QStringLiteral("Cursor"));
}

TEST_F(ShownWindow, SliderMoveLeavesTheCursorReadOutAlone) {
  QTest::mouseMove(form->PaintBox3, QPoint(137, 120));
  const QString reading = form->Edit12->Text();
  form->ScrollBar2->setFocus();
  QTest::keyClick(form->ScrollBar2, Qt::Key_Right);
  form->ScrollBar1->setFocus();
  QTest::keyClick(form->ScrollBar1, Qt::Key_Right);
  EXPECT_EQ(form->Edit12->Text(), reading);
}

}  // namespace
