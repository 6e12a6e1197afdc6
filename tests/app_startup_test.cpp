// Start-up: bare views and empty read-outs until the first activation, one computation
// and one setup drawing then, and nothing again on later activations.
#include <QApplication>
#include <QPushButton>

#include "pictures/load_picture.h"
#include "tests/app_window_fixture.h"

namespace {

TEST(WindowStartUp, ShowsBareViewsUntilActivatedThenComputesOnce) {
  const std::uint64_t recalculations = RecalculateRunCount();
  const std::uint64_t setupDrawings = DrawSetupRunCount();

  ClassroomWindow form;
  EXPECT_EQ(Form1, &form);
  // Setting up the sliders called no handler.
  EXPECT_EQ(RecalculateRunCount(), recalculations);
  EXPECT_EQ(DrawSetupRunCount(), setupDrawings);
  EXPECT_EQ(ShownReadOuts(form), ReadOuts{});
  EXPECT_EQ(form.Edit12->Text(), QStringLiteral("Cursor"));
  EXPECT_TRUE(SameBitmap(*DiagramBitmap, LoadPicture(PictureId::Diagram)));
  EXPECT_TRUE(SameBitmap(*SpectrumBitmap, LoadPicture(PictureId::Spectrum)));
  // The setup picture is smaller than its paint box: the rest of the bitmap stays white.
  TBitmap bareSetup = FreshBitmap(420, 419);
  bareSetup.Canvas().Draw(0, 0, LoadPicture(PictureId::Setup));
  EXPECT_TRUE(SameBitmap(*SetupBitmap, bareSetup));

  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  EXPECT_EQ(RecalculateRunCount(), recalculations + 1);
  EXPECT_EQ(DrawSetupRunCount(), setupDrawings + 1);
  EXPECT_EQ(form.Edit12->Text(), QStringLiteral("Cursor"));
  EXPECT_EQ(QApplication::focusWidget(), form.Button3);

  // The start positions, and read-outs and views computed and drawn for them.
  EXPECT_EQ(form.ScrollBar1->Position(), -50);
  EXPECT_EQ(form.ScrollBar2->Position(), 3000);
  EXPECT_EQ(form.ScrollBar3->Position(), 20);
  ExpectWindowFollowsItsSliders(form);
}

TEST_F(ShownWindow, SwitchingBackNeitherRecomputesNorMovesTheFocus) {
  form->Edit8->setFocus();
  const std::uint64_t recalculations = RecalculateRunCount();
  const std::uint64_t setupDrawings = DrawSetupRunCount();

  QWidget otherWindow;
  otherWindow.show();
  otherWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

  EXPECT_EQ(RecalculateRunCount(), recalculations);
  EXPECT_EQ(DrawSetupRunCount(), setupDrawings);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit8);
}

// A repaint only copies the bitmaps.
TEST_F(ShownWindow, RepaintingNeverRecomputes) {
  const std::uint64_t recalculations = RecalculateRunCount();
  const std::uint64_t setupDrawings = DrawSetupRunCount();
  form->showMinimized();
  form->showNormal();
  form->repaint();
  QApplication::processEvents();
  EXPECT_EQ(RecalculateRunCount(), recalculations);
  EXPECT_EQ(DrawSetupRunCount(), setupDrawings);
  EXPECT_TRUE(PaintBoxShows(form->PaintBox1, *DiagramBitmap));
}

TEST_F(ShownWindow, EndClosesTheWindow) {
  QApplication::setQuitOnLastWindowClosed(false);
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  QApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace
