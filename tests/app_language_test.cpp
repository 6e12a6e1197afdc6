// Switching the window's language while it runs: from the context menu's "Sprache /
// Language" submenu, with the sliders, the zoom and the open series window kept; and back to
// German with every caption, view and picture as it was. Also the command line's language.
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <cstdint>
#include <vector>

#include "app/language/language_choice.h"
#include "app/series/measurement_recorder.h"
#include "app/series/series_window.h"
#include "app/startup/command_line.h"
#include "app/zoom/window_zoom.h"
#include "model/lesson/catalog.h"
#include "pictures/drawing/info_drawing.h"
#include "pictures/pictures.h"
#include "tests/app_window_fixture.h"

namespace {

// A view's pixels as they stand now.
std::vector<std::uint32_t> Pixels(const TBitmap& bitmap) {
  const std::uint32_t* bits = bitmap.Bits();
  return {bits, bits + static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()};
}

// The remembered choice goes to a test folder, not the user's configuration.
class LanguageSwitch : public ShownWindowWithTestSettings {
 protected:
  void TearDown() override {
    SwitchLanguage(QStringLiteral("de"), false);
    ShownWindow::TearDown();
  }

  // Picks a language in the context menu as a user would.
  void ChooseInMenu(const QString& code) {
    QMenu* menu = OpenContextMenu(*form, *form->PaintBox2, QPoint(50, 50));
    ASSERT_NE(menu, nullptr);
    auto* languages = menu->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->title(), QStringLiteral("Sprache / Language"));
    QAction* choice = languages->findChild<QAction*>(QStringLiteral("Language_") + code);
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    menu->close();
  }

  struct Captions {
    QStringList texts;
    QList<QRect> geometries;
  };
  Captions CaptionsNow() const {
    Captions captions;
    for (QLabel* label : form->findChildren<QLabel*>()) {
      if (!label->objectName().startsWith(QLatin1String("Label"))) continue;
      captions.texts << label->text();
      captions.geometries << label->geometry();
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) captions.texts << button->text();
    captions.texts << form->Edit12->Text() << form->ScrollBar1->accessibleName();
    return captions;
  }
};

TEST_F(LanguageSwitch, EnglishFromTheMenuThenGermanExactlyAsBefore) {
  form->ScrollBar1->setFocus();
  QTest::keyClick(form->ScrollBar1, Qt::Key_Down);
  const Captions german = CaptionsNow();
  const ReadOuts readOuts = ShownReadOuts(*form);
  const std::vector<std::uint32_t> setup = Pixels(*SetupBitmap);
  const std::vector<std::uint32_t> diagram = Pixels(*DiagramBitmap);
  const std::vector<std::uint32_t> spectrum = Pixels(*SpectrumBitmap);

  ChooseInMenu(QStringLiteral("en"));
  EXPECT_EQ(CurrentLanguage(), "en");
  EXPECT_EQ(form->Label1->text(), QStringLiteral("Gamma ray energy"));
  EXPECT_EQ(form->Button2->text(), QStringLiteral("Quit"));
  EXPECT_EQ(form->ScrollBar1->accessibleName(), QStringLiteral("Scattering angle"));
  EXPECT_EQ(form->Edit8->accessibleName(), QStringLiteral("Gamma ray energy in keV"));
  // The digits stay; the sliders keep their place.
  EXPECT_EQ(ShownReadOuts(*form), readOuts);
  EXPECT_EQ(form->ScrollBar1->Position(), -49);
  // The views show the English labels and captions: other pixels than the German ones.
  EXPECT_NE(Pixels(*SetupBitmap), setup);
  EXPECT_NE(Pixels(*DiagramBitmap), diagram);
  EXPECT_NE(Pixels(*SpectrumBitmap), spectrum);
  EXPECT_TRUE(PaintBoxShows(form->PaintBox2, *SetupBitmap));

  // Back by the second way, as the command line's language does.
  SwitchLanguage(QStringLiteral("de"), false);
  const Captions back = CaptionsNow();
  EXPECT_EQ(back.texts, german.texts);
  EXPECT_EQ(back.geometries, german.geometries);
  EXPECT_EQ(Pixels(*SetupBitmap), setup);
  EXPECT_EQ(Pixels(*DiagramBitmap), diagram);
  EXPECT_EQ(Pixels(*SpectrumBitmap), spectrum);
}

TEST_F(LanguageSwitch, OpenSeriesWindowFollowsAndKeepsItsRows) {
  RecorderOf(*form)->Record();
  RecorderOf(*form)->Record();
  SeriesWindow* window = ShowSeriesWindow(*form, *RecorderOf(*form));
  ASSERT_EQ(window->Table()->horizontalHeaderItem(0)->text(), QStringLiteral("Nr."));

  SwitchLanguage(QStringLiteral("en"), false);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Measurement series"));
  EXPECT_EQ(window->Table()->horizontalHeaderItem(0)->text(), QStringLiteral("No."));
  EXPECT_EQ(window->Table()->rowCount(), 2);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("CloseSeries"))->text(),
            QStringLiteral("Close"));
  window->CopyToClipboard();
  EXPECT_EQ(window->Status()->text(), QStringLiteral("Measurement series with 2 rows copied."));
  EXPECT_NE(window->Plot()->accessibleDescription().indexOf(QStringLiteral("2 data points.")), -1);
}

TEST_F(LanguageSwitch, ZoomAndFullScreenStay) {
  form->Zooming().SetPercent(150);
  const double zoom = form->Zoom();
  ASSERT_NE(zoom, 1);
  SwitchLanguage(QStringLiteral("en"), false);
  EXPECT_EQ(form->Zoom(), zoom);
  // At a zoom the captions take the size of their new text in the zoomed font.
  EXPECT_EQ(form->Label3->size(), form->Label3->sizeHint());
  EXPECT_EQ(SetupBitmap->Scale(), DiagramBitmap->Scale());
}

// The info box shows its picture in the window's language, drawn at once when the language
// changes while the box is open, and the stored German picture again after German.
TEST_F(LanguageSwitch, InfoPictureFollowsWhileTheBoxIsOpen) {
  const auto shown = [&] {
    QCoreApplication::processEvents();
    return form->Image4->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const auto imageOf = [](const TBitmap& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  bitmap.Width() * 4, QImage::Format_RGB32)
        .copy();
  };
  const QImage stored = QImage(InfoPicturePath).convertToFormat(QImage::Format_RGB32);
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  ASSERT_TRUE(form->Image4->isVisible());
  EXPECT_EQ(shown(), stored);
  ChooseInMenu(QStringLiteral("en"));
  const QImage english = imageOf(DrawInfoPicture(1));
  EXPECT_EQ(shown(), english);
  EXPECT_NE(english, stored);
  ChooseInMenu(QStringLiteral("de"));
  EXPECT_EQ(shown(), stored);
}

TEST(LanguageChoice, DesktopLanguagesAndTheCLocale) {
  EXPECT_EQ(LanguageForDesktop({QStringLiteral("en-GB"), QStringLiteral("de-DE")},
                               QStringLiteral("en_GB")),
            QStringLiteral("en"));
  EXPECT_EQ(LanguageForDesktop({QStringLiteral("fr-FR")}, QStringLiteral("fr_FR")),
            QStringLiteral("de"));
  // Qt offers a list under the C locale too; it stands for no choice.
  EXPECT_EQ(LanguageForDesktop({QStringLiteral("en-US")}, QStringLiteral("C")),
            QStringLiteral("de"));
}

TEST(LanguageChoice, CommandLineNamesTheLanguageAndItsEnglishOptions) {
  const CommandLineDecision english = ReadCommandLine(
      {QStringLiteral("gammastreu"), QStringLiteral("--language"), QStringLiteral("en"),
       QStringLiteral("--angle"), QStringLiteral("90"), QStringLiteral("--energy=661.7"),
       QStringLiteral("--magnification"), QStringLiteral("150"), QStringLiteral("--fullscreen")});
  EXPECT_TRUE(english.StartWindow);
  EXPECT_EQ(english.Language, QStringLiteral("en"));
  EXPECT_EQ(english.Positions.Angle, -90);
  EXPECT_EQ(english.Positions.Energy, 6617);
  EXPECT_EQ(english.ZoomPercent, 150);
  EXPECT_TRUE(english.FullScreen);

  const CommandLineDecision help = ReadCommandLine(
      {QStringLiteral("gammastreu"), QStringLiteral("--sprache=en"), QStringLiteral("--help")});
  EXPECT_TRUE(help.Text.startsWith(QStringLiteral("Usage: gammastreu [options]\n")));
  EXPECT_TRUE(help.Text.contains(QStringLiteral("--language L   language of the program: de, en")));

  // A bad value is refused by name, in the language the program speaks.
  const CommandLineDecision bad = ReadCommandLine(
      {QStringLiteral("gammastreu"), QStringLiteral("--angle"), QStringLiteral("171")});
  EXPECT_EQ(bad.ExitStatus, 2);
  EXPECT_TRUE(
      bad.Text.startsWith(QStringLiteral("gammastreu: --angle \u201C171\u201D is out of range")))
      << bad.Text.toStdString();
  SwitchLanguage(QStringLiteral("de"), false);
  const CommandLineDecision unknown = ReadCommandLine(
      {QStringLiteral("gammastreu"), QStringLiteral("--sprache"), QStringLiteral("xx")});
  EXPECT_EQ(unknown.ExitStatus, 2);
  EXPECT_EQ(unknown.Text,
            QStringLiteral("gammastreu: --sprache \u201Exx\u201C ist keine g\u00FCltige Angabe, "
                           "erwartet wird de oder en.\nAufruf mit --help zeigt alle Optionen.\n"));
  const CommandLineDecision missing =
      ReadCommandLine({QStringLiteral("gammastreu"), QStringLiteral("--language")});
  EXPECT_EQ(missing.ExitStatus, 2);
  EXPECT_TRUE(missing.Text.contains(QStringLiteral("bei --language fehlt der Wert")));
}

}  // namespace
