// The settings dialog "Einstellungen…" and the colour profile in the real window: the menu
// entry and Ctrl+Comma open a dialog that screen readers know as one and Esc closes; a
// profile chosen there recolours the window, the pictures and the views at once and keeps
// everything else; the choice is remembered, and the command line's wins for its run.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "app/controls/window_style.h"
#include "app/language/language_choice.h"
#include "app/lesson_tools/predict_first.h"
#include "app/menu/context_menu.h"
#include "app/series/measurement_recorder.h"
#include "app/series/series_window.h"
#include "app/settings/colour_profile_choice.h"
#include "app/settings/settings_dialog.h"
#include "app/startup/command_line.h"
#include "app/zoom/window_zoom.h"
#include "draw/slider_step.h"
#include "draw/view_palette.h"
#include "pictures/load_picture.h"
#include "tests/app_window_fixture.h"
#include "tests/support/view_set.h"

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QColor c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast of a caption's shown pixels against the panel colour.
double CaptionContrast(QLabel& label, TColor panel) {
  const QImage shown = label.grab().toImage();
  double strongest = 1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      strongest = std::max(strongest, Contrast(shown.pixelColor(x, y), QColorFromTColor(panel)));
    }
  }
  return strongest;
}

QColor PanelShows(TPanel& panel) {
  return panel.grab().toImage().pixelColor(panel.width() / 2, panel.height() - 8);
}

class Settings : public ShownWindow {
 protected:
  void SetUp() override {
    // The remembered choice goes to a test folder, not the user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("gammastreu"),
              QStringLiteral("gammastreu"))
        .remove(QStringLiteral("profile"));
    ShownWindow::SetUp();
  }
  void TearDown() override {
    SwitchColourProfile(ColourProfile::Standard, false);
    SwitchLanguage(QStringLiteral("de"), false);
    ShownWindow::TearDown();
  }

  QDialog* OpenFromMenu() {
    QMenu* menu = OpenContextMenu(*form, *form->PaintBox1, QPoint(40, 40));
    if (menu == nullptr) return nullptr;
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Einstellungen\u2026")) entry = action;
    }
    if (entry == nullptr) return nullptr;
    entry->trigger();
    menu->close();
    return SettingsDialogOf(*form);
  }

  // Opens the dialog by its command, gives its text size in pixels and closes it again.
  void TextPixelsOfAFreshDialog(int& pixels) {
    CommandsOf(*form).Settings->trigger();
    ASSERT_NE(SettingsDialogOf(*form), nullptr);
    pixels = QFontInfo(SettingsDialogOf(*form)->font()).pixelSize();
    SettingsDialogOf(*form)->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return SettingsDialogOf(*form) == nullptr; }));
  }

  void Choose(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
  }
};

TEST_F(Settings, MenuAndCtrlCommaOpenADialogThatEscCloses) {
  QDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(dialog);
  EXPECT_EQ(reader->role(), QAccessible::Dialog);
  EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), "Einstellungen");
  const auto* standard = dialog->findChild<QRadioButton*>(QStringLiteral("Profile_standard"));
  const auto* projector = dialog->findChild<QRadioButton*>(QStringLiteral("Profile_projektor"));
  ASSERT_TRUE(standard != nullptr && projector != nullptr);
  EXPECT_EQ(standard->text(), QStringLiteral("Standard"));
  EXPECT_EQ(projector->text(), QStringLiteral("Projektor"));
  EXPECT_TRUE(standard->isChecked());
  EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("Language_de"))->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([this] { return SettingsDialogOf(*form) == nullptr; }));

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_Comma, Qt::ControlModifier);
  ASSERT_NE(SettingsDialogOf(*form), nullptr);
  // Shown once: the key again raises the same dialog.
  QTest::keyClick(SettingsDialogOf(*form), Qt::Key_Comma, Qt::ControlModifier);
  EXPECT_EQ(form->findChildren<QDialog*>(QStringLiteral("SettingsDialog")).size(), 1);
}

// The dialog's "Erst vorhersagen" and the menu's entry are one switch: either way hides the
// answer, and each shows what the other chose.
TEST_F(Settings, PredictFirstBoxAndTheMenuEntryAreOneSwitch) {
  QDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("PredictFirstChoice"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("Erst vorhersagen"));
  EXPECT_FALSE(box->isChecked());
  QAction* entry = CommandsOf(*form).PredictFirst;
  ASSERT_NE(entry, nullptr);

  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
  EXPECT_TRUE(PredictFirstOn());
  EXPECT_TRUE(entry->isChecked());
  EXPECT_EQ(form->Edit3->Text(), QStringLiteral("?"));

  entry->trigger();
  EXPECT_FALSE(PredictFirstOn());
  EXPECT_FALSE(box->isChecked());
  EXPECT_NE(form->Edit3->Text(), QStringLiteral("?"));
  SetPredictFirst(*form, false, false);
}

TEST_F(Settings, TextGrowsWithTheWindowZoom) {
  int at100 = 0;
  ASSERT_NO_FATAL_FAILURE(TextPixelsOfAFreshDialog(at100));
  form->Zooming().SetPercent(200);
  CommandsOf(*form).Settings->trigger();
  ASSERT_NE(SettingsDialogOf(*form), nullptr);
  EXPECT_NEAR(QFontInfo(SettingsDialogOf(*form)->font()).pixelSize(), 2 * at100, 1);
}

// In full screen the dialog takes the fit of the content, and a switch keeps full screen.
TEST_F(Settings, InFullScreenTheDialogTakesTheFitAndASwitchKeepsIt) {
  int at100 = 0;
  ASSERT_NO_FATAL_FAILURE(TextPixelsOfAFreshDialog(at100));
  form->Zooming().ShowFullScreen(Qt::WindowMaximized);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form->isFullScreen() && form->Zoom() != 1; }));
  const double fit = form->Zoom();
  const double scale = DiagramBitmap->Scale();
  CommandsOf(*form).Settings->trigger();
  QDialog* dialog = SettingsDialogOf(*form);
  ASSERT_NE(dialog, nullptr);
  EXPECT_NEAR(QFontInfo(dialog->font()).pixelSize(), at100 * fit, 1);
  Choose(*dialog, "Profile_projektor");
  EXPECT_EQ(CurrentColourProfile(), ColourProfile::Projector);
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_EQ(form->Zoom(), fit);
  EXPECT_EQ(DiagramBitmap->Scale(), scale);
  form->Zooming().LeaveFullScreen();
}

// Projector and back: each switch at once, with the sliders, the zoom, the open series
// window and its rows, and the dialog itself kept; back in the standard profile the window
// shows exactly the stored pictures and the views drawn over them.
TEST_F(Settings, ProfileSwitchRecoloursAtOnceAndKeepsTheRest) {
  form->ScrollBar1->setValue(-120);
  form->ScrollBar2->setValue(6617);
  form->ScrollBar3->setValue(35);
  form->Zooming().SetPercent(150);
  auto* recorder = form->findChild<MeasurementRecorder*>();
  ASSERT_NE(recorder, nullptr);
  recorder->Record();
  SeriesWindow* series = ShowSeriesWindow(*form, *recorder);
  ASSERT_NE(series, nullptr);
  const double scale = DiagramBitmap->Scale();

  QDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  Choose(*dialog, "Profile_projektor");
  EXPECT_EQ(CurrentColourProfile(), ColourProfile::Projector);
  EXPECT_EQ(PanelShows(*form->Panel4), QColorFromTColor(ProjectorWindowColours.Panel));
  for (QLabel* caption : {form->Label1, form->Label3, form->Label4, form->Label7, form->Label2}) {
    EXPECT_GE(CaptionContrast(*caption, ProjectorWindowColours.Panel), 7)
        << caption->objectName().toStdString();
  }
  // The views drawn anew over the projector's pictures, at the zoom's scale, as a fresh
  // drawing in its colours gives them.
  EXPECT_EQ(DiagramBitmap->Scale(), scale);
  ViewSet fresh(scale);
  Kinematics at = KinematicsAt(-120, 6617, ReadOutDecimalSeparator());
  DrawRecalculatedViews(at.State, at.Values, 35, fresh.diagram, fresh.diagramPicture,
                        fresh.spectrum, fresh.spectrumPicture);
  DrawSetupView(fresh.setup, fresh.setupPicture, -120);
  EXPECT_TRUE(SameBitmap(*DiagramBitmap, fresh.diagram));
  EXPECT_TRUE(SameBitmap(*SpectrumBitmap, fresh.spectrum));
  EXPECT_TRUE(SameBitmap(*SetupBitmap, fresh.setup));
  EXPECT_TRUE(PaintBoxShows(form->PaintBox1, *DiagramBitmap));
  EXPECT_EQ(form->ScrollBar1->Position(), -120);
  EXPECT_EQ(form->ScrollBar2->Position(), 6617);
  EXPECT_EQ(form->ScrollBar3->Position(), 35);
  EXPECT_EQ(form->Zooming().Percent(), 150);
  EXPECT_EQ(SeriesWindowOf(*form), series);
  EXPECT_TRUE(series->isVisible());
  EXPECT_EQ(series->findChild<QTableWidget*>()->rowCount(), 1);
  EXPECT_EQ(SettingsDialogOf(*form), dialog);
  EXPECT_EQ(StartColourProfile(), ColourProfile::Projector);  // remembered

  form->Zooming().SetPercent(100);
  // Back by the keyboard: the arrow key moves to "Standard" and chooses it.
  auto* projectorButton = dialog->findChild<QRadioButton*>(QStringLiteral("Profile_projektor"));
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  projectorButton->setFocus();
  QTest::keyClick(projectorButton, Qt::Key_Up);
  EXPECT_EQ(CurrentColourProfile(), ColourProfile::Standard);
  EXPECT_EQ(PanelShows(*form->Panel4), QColorFromTColor(PanelColor));
  EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
  for (const auto& [image, id] : {std::pair{form->Image1, PictureId::Setup},
                                  {form->Image2, PictureId::Spectrum},
                                  {form->Image3, PictureId::Diagram}}) {
    EXPECT_TRUE(SameBitmap(image->Background().Unpack(), LoadPicture(id)));
  }
  ExpectWindowFollowsItsSliders(*form);
  EXPECT_EQ(StartColourProfile(), ColourProfile::Standard);
}

// A step in the projector profile draws what a fresh drawing in its colours gives.
TEST_F(Settings, SliderStepsInTheProjectorProfileDrawItsColours) {
  SwitchColourProfile(ColourProfile::Projector, false);
  QTest::keyClick(FocusSlider(form->ScrollBar1, -60), Qt::Key_Right);
  QTest::keyClick(FocusSlider(form->ScrollBar2, 4000), Qt::Key_PageDown);
  ExpectWindowFollowsItsSliders(*form);
  // The diagram's axis, left of the disc, in the projector's colour.
  EXPECT_EQ(DiagramBitmap->Canvas().Pixel(100, 170), ProjectorViewPalette.Axis);
}

// The yellow focus frame would vanish on the light panels: the projector's own colour rings
// the focused slider, at least 3:1 against the panel, also when the profile changes under it.
TEST_F(Settings, FocusFrameStandsOutOfTheProjectorPanels) {
  FocusSlider(form->ScrollBar2, 3000);
  SwitchColourProfile(ColourProfile::Projector, false);
  QApplication::processEvents();
  QWidget* surface = form->Surface();
  const QImage shown = surface->grab().toImage();
  const QRect slider(form->ScrollBar2->mapTo(surface, QPoint(0, 0)), form->ScrollBar2->size());
  const QRect outer = slider.adjusted(-2, -2, 2, 2);
  int ring = 0;
  for (int y = outer.top(); y <= outer.bottom(); ++y) {
    for (int x = outer.left(); x <= outer.right(); ++x) {
      if (slider.contains(x, y)) continue;
      ++ring;
      ASSERT_GE(Contrast(shown.pixelColor(x, y), QColorFromTColor(ProjectorWindowColours.Panel)), 3)
          << x << "," << y;
    }
  }
  EXPECT_EQ(ring, 2 * 2 * (slider.width() + slider.height() + 4));
}

TEST(ColourProfileChoice, RememberedProfileAndTheCommandLineOverIt) {
  QStandardPaths::setTestModeEnabled(true);
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("gammastreu"),
                     QStringLiteral("gammastreu"));
  settings.setValue(QStringLiteral("profile"), QStringLiteral("blau"));
  settings.sync();
  EXPECT_EQ(StartColourProfile(), ColourProfile::Standard);  // a bad value names none
  SwitchColourProfile(ColourProfile::Projector);
  EXPECT_EQ(StartColourProfile(), ColourProfile::Projector);
  SwitchColourProfile(ColourProfile::Standard, false);
  EXPECT_EQ(StartColourProfile(), ColourProfile::Projector);  // not remembered
  // The command line names the run's profile, whatever is remembered.
  const CommandLineDecision standard =
      ReadCommandLine({QStringLiteral("gammastreu"), QStringLiteral("--profil=Standard")});
  ASSERT_TRUE(standard.Profile.has_value());
  EXPECT_EQ(*standard.Profile, ColourProfile::Standard);
  EXPECT_FALSE(ReadCommandLine({QStringLiteral("gammastreu")}).Profile.has_value());
  settings.remove(QStringLiteral("profile"));
}

}  // namespace
