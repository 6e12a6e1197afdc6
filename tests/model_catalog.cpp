// The catalogs compiled in from po/*.po: lookups in the chosen language, the choice from a
// desktop's or browser's preferred languages, placeholders and plural forms, and the texts
// the core builds from them in English beside German.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/lesson/catalog.h"
#include "model/lesson/measurement_series.h"
#include "model/lesson/start_values.h"
#include "model/lesson/view_descriptions.h"

namespace {

// Every test leaves the program in German, as it starts.
class Catalog : public ::testing::Test {
 protected:
  void TearDown() override { SetCurrentLanguage("de"); }
};

TEST_F(Catalog, GermanUntilChosenAndEachLanguageNamedInItself) {
  EXPECT_EQ(CurrentLanguage(), "de");
  EXPECT_STREQ(Tr("Quit"), "Ende");
  std::vector<std::string> codes;
  for (const CatalogLanguage& language : CatalogLanguages()) codes.push_back(language.Code);
  EXPECT_NE(std::find(codes.begin(), codes.end(), "de"), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), "en"), codes.end());
  for (const CatalogLanguage& language : CatalogLanguages()) {
    if (std::string(language.Code) == "de") {
      EXPECT_STREQ(language.Name, "Deutsch");
    } else if (std::string(language.Code) == "en") {
      EXPECT_STREQ(language.Name, "English");
    }
  }
}

TEST_F(Catalog, SwitchingChangesLookupsAndUnknownCodesChangeNothing) {
  const unsigned before = LanguageGeneration();
  ASSERT_TRUE(SetCurrentLanguage("en"));
  EXPECT_NE(LanguageGeneration(), before);
  EXPECT_STREQ(Tr("Quit"), "Quit");
  // One English word, two German ones: the context tells them apart.
  EXPECT_STREQ(TrIn("button", "Close"), "Close");
  EXPECT_FALSE(SetCurrentLanguage("xx"));
  EXPECT_FALSE(SetCurrentLanguage(""));
  EXPECT_EQ(CurrentLanguage(), "en");
  ASSERT_TRUE(SetCurrentLanguage("de"));
  EXPECT_STREQ(TrIn("button", "Close"), "Schließen");
  EXPECT_STREQ(TrIn("picture caption", "Scatterer"), "Streukörper");
  // A text no catalog has stays as the code gives it.
  EXPECT_STREQ(Tr("not in any catalog"), "not in any catalog");
  // The German texts stay in German whatever is chosen, for texts that must not follow.
  SetCurrentLanguage("en");
  EXPECT_STREQ(TrInLanguage("de", "", "Quit"), "Ende");
}

TEST_F(Catalog, PreferredLanguageFromTheUsersList) {
  struct Case {
    std::vector<std::string> preferred;
    std::string_view chosen;
  };
  const Case cases[] = {
      {{"en-GB", "de-DE"}, "en"},
      {{"de_AT.UTF-8"}, "de"},
      {{"fr-FR", "en-US"}, "en"},
      {{"fr", "it"}, "de"},
      {{"EN"}, "en"},
      {{"C"}, "de"},
      {{"POSIX", "en"}, "de"},
      {{}, "de"},
      {{"en@quot"}, "en"},
      {{"pt_BR.UTF-8", "de"}, "de"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreferredCatalogLanguage(c.preferred), c.chosen)
        << (c.preferred.empty() ? std::string("(none)") : c.preferred.front());
  }
}

TEST_F(Catalog, PlaceholdersAndPluralForms) {
  EXPECT_EQ(FillIn("%2 before %1, 100 %", {"a", "b"}), "b before a, 100 %");
  // A placeholder without its argument stays visible rather than reading past the list.
  EXPECT_EQ(FillIn("%1 and %3", {"x"}), "x and %3");
  for (const auto& [count, german, english] :
       {std::tuple{1ul, "Messreihe mit %1 Zeile kopiert.",
                   "Measurement series with %1 row copied."},
        std::tuple{2ul, "Messreihe mit %1 Zeilen kopiert.",
                   "Measurement series with %1 rows copied."},
        std::tuple{0ul, "Messreihe mit %1 Zeilen kopiert.",
                   "Measurement series with %1 rows copied."}}) {
    SetCurrentLanguage("de");
    EXPECT_STREQ(TrPlural("Measurement series with %1 row copied.",
                          "Measurement series with %1 rows copied.", count),
                 german);
    SetCurrentLanguage("en");
    EXPECT_STREQ(TrPlural("Measurement series with %1 row copied.",
                          "Measurement series with %1 rows copied.", count),
                 english);
  }
}

// The core's sentences in English: the same numbers as in German, no German word.
TEST_F(Catalog, EnglishDescriptionsKeepTheDigits) {
  const ViewDescriptions german = DescribeViews(-50, 3000, 20, ",");
  SetCurrentLanguage("en");
  const ViewDescriptions english = DescribeViews(-50, 3000, 20, ",");
  EXPECT_EQ(english.SetupView,
            "Setup seen from above: the radiation source on the left sends gamma radiation to "
            "the right onto the scatterer. The spectrometer stands at 50 \u00B0 from the forward "
            "direction, above the beam.");
  for (const char* number : {"1,603E-22 Ns", "1,325E-22 Ns", "53,50 \u00B0"}) {
    EXPECT_NE(german.MomentumDiagram.find(number), std::string::npos) << number;
    EXPECT_NE(english.MomentumDiagram.find(number), std::string::npos) << number;
  }
  for (const std::string& text :
       {english.SetupView, english.MomentumDiagram, english.Spectrum,
        AngleSliderDescription(-120, "."), EnergySliderDescription(551, "."),
        ZoomSliderDescription(150, "."), InfoPictureText(".")}) {
    for (const char* german : {"Impuls", "Spektrometer steht", "Strahl ", "Linie", "Zoom Impuls",
                               " und ", " der ", " die "}) {
      EXPECT_EQ(text.find(german), std::string::npos) << german << " in: " << text;
    }
  }
}

TEST_F(Catalog, RefusalsHeadingsAndCommandInEnglish) {
  SetCurrentLanguage("en");
  EXPECT_EQ(ReadStartValue(StartOption::Angle, "171", "--angle").Reason,
            "--angle \u201C171\u201D is out of range; expected is a whole number from -170 to 170 "
            "(degrees).");
  EXPECT_EQ(StartCommandLine({-90, 6617, 40}), "gammastreu --angle 90 --energy 661,7 --zoom 40");
  EXPECT_EQ(SeriesColumnTitles()[0], "No.");
  EXPECT_EQ(SeriesColumnTitles()[9], "p electron in Ns");
  MeasurementSeries series;
  series.Add(MakeMeasurementRow(-90, 6617, ","));
  // The CSV's heading row follows the language, its numbers the locale.
  const std::string csv = SeriesCsv(series, true);
  EXPECT_NE(csv.find("No.;\u03B8 in \u00B0;E in keV"), std::string::npos);
  EXPECT_NE(csv.find("\r\n1;90;661,7;"), std::string::npos);
  SetCurrentLanguage("de");
  EXPECT_EQ(SeriesColumnTitles()[0], "Nr.");
  EXPECT_EQ(StartCommandLine({-90, 6617, 40}), "gammastreu --winkel 90 --energie 661,7 --zoom 40");
}

}  // namespace
