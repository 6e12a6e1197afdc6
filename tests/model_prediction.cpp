// Predict first in the model: reading a typed prediction, its check against the shift, and
// the measurement series' two columns in the table's texts and the CSV file.
#include <gtest/gtest.h>

#include <string>

#include "model/lesson/measurement_series.h"
#include "model/lesson/prediction.h"

namespace {

// Checks the path of a prediction from typed text to the exported table: ReadPrediction gives
// picometres or a refusal, CheckPrediction compares a value with the shift at an angle and energy
// position, and AddPrediction stores one on a row that the series then writes out. SeriesOf builds
// the same three rows for every mode, so that only the prediction settings differ between the
// outputs compared. Energy positions count tenths of a keV, so 6617 is 661.7 keV. The gate that
// hides results is tested by itself, as a sequence in which each call depends on those before it.
TEST(ReadPrediction, TakesNumbersWithEitherSeparatorAndRefusesTheRest) {
  struct Good {
    const char* typed;
    long double pm;
  };
  for (const Good good : {Good{"1,5", 1.5L}, Good{"1.5", 1.5L}, Good{"  2 pm ", 2}, Good{"3pm", 3},
                          Good{"\u22120,25", -0.25L}, Good{"+4", 4}, Good{",5", 0.5L},
                          Good{"7.", 7}, Good{"0", 0}, Good{"2,4263", 2.4263L}}) {
    const PredictionReading reading = ReadPrediction(good.typed, ",");
    EXPECT_TRUE(reading.Valid) << good.typed;
    EXPECT_NEAR(static_cast<double>(reading.Pm), static_cast<double>(good.pm), 1e-15) << good.typed;
  }
  // Refused are a second separator, exponent and hex notation, a gap between digits, a foreign
  // unit, digits other than ASCII ones, a sign or unit without a number, and a number of thirteen
  // digits.
  for (const char* bad : {"", "   ", "abc", "1,2,3", "1.2.3", "1e3", "-", "+", "pm", "1 5",
                          "1,5 cm", "0x10", "\u0663", "1234567890123", "--1"}) {
    const PredictionReading reading = ReadPrediction(bad, ",");
    EXPECT_FALSE(reading.Valid) << bad;
    EXPECT_FALSE(reading.Reason.empty()) << bad;
    EXPECT_FALSE(reading.Shown.empty()) << bad;
  }
  // The example follows the read-outs' separator; a long input is shortened in the message.
  EXPECT_NE(ReadPrediction("", ".").Reason.find("1.5"), std::string::npos);
  // The quoted input is cut after 12 characters, here at the l, and an ellipsis marks the cut.
  EXPECT_EQ(ReadPrediction("abcdefghijklmnopqrstuvwxyz", ",").Shown,
            "Keine Zahl: \u201Eabcdefghijkl\u2026\u201C");
  // A line break is replaced by a question mark, which keeps the message on one line.
  EXPECT_EQ(ReadPrediction("a\nb", ",").Shown, "Keine Zahl: \u201Ea?b\u201C");
}

TEST(CheckPrediction, DeviationAgainstTheSeriesShiftAndNoneAtZero) {
  // At 90° the shift is λC: 2,426 pm.
  const PredictionCheck right = CheckPrediction(2.426L, -90, 6617);
  EXPECT_TRUE(right.HasDeviation);
  EXPECT_NEAR(static_cast<double>(right.ShiftPm), 2.4263, 1e-4);
  // The prediction is about 0.01 % too low, which rounds to zero and is written without a minus
  // sign.
  EXPECT_EQ(PredictionShortResultText(right, ","), "\u0394\u03BB = 2,426 pm, Abweichung 0,0 %");
  const PredictionCheck low = CheckPrediction(2, -90, 6617);
  // The deviation is relative to the true shift: (2 - 2.4263) / 2.4263 = -17.6 %.
  EXPECT_EQ(PredictionResultText(low, "."),
            "\u0394\u03BB = 2.426 pm, Vorhersage 2 pm: Abweichung \u221217.6 %");
  // The table cell uses the ASCII hyphen, while the message above uses the typographic minus
  // U+2212.
  EXPECT_EQ(DeviationCellText(low.DeviationPercent, ","), "-17,6");
  // At 0° the shift is zero, so a percentage of it would divide by zero.
  const PredictionCheck zero = CheckPrediction(0.1L, 0, 3000);
  EXPECT_FALSE(zero.HasDeviation);
  EXPECT_EQ(PredictionShortResultText(zero, ","), "\u0394\u03BB = 0,000 pm, keine Abweichung in %");
}

// The first row never has a prediction, the second sits at 0° where a deviation cannot exist, and
// the third can have both values. At 60° the shift is 1.2132 pm, so a prediction of 1 pm gives
// -17.6 %.
MeasurementSeries SeriesOf(bool predictionColumns, bool withPrediction) {
  MeasurementSeries series;
  series.SetPredictionColumns(predictionColumns);
  series.Add(MakeMeasurementRow(-90, 6617, ","));
  MeasurementRow row = MakeMeasurementRow(0, 3000, ",");
  if (withPrediction) AddPrediction(row, 0.5L, ",");
  series.Add(std::move(row));
  MeasurementRow checked = MakeMeasurementRow(-60, 6617, ",");
  if (withPrediction) AddPrediction(checked, 1, ",");
  series.Add(std::move(checked));
  return series;
}

TEST(PredictionColumns, OnlyWithTheModeOrAPredictionAndEmptyWithoutOne) {
  const MeasurementSeries today = SeriesOf(false, false);
  EXPECT_EQ(today.ColumnCount(), 11u);
  // This series never has SetPredictionColumns called, so the comparison shows that switching the
  // mode off equals never touching it.
  MeasurementSeries plain;
  for (const auto& [angle, energy] : {std::pair{-90, 6617}, {0, 3000}, {-60, 6617}}) {
    plain.Add(MakeMeasurementRow(angle, energy, ","));
  }
  // Without the mode the file and the copied table are today's, byte for byte.
  EXPECT_EQ(SeriesCsv(today, true), SeriesCsv(plain, true));
  EXPECT_EQ(SeriesTabSeparated(today), SeriesTabSeparated(plain));
  EXPECT_EQ(SeriesCsv(today, true).find("Vorhersage"), std::string::npos);

  // With the mode, two more columns, empty in a row without a prediction.
  const MeasurementSeries empty = SeriesOf(true, false);
  EXPECT_EQ(empty.ColumnCount(), 13u);
  const std::string emptyCsv = SeriesCsv(empty, true);
  EXPECT_NE(emptyCsv.find(";Vorhersage \u0394\u03BB in pm;Abweichung in %\r\n"), std::string::npos);
  // The first row ends in two empty cells, and the next line begins with its row number 2.
  EXPECT_NE(emptyCsv.find(";;\r\n2;"), std::string::npos);

  // Predictions stay with their rows when the mode goes off; at 0° no deviation.
  const MeasurementSeries checked = SeriesOf(false, true);
  // The mode is off here; the predictions held by the rows are enough to keep both columns.
  EXPECT_EQ(checked.ColumnCount(), 13u);
  EXPECT_EQ(checked.Cell(2, SeriesColumn::Prediction), "1,000");
  EXPECT_EQ(checked.Cell(2, SeriesColumn::Deviation), "-17,6");
  // With false the file has comma-separated fields and decimal points, with true semicolons and
  // decimal commas.
  const std::string csv = SeriesCsv(checked, false);
  EXPECT_NE(csv.find(",0.500,\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",1.000,-17.6\r\n"), std::string::npos) << csv;
  const std::string tabs = SeriesTabSeparated(checked);
  EXPECT_NE(tabs.find("\t0,500\t\n"), std::string::npos);
}

TEST(PredictionGate, HidesOnEveryChangeUntilTheCheckAtThosePositions) {
  PredictionGate gate;
  EXPECT_FALSE(gate.HiddenAt(-50, 3000));
  gate.SetEnabled(true);
  EXPECT_TRUE(gate.HiddenAt(-50, 3000));
  gate.RevealAt(-50, 3000, 1);
  EXPECT_FALSE(gate.HiddenAt(-50, 3000));
  EXPECT_TRUE(gate.RevealedAt(-50, 3000));
  // Asking about another setting also ends the reveal, so the next query at the checked setting is
  // hidden again. Swapping these two lines would make the second expectation fail.
  EXPECT_TRUE(gate.HiddenAt(-50, 3001));
  EXPECT_TRUE(gate.HiddenAt(-50, 3000)) << "back at the checked setting it stays hidden";
  gate.RevealAt(10, 3000, 2);
  gate.SetEnabled(false);
  // While the gate is off nothing is hidden, not even a setting that was never revealed.
  EXPECT_FALSE(gate.HiddenAt(0, 550));
  gate.SetEnabled(true);
  EXPECT_TRUE(gate.HiddenAt(10, 3000)) << "switching on forgets an earlier check";
}

}  // namespace
