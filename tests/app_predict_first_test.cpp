// Predict first through the real window: the answer hidden after every change of the angle
// or the energy, revealed by a checked prediction, bad input refused, the series' two
// columns and their CSV, the command line's option, the copied command, and that the mode
// switched off again leaves the window as it always was.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/lesson_tools/lesson_announcer.h"
#include "app/lesson_tools/predict_first.h"
#include "app/menu/context_menu.h"
#include "app/menu/picture_export.h"
#include "app/menu/setting_command.h"
#include "app/series/measurement_recorder.h"
#include "app/series/series_window.h"
#include "app/startup/command_line.h"
#include "draw/slider_step.h"
#include "model/lesson/prediction.h"
#include "model/lesson/view_descriptions.h"
#include "tests/app_window_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

std::string ReadFile(const QString& path) {
  return ::ReadFile(path.toStdString());
}

// The two views as the core draws them for the positions, with the scattered parts shown
// or hidden, on fresh bitmaps over the window's backgrounds.
struct RecalculatedViews {
  TBitmap diagram;
  TBitmap spectrum;
};
RecalculatedViews DrawnViews(const TForm1& form, int angle, int energy, int zoom,
                             ScatteredParts parts) {
  Kinematics at = KinematicsAt(angle, energy, ".");
  RecalculatedViews views{FreshBitmap(480, 340), FreshBitmap(735, 241)};
  DrawRecalculatedViews(at.State, at.Values, zoom, views.diagram, form.Image3->Background(),
                        views.spectrum, form.Image2->Background(), parts);
  return views;
}

// The menu remembers its choice; the tests keep theirs apart from the user's.
class PredictFirstWindow : public ShownWindowWithTestSettings {
 protected:
  QWidget* Control(const char* name) const {
    return form->Panel4->findChild<QWidget*>(QString::fromLatin1(name));
  }
  TEdit* Field() const { return form->Panel4->findChild<TEdit*>(QStringLiteral("PredictionEdit")); }
  QString Line() const {
    return form->Panel4->findChild<QLabel*>(QStringLiteral("PredictionResult"))->text();
  }
  void Type(const QString& text) {
    Field()->setFocus(Qt::OtherFocusReason);
    Field()->clear();
    QTest::keyClicks(Field(), text);
    QTest::keyClick(Field(), Qt::Key_Return);
  }

  // The read-outs and views of the hidden answer, or of the shown one, at the sliders.
  void ExpectHidden(bool hidden) {
    const int angle = form->ScrollBar1->Position();
    const int energy = form->ScrollBar2->Position();
    ReadOuts expected = ModelReadOuts(angle, energy);
    if (hidden) expected[4] = expected[5] = expected[6] = "?";
    EXPECT_EQ(ShownReadOuts(*form), expected);
    const RecalculatedViews views =
        DrawnViews(*form, angle, energy, form->ScrollBar3->Position(),
                   hidden ? ScatteredParts::Hidden : ScatteredParts::Shown);
    EXPECT_TRUE(SameBitmap(*DiagramBitmap, views.diagram));
    EXPECT_TRUE(SameBitmap(*SpectrumBitmap, views.spectrum));
    EXPECT_TRUE(PaintBoxShows(form->PaintBox1, *DiagramBitmap));
    EXPECT_TRUE(PaintBoxShows(form->PaintBox3, *SpectrumBitmap));
    EXPECT_EQ(ScatteredHidden(), hidden);
    // A picture kept of a view shows what the view shows.
    for (const auto& [subject, bitmap] : {std::pair{PictureSubject::Diagram, &views.diagram},
                                          std::pair{PictureSubject::Spectrum, &views.spectrum}}) {
      const QImage picture = RenderPicture(*form, subject, 1).convertToFormat(QImage::Format_RGB32);
      const QImage drawn(reinterpret_cast<const uchar*>(bitmap->Bits()), bitmap->Width(),
                         bitmap->Height(), bitmap->Width() * 4, QImage::Format_RGB32);
      EXPECT_TRUE(picture == drawn);
    }
  }

  void TearDown() override { SetPredictFirst(*form, false, false); }
};

TEST_F(PredictFirstWindow, HiddenAfterEveryChangeOfAngleOrEnergyAndShownByTheCheck) {
  SetPredictFirst(*form, true, false);
  for (const char* name :
       {"PredictionEdit", "PredictionUnit", "PredictionButton", "PredictionResult"}) {
    EXPECT_TRUE(Control(name)->isVisible()) << name;
  }
  ExpectHidden(true);
  EXPECT_EQ(LastLessonAnnouncement(*form).toStdString(), HiddenAnnouncement());
  EXPECT_EQ(form->Edit3->accessibleDescription().toStdString(),
            "Verborgen, bis die Vorhersage gepr\u00FCft ist.");

  // At 50° and 300 keV the shift is 0,867 pm; 1 pm is 15,4 % too much.
  Type(QStringLiteral("1,0"));
  ExpectHidden(false);
  const PredictionCheck check = CheckPrediction(1, -50, 3000);
  EXPECT_EQ(Line().toStdString(), PredictionShortResultText(check, ReadOutDecimalSeparator()));
  EXPECT_EQ(LastLessonAnnouncement(*form).toStdString(),
            PredictionResultText(check, ReadOutDecimalSeparator()));
  EXPECT_TRUE(Line().contains(QStringLiteral("Abweichung +15")));
  EXPECT_TRUE(form->Edit3->accessibleDescription().isEmpty());

  // The zoom changes no answer: it stays shown.
  form->ScrollBar3->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(form->ScrollBar3, Qt::Key_Right);
  ExpectHidden(false);

  // Each step of the angle or the energy, by key or by the mouse's setting, hides it again,
  // and a step back to the checked setting does not show it.
  struct Step {
    TScrollBar* slider;
    Qt::Key key;
  };
  for (const Step step :
       {Step{form->ScrollBar1, Qt::Key_Down}, Step{form->ScrollBar2, Qt::Key_PageUp},
        Step{form->ScrollBar1, Qt::Key_End}}) {
    Type(QStringLiteral("2"));
    ExpectHidden(false);
    step.slider->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(step.slider, step.key);
    ExpectHidden(true);
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_EQ(LastLessonAnnouncement(*form).toStdString(), HiddenAnnouncement());
  }
  Type(QStringLiteral("3"));
  const int checkedAt = form->ScrollBar2->Position();
  form->ScrollBar2->setValue(checkedAt + 1);
  form->ScrollBar2->setValue(checkedAt);
  ExpectHidden(true);

  // The button checks as Enter does.
  Field()->setText(QStringLiteral("4.5"));
  QTest::mouseClick(static_cast<QPushButton*>(Control("PredictionButton")), Qt::LeftButton);
  ExpectHidden(false);
}

TEST_F(PredictFirstWindow, BadPredictionsAreRefusedWithAMessageAndKeepTheAnswerHidden) {
  SetPredictFirst(*form, true, false);
  struct Bad {
    const char* typed;
    const char* line;
  };
  for (const Bad bad :
       {Bad{"", "Bitte zuerst \u0394\u03BB eingeben."},
        Bad{"   ", "Bitte zuerst \u0394\u03BB eingeben."},
        Bad{"abc", "Keine Zahl: \u201Eabc\u201C"}, Bad{"1,2,3", "Keine Zahl: \u201E1,2,3\u201C"},
        Bad{"1e3", "Keine Zahl: \u201E1e3\u201C"}, Bad{"-", "Keine Zahl: \u201E-\u201C"}}) {
    Type(QString::fromUtf8(bad.typed));
    EXPECT_EQ(Line().toStdString(), bad.line) << bad.typed;
    EXPECT_EQ(LastLessonAnnouncement(*form).toStdString(),
              ReadPrediction(bad.typed, ReadOutDecimalSeparator()).Reason);
    ExpectHidden(true);
  }
  // A refusal says what to type, with the read-outs' separator.
  EXPECT_EQ(ReadPrediction("x", ",").Reason,
            "\u201Ex\u201C ist keine Zahl. Bitte \u0394\u03BB in pm eingeben, zum Beispiel 1,5.");
  // At 0° there is no shift, so no percent: the answer still shows.
  form->ScrollBar1->setValue(0);
  Type(QStringLiteral("0,1"));
  ExpectHidden(false);
  EXPECT_EQ(Line().toStdString(),
            "\u0394\u03BB = 0" + ReadOutDecimalSeparator() + "000 pm, keine Abweichung in %");
}

TEST_F(PredictFirstWindow, ScreenReadersHearOnlyWhatTheViewsStillDraw) {
  QAccessible::setActive(true);
  SetPredictFirst(*form, true, false);
  QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(form->PaintBox1);
  QAccessibleInterface* spectrum = QAccessible::queryAccessibleInterface(form->PaintBox3);
  const std::string hiddenDiagram = diagram->text(QAccessible::Description).toStdString();
  const std::string hiddenSpectrum = spectrum->text(QAccessible::Description).toStdString();
  const ViewDescriptions shown = DescribeViews(-50, 3000, 20, ReadOutDecimalSeparator());
  EXPECT_EQ(hiddenDiagram,
            DescribeViewsHidden(-50, 3000, 20, ReadOutDecimalSeparator()).MomentumDiagram);
  EXPECT_EQ(hiddenSpectrum.find("Compton-Linie ist verborgen") != std::string::npos, true);
  // Neither names the scattered photon's momentum nor the Compton line's place.
  EXPECT_EQ(hiddenDiagram.find(ModelReadOuts(-50, 3000)[4]), std::string::npos);
  // The Compton line lies at 5,00 pm.
  const std::string comptonLine = "5" + ReadOutDecimalSeparator() + "00 pm";
  EXPECT_EQ(hiddenSpectrum.find(comptonLine), std::string::npos);
  EXPECT_NE(shown.Spectrum.find(comptonLine), std::string::npos);
  Type(QStringLiteral("1"));
  EXPECT_EQ(diagram->text(QAccessible::Description).toStdString(), shown.MomentumDiagram);
  QAccessible::setActive(false);
}

TEST_F(PredictFirstWindow, TheSeriesRecordsThePredictionInTwoColumnsAndTheCsv) {
  MeasurementRecorder& recorder = *RecorderOf(*form);
  QTest::keyClick(form.get(), Qt::Key_F9, Qt::ShiftModifier);
  SeriesWindow* window = SeriesWindowOf(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Table()->columnCount(), 11);
  // A row recorded before the mode has empty prediction cells.
  QTest::keyClick(form.get(), Qt::Key_F9);

  SetPredictFirst(*form, true, false);
  EXPECT_EQ(window->Table()->columnCount(), 13);
  EXPECT_EQ(window->Table()->horizontalHeaderItem(11)->text(),
            QStringLiteral("Vorhersage \u0394\u03BB in pm"));
  EXPECT_EQ(window->Table()->horizontalHeaderItem(12)->text(), QStringLiteral("Abweichung in %"));
  // While the answer is hidden F9 records nothing, since the row would show it, and says so.
  QTest::keyClick(form.get(), Qt::Key_F9);
  EXPECT_EQ(recorder.Series().Size(), 1u);
  EXPECT_EQ(window->Table()->rowCount(), 1);
  EXPECT_EQ(Line().toStdString(), RecordWhileHiddenLine());
  EXPECT_EQ(recorder.LastAnnouncement().toStdString(), RecordWhileHiddenRefusal());
  EXPECT_EQ(form->Edit3->Text(), QStringLiteral("?"));
  // Checked, the row holds the prediction and its deviation.
  form->activateWindow();
  Type(QStringLiteral("1"));
  QTest::keyClick(form.get(), Qt::Key_F9);
  ASSERT_EQ(recorder.Series().Size(), 2u);
  EXPECT_EQ(window->Table()->item(0, 11)->text(), QString());
  const QString separator = QString::fromStdString(ReadOutDecimalSeparator());
  EXPECT_EQ(window->Table()->item(1, 11)->text(),
            QStringLiteral("1") + separator + QStringLiteral("000"));
  EXPECT_EQ(window->Table()->item(1, 12)->text(),
            QStringLiteral("15") + separator + QStringLiteral("4"));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QLocale system;
  QLocale::setDefault(QLocale(QLocale::German));
  const QString path = folder.filePath(QStringLiteral("series.csv"));
  ASSERT_TRUE(window->SaveCsvTo(path));
  QLocale::setDefault(system);
  const std::string csv = ReadFile(path);
  EXPECT_NE(
      csv.find(";\u03C6 Elektron in \u00B0;Vorhersage \u0394\u03BB in pm;Abweichung in %\r\n"),
      std::string::npos);
  EXPECT_NE(csv.find(";;\r\n2;"), std::string::npos) << "the first row's two cells are empty";
  EXPECT_NE(csv.find(";1,000;15,4\r\n"), std::string::npos);
  // The prediction stays with its row when the mode goes off.
  SetPredictFirst(*form, false, false);
  EXPECT_EQ(window->Table()->columnCount(), 13);
  recorder.Clear();
  EXPECT_EQ(window->Table()->columnCount(), 11);
}

TEST_F(PredictFirstWindow, SwitchedOffAgainTheWindowShowsTodaysPixels) {
  const QImage before = form->Surface()->grab().toImage();
  const ReadOuts readOuts = ShownReadOuts(*form);
  SetPredictFirst(*form, true, false);
  EXPECT_FALSE(form->Surface()->grab().toImage() == before);
  SetPredictFirst(*form, false, false);
  EXPECT_EQ(ShownReadOuts(*form), readOuts);
  EXPECT_TRUE(form->Surface()->grab().toImage() == before);
  ExpectWindowFollowsItsSliders(*form);
}

TEST_F(PredictFirstWindow, TheMenuEntrySwitchesItAndIsRemembered) {
  QAction* entry = CommandsOf(*form).PredictFirst;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("Erst vorhersagen"));
  EXPECT_TRUE(entry->isCheckable());
  QMenu* menu = OpenContextMenu(*form, *form->PaintBox2, QPoint(10, 10));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->actions().contains(entry));
  menu->close();
  entry->trigger();
  EXPECT_TRUE(PredictFirstOn());
  EXPECT_TRUE(RememberedPredictFirst());
  ExpectHidden(true);
  // The copied command starts the same lesson.
  EXPECT_EQ(CommandForSetting(*form),
            QStringLiteral("gammastreu --winkel 50 --energie 300 --zoom 20 --vorhersage"));
  entry->trigger();
  EXPECT_FALSE(PredictFirstOn());
  EXPECT_FALSE(RememberedPredictFirst());
  EXPECT_EQ(CommandForSetting(*form),
            QStringLiteral("gammastreu --winkel 50 --energie 300 --zoom 20"));
  ExpectHidden(false);
}

TEST_F(PredictFirstWindow, ResetHidesTheAnswerAgain) {
  SetPredictFirst(*form, true, false);
  Type(QStringLiteral("1"));
  ExpectHidden(false);
  QTest::keyClick(form.get(), Qt::Key_R, Qt::AltModifier);
  ExpectHidden(true);
  EXPECT_TRUE(Field()->text().isEmpty());
}

TEST(PredictFirstCommandLine, TheOptionInBothLanguagesAndItsRefusal) {
  for (const char* option : {"--vorhersage", "--predict", "-vorhersage"}) {
    const CommandLineDecision decision =
        ReadCommandLine({QStringLiteral("gammastreu"), QString::fromLatin1(option)});
    EXPECT_TRUE(decision.StartWindow) << option;
    EXPECT_TRUE(decision.PredictFirst) << option;
  }
  EXPECT_FALSE(ReadCommandLine({QStringLiteral("gammastreu")}).PredictFirst);
  const CommandLineDecision refused =
      ReadCommandLine({QStringLiteral("gammastreu"), QStringLiteral("--vorhersage=ja")});
  EXPECT_FALSE(refused.StartWindow);
  EXPECT_EQ(refused.ExitStatus, 2);
  EXPECT_TRUE(refused.Text.contains(QStringLiteral("--vorhersage nimmt keinen Wert an.")));
  const QString help =
      ReadCommandLine({QStringLiteral("gammastreu"), QStringLiteral("--help")}).Text;
  EXPECT_TRUE(help.contains(QStringLiteral("  --vorhersage   erst vorhersagen")));
  EXPECT_TRUE(help.contains(QStringLiteral("--profile und --predict gelten ebenso.")));
}

}  // namespace
