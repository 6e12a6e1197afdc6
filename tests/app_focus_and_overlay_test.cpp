// The keyboard focus order and the info overlay.
#include <QApplication>
#include <QPushButton>

#include "tests/app_window_fixture.h"

namespace {

QString FocusName() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QStringLiteral("<none>");
}

// From Edit1 round the window with Tab (or Shift+Tab) until Edit1 again.
QStringList TabRound(TForm1& form, Qt::KeyboardModifiers modifiers) {
  form.Edit1->setFocus();
  QStringList visited{FocusName()};
  // The bound ends the walk if the focus never comes back to Edit1: the list then holds 21 names
  // and fails the comparison instead of looping forever. The longest expected round has 14.
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    // Leaving before the append keeps Edit1 in the list once, at the front.
    if (QApplication::focusWidget() == form.Edit1) break;
    visited << FocusName();
  }
  return visited;
}

const QStringList FocusOrder{"Edit1",      "Edit2",   "Edit11",    "Edit3",      "Edit4",
                             "ScrollBar1", "Edit7",   "Edit12",    "ScrollBar2", "Edit8",
                             "Button2",    "Button3", "ScrollBar3"};

// Both directions start at Edit1, so the first entry stays and only the rest turns round: A, B, C
// becomes A, C, B. The list is a copy, which leaves FocusOrder unchanged.
QStringList Reversed(QStringList list) {
  std::reverse(list.begin() + 1, list.end());
  return list;
}

TEST_F(ShownWindow, TabVisitsTheControlsInOrderAndWrapsAround) {
  EXPECT_EQ(TabRound(*form, Qt::NoModifier), FocusOrder);
  EXPECT_EQ(TabRound(*form, Qt::ShiftModifier), Reversed(FocusOrder));

  // With the overlay open its button joins the round at the end, and the controls behind it keep
  // their places.
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  ASSERT_TRUE(form->Panel5->isVisible());
  EXPECT_EQ(TabRound(*form, Qt::NoModifier), FocusOrder + QStringList{"Button1"});
}

// Only the control's centre is probed: childAt gives the topmost visible child there, which may be
// the overlay itself or something lying on it.
bool CoveredByOverlay(const TForm1& form, QWidget* control) {
  const QPoint centre = control->mapTo(form.Surface(), control->rect().center());
  QWidget* top = form.Surface()->childAt(centre);
  return top == form.Panel5 || form.Panel5->isAncestorOf(top);
}

TEST_F(ShownWindow, InfoShowsTheOverlayOverEverythingAndCloseHidesIt) {
  // Taken before the overlay opens, so the comparisons at the end span both opening and closing.
  const ReadOuts readOuts = ShownReadOuts(*form);
  const std::uint64_t recalculations = RecalculateRunCount();
  const std::uint64_t setupDrawings = DrawSetupRunCount();

  QTest::mouseClick(form->Button3, Qt::LeftButton);
  EXPECT_TRUE(form->Panel5->isVisible());
  for (QWidget* control : std::initializer_list<QWidget*>{form->Panel1, form->Panel2, form->Panel3,
                                                          form->Panel4, form->ScrollBar1}) {
    EXPECT_TRUE(CoveredByOverlay(*form, control)) << control->objectName().toStdString();
  }
  // Opening leaves the focus on the button that was clicked, which the key press below relies on.
  EXPECT_EQ(QApplication::focusWidget(), form->Button3);

  // Pressing "Info" again from the keyboard while it is hidden behind the overlay.
  QTest::keyClick(form->Button3, Qt::Key_Space);
  EXPECT_TRUE(form->Panel5->isVisible());

  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_FALSE(CoveredByOverlay(*form, form->Panel1));

  EXPECT_EQ(RecalculateRunCount(), recalculations);
  EXPECT_EQ(DrawSetupRunCount(), setupDrawings);
  EXPECT_EQ(ShownReadOuts(*form), readOuts);
  EXPECT_EQ(form->ScrollBar1->Position(), -50);
  EXPECT_EQ(form->ScrollBar2->Position(), 3000);
  EXPECT_EQ(form->ScrollBar3->Position(), 20);
}

TEST_F(ShownWindow, SliderMovedBehindTheOverlayShowsItsViewsOnceClosed) {
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  ASSERT_TRUE(form->Panel5->isVisible());

  // The keyboard still reaches the controls behind the overlay: from "Info" back over
  // "Ende" and the energy read-out to the energy slider.
  ASSERT_EQ(QApplication::focusWidget(), form->Button3);
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  }
  ASSERT_EQ(QApplication::focusWidget(), form->ScrollBar2);
  QTest::keyClick(form->ScrollBar2, Qt::Key_End);
  EXPECT_EQ(form->ScrollBar2->Position(), 8000);
  // The read-outs follow the slider while the overlay is still open; the views are compared after
  // closing.
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(-50, 8000));

  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_FALSE(form->Panel5->isVisible());
  const ReferenceViews expected = DrawReferenceViews(*form, -50, 8000, 20);
  // The bitmap and the paint boxes are checked separately, since a bitmap can be up to date while
  // the window still shows the old view.
  EXPECT_TRUE(SameBitmap(*SpectrumBitmap, expected.spectrum));
  EXPECT_TRUE(PaintBoxShows(form->PaintBox1, expected.diagram));
  EXPECT_TRUE(PaintBoxShows(form->PaintBox3, expected.spectrum));
}

TEST_F(ShownWindow, ClosingTheOverlayFromTheKeyboardLeavesTheFocusOnNoControl) {
  QTest::keyClick(form->Button3, Qt::Key_Space);
  ASSERT_TRUE(form->Panel5->isVisible());
  // Two Tabs lead from Button3 over ScrollBar3 to Button1, the last stop of the round.
  QTest::keyClick(form->Button3, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->Button1);

  QTest::keyClick(form->Button1, Qt::Key_Space);

  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  // Qt also reports no focus widget when the window is inactive, so this shows that the null above
  // has another cause.
  EXPECT_TRUE(form->isActiveWindow());
  // The keyboard still reaches the window: Tab starts the round again at the first control.
  QTest::keyClick(form.get(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

}  // namespace
