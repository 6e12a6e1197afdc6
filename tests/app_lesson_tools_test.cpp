// The lesson tools through the real window: "Alles zurücksetzen" against a fresh start, the
// sources' menu against the energy it sets, and the keyboard help against the keys the
// window really answers.
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <random>
#include <set>

#include "app/lesson_tools/key_help_dialog.h"
#include "app/lesson_tools/lesson_announcer.h"
#include "app/menu/context_menu.h"
#include "app/series/measurement_recorder.h"
#include "app/zoom/window_zoom.h"
#include "model/lesson/key_help.h"
#include "model/lesson/nuclide_sources.h"
#include "tests/app_window_fixture.h"

namespace {

// What a fresh start shows: the surface's pixels (the focus on "Info", as after start-up),
// the read-outs with the cursor's, and the three views' bitmaps.
struct WindowState {
  QImage surface;
  ReadOuts readOuts;
  QString cursor;
  std::vector<std::uint32_t> diagram;
  std::vector<std::uint32_t> spectrum;
  std::vector<std::uint32_t> setup;
};

// The pixels are copied, because the bitmap is drawn anew later and a kept pointer would show the
// new picture. The cast widens the product of width and height before it is formed.
std::vector<std::uint32_t> PixelsOf(const TBitmap& bitmap) {
  return {bitmap.Bits(),
          bitmap.Bits() + static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()};
}

WindowState StateOf(TForm1& form) {
  // Both snapshots need the focus on the same control, or the focus mark alone would make the
  // surfaces differ. The pending events are then handled before anything is grabbed.
  form.Button3->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  // The values follow the order of the struct's fields. The three pixel vectors have the same
  // type, so a swapped pair would still compile.
  return {form.Surface()->grab().toImage(), ShownReadOuts(form),       form.Edit12->Text(),
          PixelsOf(*DiagramBitmap),         PixelsOf(*SpectrumBitmap), PixelsOf(*SetupBitmap)};
}

void ExpectSameState(const WindowState& fresh, const WindowState& reset) {
  EXPECT_EQ(reset.readOuts, fresh.readOuts);
  EXPECT_EQ(reset.cursor.toStdString(), fresh.cursor.toStdString());
  // Comparing inside EXPECT_TRUE reports only that the pixels differ; EXPECT_EQ would print the
  // vectors' contents.
  EXPECT_TRUE(reset.diagram == fresh.diagram);
  EXPECT_TRUE(reset.spectrum == fresh.spectrum);
  EXPECT_TRUE(reset.setup == fresh.setup);
  EXPECT_TRUE(reset.surface == fresh.surface) << "the window's pixels differ from a fresh start";
}

// Random steps on every slider by key and by setting a position, the cursor read-out under
// the pointer, and a recorded measurement.
void WalkAround(TForm1& form, unsigned seed) {
  // The standard fixes this generator's sequence, and plain remainders are used instead of a
  // distribution, so a seed gives the same walk on every platform.
  std::mt19937 random(seed);
  const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                          Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
  TScrollBar* sliders[] = {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3};
  for (int step = 0; step < 12; ++step) {
    TScrollBar* slider = sliders[random() % 3];
    // Steps 3, 7 and 11 set a position directly; the other nine press a key.
    if (step % 4 == 3) {
      // The remainder never reaches the full span, so Max itself is not set here: the energy
      // slider gets 550 to 7999. The span must be above zero.
      slider->setValue(slider->Min() +
                       static_cast<int>(random() % (slider->Max() - slider->Min())));
    } else {
      slider->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(slider, keys[random() % std::size(keys)]);
    }
  }
  QTest::mouseMove(form.PaintBox3, QPoint(200, 100));
  QTest::keyClick(&form, Qt::Key_F9);
}

struct ResetCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters and
  // digits.
  const char* name;
  StartPositions start;
  int zoomPercent;
};

class ResetAllTest : public ::testing::TestWithParam<ResetCase> {};

// Takes a snapshot of the window as started, moves everything, presses Alt+R and compares. The
// reset must lead to the start positions the window was given, not to the usual ones.
TEST_P(ResetAllTest, AltRAfterRandomStepsShowsTheFreshStart) {
  const ResetCase& param = GetParam();
  auto form = std::make_unique<ClassroomWindow>(param.start);
  // The zoom is set before the snapshot, because it changes the size of the pictures and the reset
  // is expected to keep it.
  form->Zooming().SetPercent(param.zoomPercent);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const WindowState fresh = StateOf(*form);

  // The second walk begins in the window that was just reset, so anything the first reset left
  // behind can still show up against the same snapshot.
  for (const unsigned seed : {1u, 7u}) {
    WalkAround(*form, seed);
    // Without this check a walk that ended at the start values would let the test pass even if
    // Alt+R did nothing.
    ASSERT_NE(ShownReadOuts(*form), fresh.readOuts);
    form->ScrollBar2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->ScrollBar2, Qt::Key_R, Qt::AltModifier);
    // The focus stays where it was, on the slider.
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBar2);
    // This has to come after the focus check, since StateOf moves the focus to Button3.
    ExpectSameState(fresh, StateOf(*form));
  }
  // The zoom and the measurement series stay; a screen reader hears the reset.
  EXPECT_EQ(form->Zooming().Percent(), param.zoomPercent);
  // Each of the two walks pressed F9 once, and the reset has removed neither row.
  EXPECT_EQ(RecorderOf(*form)->Series().Size(), 2u);
  EXPECT_TRUE(LastLessonAnnouncement(*form).startsWith(
      QStringLiteral("Alles zur\u00FCckgesetzt: ") +
      QString::fromStdString(StartValueText(StartOption::Angle, param.start.Angle))));
}

// "CommandLine" starts at 90 degrees and 661.7 keV. "Zoomed" starts at the upper ends of the first
// and third sliders and one position above the lowest energy, 550.
INSTANTIATE_TEST_SUITE_P(Starts, ResetAllTest,
                         ::testing::Values(ResetCase{"Usual", StartPositions{}, 100},
                                           ResetCase{"CommandLine", StartPositions{-90, 6617, 40},
                                                     100},
                                           ResetCase{"Zoomed", StartPositions{170, 551, 150}, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

class LessonToolsInWindow : public ShownWindow {
 protected:
  // Opens the context menu at a point outside the panels, which begin at 8, and returns its
  // "Quelle" submenu. The text is German, so the window must be too. The menu stays open and the
  // caller closes it; null means that no menu or no such entry was found.
  QMenu* SourceMenu() {
    QMenu* menu = OpenContextMenu(*form, *form->Surface(), QPoint(4, 4));
    if (menu == nullptr) return nullptr;
    for (QAction* action : menu->actions()) {
      if (action->menu() != nullptr && action->text() == QStringLiteral("Quelle")) {
        return action->menu();
      }
    }
    return nullptr;
  }

  QLabel* NuclideLabel() {
    return form->Panel4->findChild<QLabel*>(QStringLiteral("NuclideLabel"));
  }

  // Reads the description through the accessibility interface, as a screen reader gets it. Qt owns
  // the interface, so it is not deleted here.
  QString SliderDescription() {
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(form->ScrollBar2);
    return slider->text(QAccessible::Description);
  }
};

TEST_F(LessonToolsInWindow, EachSourceSetsItsLineAndTheEnergyPanelNamesIt) {
  ASSERT_NE(NuclideLabel(), nullptr);
  EXPECT_FALSE(NuclideLabel()->isVisible()) << "300 keV is no source's line";
  for (const NuclideSource& source : NuclideSources()) {
    QMenu* sources = SourceMenu();
    ASSERT_NE(sources, nullptr);
    QAction* entry =
        sources->findChild<QAction*>(QStringLiteral("Source_") + QString::fromUtf8(source.Name));
    ASSERT_NE(entry, nullptr) << source.Name;
    // Position 0 marks a source whose line the slider cannot reach, as it ends at 8000, or 800
    // keV. Its entry stays in the menu, disabled and with the reason in its text.
    if (source.EnergyPosition == 0) {
      EXPECT_FALSE(entry->isEnabled()) << source.Name;
      EXPECT_TRUE(entry->text().contains(QStringLiteral("\u00FCber 800 keV")));
    } else {
      entry->trigger();
      EXPECT_EQ(form->ScrollBar2->Position(), source.EnergyPosition) << source.Name;
      // The angle is read from the slider because choosing a source sets only the energy; the
      // expected read-outs are calculated for that pair.
      EXPECT_EQ(ShownReadOuts(*form),
                ModelReadOuts(form->ScrollBar1->Position(), source.EnergyPosition));
      EXPECT_TRUE(NuclideLabel()->isVisible());
      EXPECT_EQ(NuclideLabel()->text().toStdString(), source.Name);
      EXPECT_TRUE(SliderDescription().endsWith(QStringLiteral(" Linie von ") +
                                               QString::fromUtf8(source.Name) + '.'));
    }
    // The submenu's parent is the context menu, so this closes the whole menu. The submenu and its
    // entry must not be used after this.
    sources->parentWidget()->close();
    // Carries out any pending deleteLater() at once, so that the next round does not meet a menu
    // still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // One step off the line: the name goes.
  form->ScrollBar2->setFocus(Qt::OtherFocusReason);
  // The slider still stands on the last line that could be set. One position is 0.1 keV, and even
  // that is enough to drop the name.
  QTest::keyClick(form->ScrollBar2, Qt::Key_Right);
  EXPECT_FALSE(NuclideLabel()->isVisible());
  EXPECT_FALSE(SliderDescription().contains(QStringLiteral("Linie von")));
}

// The keys in the help's portable notation, for one edition's entries of one handler.
std::set<QString> HelpKeys(KeyHandler handler) {
  std::set<QString> keys;
  for (const KeyHelpEntry& entry : KeyHelpEntries()) {
    // The true selects the desktop's entries. Entries without keys are left out, since splitting
    // an empty text would add an empty key to the set.
    if (!KeyHelpShownOn(entry, true) || entry.Handler != handler || entry.Keys.empty()) continue;
    for (const QString& key : QString::fromUtf8(entry.Keys).split(QStringLiteral("; "))) {
      // Reading the key and writing it again gives Qt's own spelling, the same form in which the
      // window's keys are collected.
      keys.insert(QKeySequence::fromString(key, QKeySequence::PortableText)
                      .toString(QKeySequence::PortableText));
    }
  }
  return keys;
}

// The sets must be equal, so the test fails both for a key the help leaves out and for a key the
// help names but nothing answers.
TEST_F(LessonToolsInWindow, KeyHelpListsEveryKeyTheWindowAnswers) {
  // Every shortcut of the window's commands, and every key a slider steps by.
  std::set<QString> commandKeys;
  for (const QAction* action : form->findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      commandKeys.insert(key.toString(QKeySequence::PortableText));
    }
  }
  EXPECT_EQ(commandKeys, HelpKeys(KeyHandler::Command));

  std::set<QString> sliderKeys;
  // A separate slider is asked, so the window's own ones stay untouched.
  TScrollBar probe(Qt::Horizontal, nullptr);
  probe.setRange(0, 100);
  // Runs through 0 to 0xff and then jumps to 0x01000000, where Qt's special keys such as Escape
  // and the arrows begin, up to 0x010000ff. That makes 512 codes instead of some 16 million.
  for (int key = 0; key < 0x01000100; key = key == 0xff ? 0x01000000 : key + 1) {
    // Back to the middle before each key, so that a step in either direction has room.
    probe.setValue(50);
    if (probe.StepForKey(key))
      sliderKeys.insert(QKeySequence(key).toString(QKeySequence::PortableText));
  }
  EXPECT_EQ(sliderKeys, HelpKeys(KeyHandler::Slider));
}

TEST_F(LessonToolsInWindow, F1ShowsTheGroupedKeysAsADialogThatEscCloses) {
  QTest::keyClick(form.get(), Qt::Key_F1);
  QDialog* dialog = KeyHelpDialogOf(*form);
  ASSERT_NE(dialog, nullptr);
  // The rows' places are measured below, so the dialog has to be on the screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(dialog);
  EXPECT_EQ(reader->role(), QAccessible::Dialog);
  EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), "Tastenhilfe");

  auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("KeyHelpList"));
  ASSERT_NE(tree, nullptr);
  QStringList groups;
  int rows = 0;
  for (int group = 0; group < tree->topLevelItemCount(); ++group) {
    groups << tree->topLevelItem(group)->text(0);
    rows += tree->topLevelItem(group)->childCount();
    // Every row readable without scrolling.
    for (int row = 0; row < tree->topLevelItem(group)->childCount(); ++row) {
      // The rectangle is in the viewport's coordinates. For a row in a collapsed group it is empty
      // and contains() is false, so the groups must be open as well.
      const QRect place = tree->visualItemRect(tree->topLevelItem(group)->child(row));
      EXPECT_TRUE(tree->viewport()->rect().contains(place));
    }
  }
  EXPECT_EQ(groups, (QStringList{"Schieberegler", "Messreihe",
                                 "Vergr\u00F6\u00DFerung und Vollbild", "Men\u00FCs", "Hilfe"}));
  int desktopEntries = 0;
  // Each true adds 1, so this counts the desktop's entries, including those without keys.
  for (const KeyHelpEntry& entry : KeyHelpEntries()) desktopEntries += KeyHelpShownOn(entry, true);
  EXPECT_EQ(rows, desktopEntries);

  QTest::keyClick(dialog, Qt::Key_Escape);
  // The dialog may go only after further events, so the test waits instead of looking once.
  EXPECT_TRUE(QTest::qWaitFor([this] { return KeyHelpDialogOf(*form) == nullptr; }));
}

TEST_F(LessonToolsInWindow, KeyHelpTextGrowsWithTheWindowZoom) {
  QAction* help = CommandsOf(*form).KeyHelp;
  help->trigger();
  ASSERT_NE(KeyHelpDialogOf(*form), nullptr);
  // The measured size is kept in its own object, because the dialog is closed before the
  // comparison.
  const QFontInfo at100(KeyHelpDialogOf(*form)->font());
  KeyHelpDialogOf(*form)->close();
  // The first dialog must be gone before the second is opened, or the lookup could return the old
  // one with its old font.
  ASSERT_TRUE(QTest::qWaitFor([this] { return KeyHelpDialogOf(*form) == nullptr; }));
  form->Zooming().SetPercent(200);
  help->trigger();
  ASSERT_NE(KeyHelpDialogOf(*form), nullptr);
  // One pixel of play allows for rounding: a 13 pixel font may become 25 to 27 at 200 percent.
  EXPECT_NEAR(QFontInfo(KeyHelpDialogOf(*form)->font()).pixelSize(), 2 * at100.pixelSize(), 1);
}

}  // namespace
