// The tables the lesson tools share between the editions: the sources' lines and the
// keyboard help.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/lesson/key_help.h"
#include "model/lesson/nuclide_sources.h"
#include "model/physics/constants.h"

namespace {

// Checks two lookup tables, the nuclide sources and the keyboard help, together with the functions
// that search them or turn them into text. The source tests fix the order, names and energies of
// the entries, then the lookup by energy and the German menu texts. The key help test walks the
// entries once per edition and looks for groups out of order and keys listed twice.
TEST(NuclideSources, LinesAreTheTablesEnergiesInTenthsOfAKeV) {
  const std::pair<const char*, int> expected[] = {
      {"Am-241", 595},  {"Cd-109", 880}, {"Co-57", 1221},  {"Tc-99m", 1405},
      {"Ba-133", 3560}, {"Na-22", 5110}, {"Cs-137", 6617}, {"Co-60", 0}};
  // Has to stop the test on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(NuclideSources().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const NuclideSource& source = NuclideSources()[i];
    EXPECT_EQ(source.Name, expected[i].first);
    EXPECT_EQ(source.EnergyPosition, expected[i].second);
    // An energy of 0 marks a source whose lines lie outside the slider range, such as Co-60 above
    // 800 keV.
    if (source.EnergyPosition != 0) {
      EXPECT_GE(source.EnergyPosition, EnergyPositionMin);
      EXPECT_LE(source.EnergyPosition, EnergyPositionMax);
      EXPECT_EQ(NuclideAtEnergy(source.EnergyPosition), source.Name);
      // The lookup matches exactly: 6617 finds Cs-137, while 6618, a tenth of a keV higher, finds
      // nothing.
      EXPECT_EQ(NuclideAtEnergy(source.EnergyPosition + 1), "");
    }
  }
  EXPECT_EQ(NuclideAtEnergy(3000), "");
  EXPECT_EQ(NuclideAtEnergy(0), "") << "the unreachable sources' 0 is no line";
}

TEST(NuclideSources, MenuTextsTakeTheSeparator) {
  const auto text = [](std::string_view name, std::string_view separator) {
    for (const NuclideSource& source : NuclideSources()) {
      if (source.Name == name) return NuclideMenuText(source, separator);
    }
    // An unknown name gives an empty text, which fails the comparison.
    return std::string();
  };
  EXPECT_EQ(text("Cs-137", ","), "Cs-137: 661,7 keV");
  EXPECT_EQ(text("Am-241", "."), "Am-241: 59.5 keV");
  EXPECT_EQ(text("Na-22", ","), "Na-22: 511,0 keV (Vernichtungsstrahlung)");
  EXPECT_EQ(text("Co-60", "."),
            "Co-60: 1173.2 und 1332.5 keV (\u00FCber 800 keV, au\u00DFerhalb des Bereichs)");
  EXPECT_EQ(NuclideDescription(6617), "Linie von Cs-137.");
  EXPECT_EQ(NuclideDescription(6616), "");
}

TEST(KeyHelp, EntriesComeGroupedAndEachKeyOnceAnEdition) {
  for (const bool desktop : {true, false}) {
    std::set<std::string> seen;
    int lastGroup = -1;
    for (const KeyHelpEntry& entry : KeyHelpEntries()) {
      // Checked before the edition filter, so the order must hold for entries hidden in this
      // edition as well.
      EXPECT_GE(static_cast<int>(entry.Group), lastGroup) << entry.Shown;
      lastGroup = static_cast<int>(entry.Group);
      if (!KeyHelpShownOn(entry, desktop) || entry.Keys.empty()) continue;
      std::string_view keys = entry.Keys;
      while (!keys.empty()) {
        // Several keys in one entry are parted by "; ". Without a further separator, substr takes
        // the rest and the loop ends.
        const std::size_t end = keys.find("; ");
        EXPECT_TRUE(seen.insert(std::string(keys.substr(0, end))).second) << keys;
        keys = end == std::string_view::npos ? std::string_view() : keys.substr(end + 2);
      }
    }
  }
}

}  // namespace
