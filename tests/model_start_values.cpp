// Start values as the command line and the page's address give them: the value rules and
// their refusals, the address's own reading (decoding, repeats, unknown names, notes), and
// the way back from every slider position to a text that opens it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/lesson/start_address.h"
#include "model/lesson/start_values.h"
#include "model/physics/constants.h"

namespace {

// Checks the conversion between start texts and slider positions in both directions.
// ReadStartValue applies the rules for one value, ReadStartAddress takes a whole query apart and
// replaces bad values by defaults with a note, and StartValueText, StartCommandLine and
// StartAddressQuery lead back to text. An angle's text has the opposite sign of its position, an
// energy position counts tenths of a keV, and zoom is the same number in both. The texts defined
// first end the refusals of both routes, so a changed range or wording in the model has to be
// followed here too.
const std::string kAngleForm = "eine ganze Zahl von -170 bis 170 (Grad)";
const std::string kEnergyForm =
    "eine Zahl von 55 bis 800 (keV) mit höchstens einer Nachkommastelle nach Komma oder Punkt";
const std::string kZoomForm = "eine ganze Zahl von 5 bis 150";

TEST(StartValues, AcceptedValuesAndTheirPositions) {
  struct Case {
    StartOption option;
    const char* value;
    // The angle is negated, so 90 becomes -90. The energy is multiplied by ten, so 661,7 becomes
    // 6617 and a plain 55 becomes 550. Zoom stays as it is.
    int position;
  };
  // Both signs, the typographic minus U+2212 and leading zeros are accepted for an angle; minus
  // zero is position 0. An energy takes comma or point, whatever separator the read-outs use.
  const Case cases[] = {
      {StartOption::Angle, "90", -90},
      {StartOption::Angle, "-50", 50},
      {StartOption::Angle, "+170", -170},
      {StartOption::Angle,
       "\u2212"
       "170",
       170},
      {StartOption::Angle, "0", 0},
      {StartOption::Angle, "-0", 0},
      {StartOption::Angle, "007", -7},
      {StartOption::Energy, "661,7", 6617},
      {StartOption::Energy, "661.7", 6617},
      {StartOption::Energy, "55", 550},
      {StartOption::Energy, "800,0", 8000},
      {StartOption::Energy, "0123,4", 1234},
      {StartOption::Zoom, "5", 5},
      {StartOption::Zoom, "150", 150},
  };
  for (const Case& c : cases) {
    // The option name passed here matters only for the text of a refusal, which is printed if a
    // case fails.
    const StartValueReading read = ReadStartValue(c.option, c.value, "--x");
    EXPECT_TRUE(read.Valid) << c.value << ": " << read.Reason;
    EXPECT_EQ(read.Position, c.position) << c.value;
  }
}

// Each refusal in full: the option as the caller names it, the value quoted as the caller
// shows it, and what the option accepts.
TEST(StartValues, RefusalsNameTheOptionTheValueAndTheForm) {
  struct Case {
    StartOption option;
    const char* value;
    std::string reason;
  };
  // Three kinds of refusal are told apart: no valid number, too many decimals, and out of range. A
  // well-formed negative energy counts as out of range. Numbers too large for an integer type,
  // such as the twenty nines, must also be reported as out of range instead of wrapping round to
  // some position or being called malformed. Zoom refuses even a decimal part of zero, while an
  // energy of 800,0 is accepted.
  const Case cases[] = {
      {StartOption::Angle, "171",
       "--w „171“ liegt außerhalb des Bereichs, erwartet wird " + kAngleForm + "."},
      {StartOption::Angle, "-171",
       "--w „-171“ liegt außerhalb des Bereichs, erwartet wird " + kAngleForm + "."},
      {StartOption::Angle, "12,5",
       "--w „12,5“ ist keine gültige Angabe, erwartet wird " + kAngleForm + "."},
      {StartOption::Angle, "",
       "--w „“ ist keine gültige Angabe, erwartet wird " + kAngleForm + "."},
      {StartOption::Angle, "+-5",
       "--w „+-5“ ist keine gültige Angabe, erwartet wird " + kAngleForm + "."},
      // A line break after the digits is no part of a number.
      {StartOption::Angle, "90\n",
       "--w „90\n“ ist keine gültige Angabe, erwartet wird " + kAngleForm + "."},
      {StartOption::Angle, " 90",
       "--w „ 90“ ist keine gültige Angabe, erwartet wird " + kAngleForm + "."},
      {StartOption::Energy, "661,75",
       "--w „661,75“ hat zu viele Nachkommastellen, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, "54,9",
       "--w „54,9“ liegt außerhalb des Bereichs, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, "800.1",
       "--w „800.1“ liegt außerhalb des Bereichs, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, "-300",
       "--w „-300“ liegt außerhalb des Bereichs, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, "661,",
       "--w „661,“ ist keine gültige Angabe, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, ",5",
       "--w „,5“ ist keine gültige Angabe, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, "6e2",
       "--w „6e2“ ist keine gültige Angabe, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, "1,2,3",
       "--w „1,2,3“ ist keine gültige Angabe, erwartet wird " + kEnergyForm + "."},
      {StartOption::Energy, "99999999999,5",
       "--w „99999999999,5“ liegt außerhalb des Bereichs, erwartet wird " + kEnergyForm + "."},
      {StartOption::Zoom, "4",
       "--w „4“ liegt außerhalb des Bereichs, erwartet wird " + kZoomForm + "."},
      {StartOption::Zoom, "99999999999999999999",
       "--w „99999999999999999999“ liegt außerhalb des Bereichs, erwartet wird " + kZoomForm + "."},
      {StartOption::Zoom, "-99999999999999999999",
       "--w „-99999999999999999999“ liegt außerhalb des Bereichs, erwartet wird " + kZoomForm +
           "."},
      {StartOption::Zoom, "20.0",
       "--w „20.0“ ist keine gültige Angabe, erwartet wird " + kZoomForm + "."},
  };
  for (const Case& c : cases) {
    const StartValueReading read = ReadStartValue(c.option, c.value, "--w");
    EXPECT_FALSE(read.Valid) << c.value;
    // Comparing the whole sentence also pins the quotation marks, the word order and the final
    // full stop, which the address notes build on.
    EXPECT_EQ(read.Reason, c.reason);
  }
  // The caller may quote a shortened value; the value read is still the whole one.
  EXPECT_EQ(ReadStartValue(StartOption::Zoom, "12345", "zoom", "12…").Reason,
            "zoom „12…“ liegt außerhalb des Bereichs, erwartet wird " + kZoomForm + ".");
}

// Every slider position gives a text that reads back as that position, on the command line
// and in an address alike.
TEST(StartValues, EveryPositionReadsBackFromItsText) {
  struct Range {
    StartOption option;
    int min;
    int max;
  };
  // The limits come from the model's constants, so the loop follows a changed range by itself,
  // unlike the wording in the form texts.
  for (const Range& range : {Range{StartOption::Angle, AnglePositionMin, AnglePositionMax},
                             Range{StartOption::Energy, EnergyPositionMin, EnergyPositionMax},
                             Range{StartOption::Zoom, ZoomPositionMin, ZoomPositionMax}}) {
    for (int position = range.min; position <= range.max; ++position) {
      const std::string text = StartValueText(range.option, position);
      const StartValueReading read = ReadStartValue(range.option, text, "--x");
      // ASSERT ends the test at the first bad position; the energies alone have 7451 of them from
      // 55 to 800 keV in tenths, and a systematic error would otherwise report each one.
      ASSERT_TRUE(read.Valid) << text;
      ASSERT_EQ(read.Position, position) << text;
    }
  }
  // Fixed texts are needed besides the round trip, which would still succeed if writing and
  // reading both forgot to turn the angle's sign.
  EXPECT_EQ(StartValueText(StartOption::Angle, -90), "90");
  EXPECT_EQ(StartValueText(StartOption::Angle, 50), "-50");
  EXPECT_EQ(StartValueText(StartOption::Energy, 6617), "661,7");
  // A whole number of keV is written without a decimal part.
  EXPECT_EQ(StartValueText(StartOption::Energy, 3000), "300");
}

TEST(StartValues, CommandLineAndAddressOfASetting) {
  // The braces give angle, energy and zoom positions in that order. The angle's sign turns on the
  // way out, so -90 is written as 90.
  EXPECT_EQ(StartCommandLine({-90, 6617, 40}), "gammastreu --winkel 90 --energie 661,7 --zoom 40");
  EXPECT_EQ(StartCommandLine({170, 550, 5}), "gammastreu --winkel -170 --energie 55 --zoom 5");
  EXPECT_EQ(StartAddressQuery({-90, 6617, 40}), "winkel=90&energie=661,7&zoom=40");
  // Empty braces are the default positions -50, 3000 and 20. All three parameters are written even
  // when they have their default values.
  EXPECT_EQ(StartAddressQuery({}), "winkel=50&energie=300&zoom=20");
  const std::string address = "file:///tmp/gammastreu.html?" + StartAddressQuery({170, 8000, 150});
  // The substring keeps its question mark, which ReadStartAddress accepts but does not require.
  const StartAddressReading back = ReadStartAddress(address.substr(address.find('?')));
  EXPECT_EQ(back.Notes, std::vector<std::string>{});
  EXPECT_EQ(back.Positions.Angle, 170);
  EXPECT_EQ(back.Positions.Energy, 8000);
  EXPECT_EQ(back.Positions.Zoom, 150);
}

// One query with the positions and notes it must give. Empty braces for the positions mean the
// defaults, so a row with a refused value shows which parameter fell back and which kept its own
// value.
struct AddressCase {
  // Becomes part of the test's name, so it must be unique in the table and consist of letters,
  // digits or underscores.
  const char* name;
  std::string query;
  StartPositions positions;
  // Expected in the fixed order angle, energy, zoom, whatever order the query has them in.
  std::vector<std::string> notes;
};

// The reason already ends with a full stop, so only a space joins it to the second sentence. The
// replacement is given as the address would write it, for example winkel=50 for position -50.
std::string Note(const std::string& reason, const std::string& instead) {
  return "Im Link: " + reason + " Stattdessen gilt " + instead + ".";
}

// Names are percent-decoded like values but compared with their case, so %77inkel counts and Zoom
// does not. A plus stays a sign and does not become a space. A bad value costs only its own
// parameter, while a repeated one is dropped altogether: zoom=40 given twice yields 20. Shortening
// counts characters, not bytes: 39 letters and two umlauts make 41, so one umlaut stays, whole,
// before the ellipsis. The table uses the form texts, so they must stay defined above it, since
// such strings are initialised in order of definition.
const AddressCase kAddressCases[] = {
    {"None", "", {}, {}},
    {"JustTheQuestionMark", "?", {}, {}},
    {"AllThree", "?winkel=90&energie=661,7&zoom=40", {-90, 6617, 40}, {}},
    {"WithoutQuestionMark", "zoom=40", {-50, 3000, 40}, {}},
    {"EncodedComma", "?energie=661%2C7", {-50, 6617, 20}, {}},
    {"EncodedCommaLowerCase", "?energie=661%2c7", {-50, 6617, 20}, {}},
    {"Point", "?energie=661.7", {-50, 6617, 20}, {}},
    {"PlusIsASign", "?winkel=+90", {-90, 3000, 20}, {}},
    {"EncodedPlus", "?winkel=%2B90", {-90, 3000, 20}, {}},
    {"MirroredAngle", "?winkel=-90", {90, 3000, 20}, {}},
    {"TypographicMinus", "?winkel=%E2%88%9290", {90, 3000, 20}, {}},
    {"EncodedName", "?%77inkel=90", {-90, 3000, 20}, {}},
    {"OtherParametersLeftAlone", "?utm_source=mail&winkel=90&Zoom=7&x&&=5", {-90, 3000, 20}, {}},
    {"OutOfRange",
     "?winkel=171&energie=661,7",
     {-50, 6617, 20},
     {Note("winkel „171“ liegt außerhalb des Bereichs, erwartet wird " + kAngleForm + ".",
           "winkel=50")}},
    {"TwoDecimals",
     "?winkel=90&energie=661,75&zoom=40",
     {-90, 3000, 40},
     {Note("energie „661,75“ hat zu viele Nachkommastellen, erwartet wird " + kEnergyForm + ".",
           "energie=300")}},
    {"Text",
     "?zoom=gross",
     {},
     {Note("zoom „gross“ ist keine gültige Angabe, erwartet wird " + kZoomForm + ".", "zoom=20")}},
    {"Empty",
     "?winkel=&zoom=40",
     {-50, 3000, 40},
     {Note("winkel „“ ist keine gültige Angabe, erwartet wird " + kAngleForm + ".", "winkel=50")}},
    {"WithoutEquals",
     "?winkel&zoom=40",
     {-50, 3000, 40},
     {Note("bei winkel fehlt der Wert, erwartet wird " + kAngleForm + ".", "winkel=50")}},
    // The command line refuses a repeated option even with the same value twice.
    {"Repeated",
     "?zoom=40&winkel=90&zoom=40",
     {-90, 3000, 20},
     {Note("zoom ist mehrfach angegeben, bitte nur einmal.", "zoom=20")}},
    {"RepeatedOnceEmpty",
     "?energie=&energie=400",
     {},
     {Note("energie ist mehrfach angegeben, bitte nur einmal.", "energie=300")}},
    {"SpaceFromAForm",
     "?winkel=9%200",
     {},
     {Note("winkel „9 0“ ist keine gültige Angabe, erwartet wird " + kAngleForm + ".",
           "winkel=50")}},
    {"EveryParameterBadInOrder",
     "?zoom=1&energie=x&winkel=999",
     {},
     {Note("winkel „999“ liegt außerhalb des Bereichs, erwartet wird " + kAngleForm + ".",
           "winkel=50"),
      Note("energie „x“ ist keine gültige Angabe, erwartet wird " + kEnergyForm + ".",
           "energie=300"),
      Note("zoom „1“ liegt außerhalb des Bereichs, erwartet wird " + kZoomForm + ".", "zoom=20")}},
    // Markup stays text: the note carries it as characters for the page to show as text.
    {"Markup",
     "?winkel=%3Cb%3E90%3C/b%3E",
     {},
     {Note("winkel „<b>90</b>“ ist keine gültige Angabe, erwartet wird " + kAngleForm + ".",
           "winkel=50")}},
    {"BrokenPercent",
     "?zoom=%zz%4",
     {},
     {Note("zoom „%zz%4“ ist keine gültige Angabe, erwartet wird " + kZoomForm + ".", "zoom=20")}},
    // Line breaks, direction marks and broken bytes would change how the note reads.
    {"MisleadingCharacters",
     "?zoom=1%0A2%E2%80%AE3%FF",
     {},
     {Note(
         "zoom „1\uFFFD2\uFFFD3\uFFFD“ ist keine gültige Angabe, erwartet wird " + kZoomForm + ".",
         "zoom=20")}},
    // The isolates (U+2066 to U+2069) turn the text after them as the embeddings do.
    {"DirectionIsolates",
     "?winkel=1%E2%81%A62%E2%81%A73%E2%81%A84%E2%81%A9",
     {},
     {Note("winkel „1\uFFFD2\uFFFD3\uFFFD4\uFFFD“ ist keine gültige Angabe, erwartet wird " +
               kAngleForm + ".",
           "winkel=50")}},
    // Every other mark of direction: the Arabic letter mark, left-to-right and right-to-left
    // marks, and the embeddings and overrides, each beside a character that stays.
    {"DirectionMarks",
     "?zoom=%D8%9Ca%E2%80%8Eb%E2%80%8Fc%E2%80%AAd%E2%80%ABe%E2%80%ACf%E2%80%AD",
     {},
     {Note("zoom „\uFFFDa\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFD“ ist keine gültige Angabe, "
           "erwartet wird " +
               kZoomForm + ".",
           "zoom=20")}},
    {"LongValueShortened",
     "?energie=" + std::string(45, '9'),
     {},
     {Note("energie „" + std::string(40, '9') + "…“ liegt außerhalb des Bereichs, erwartet wird " +
               kEnergyForm + ".",
           "energie=300")}},
    {"LongTextShortenedAtACharacter",
     "?zoom=" + std::string(39, 'a') + "%C3%A4%C3%A4",
     {},
     {Note("zoom „" + std::string(39, 'a') + "ä…“ ist keine gültige Angabe, erwartet wird " +
               kZoomForm + ".",
           "zoom=20")}},
};

// Adds nothing of its own; it ties the parameter type to the suite name that TEST_P and the
// instantiation share.
class StartAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(StartAddress, PositionsAndNotes) {
  const AddressCase& c = GetParam();
  const StartAddressReading reading = ReadStartAddress(c.query);
  EXPECT_EQ(reading.Positions.Angle, c.positions.Angle);
  EXPECT_EQ(reading.Positions.Energy, c.positions.Energy);
  EXPECT_EQ(reading.Positions.Zoom, c.positions.Zoom);
  // Comparing the whole lists checks number, order and wording at once, and a query without faults
  // must give an empty list.
  EXPECT_EQ(reading.Notes, c.notes);
}

// The name function replaces gtest's running index by the case's own name, so a failure points to
// its row and a single case can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Table, StartAddress, ::testing::ValuesIn(kAddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
