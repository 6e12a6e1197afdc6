// The read-outs under the user's locale. The program takes the decimal separator from the
// system locale, which the process environment sets; this program runs once under a comma
// locale and once under a point locale, each naming the separator it expects.
#include <QtGlobal>

#include "tests/app_window_fixture.h"

namespace {

class SystemLocaleReadOuts : public ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("GAMMASTREU_EXPECTED_SEPARATOR"))
        << "start this program with LANG set and the separator it gives in "
           "GAMMASTREU_EXPECTED_SEPARATOR";
    separator = qEnvironmentVariable("GAMMASTREU_EXPECTED_SEPARATOR");
    ShownWindow::SetUp();
  }

  // The text with every comma standing for the separator.
  QString Local(const char* text) const {
    return QString::fromUtf8(text).replace(QLatin1Char(','), separator);
  }

  QString separator;
};

TEST_F(SystemLocaleReadOuts, StartReadOutsUseTheLocaleSeparator) {
  EXPECT_EQ(form->Edit1->Text(), Local("50 °"));
  EXPECT_EQ(form->Edit7->Text(), Local("50 °"));
  EXPECT_EQ(form->Edit8->Text(), Local("300"));
  EXPECT_EQ(form->Edit11->Text(), Local("1,603E-22 Ns"));
  EXPECT_EQ(form->Edit3->Text(), Local("1,325E-22 Ns"));
  EXPECT_EQ(form->Edit4->Text(), Local("1,263E-22 Ns"));
  EXPECT_EQ(form->Edit2->Text(), Local("53,50 °"));
}

TEST_F(SystemLocaleReadOuts, EnergyAndCursorReadOutsUseTheLocaleSeparator) {
  form->ScrollBar2->setFocus();
  QTest::keyClick(form->ScrollBar2, Qt::Key_Right);
  EXPECT_EQ(form->Edit8->Text(), Local("300,1"));

  QTest::mouseMove(form->PaintBox3, QPoint(137, 120));
  EXPECT_EQ(form->Edit12->Text(), Local("5,48"));
}

}  // namespace
