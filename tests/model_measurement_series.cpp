// The measurement series: its rows against the read-outs, the fit through the origin, the
// exported texts against golden files, and deleting rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "model/lesson/measurement_series.h"
#include "model/physics/kinematics.h"
#include "tests/support/file_bytes.h"

namespace {

// A few positions with every kind of cell: start, 661,7 keV at 90°, an energy with a
// decimal at the far angle, and angle 0 with its zero electron momentum.
MeasurementSeries GoldenSeries(const std::string& separator) {
  MeasurementSeries series;
  // The golden files hold the rows in this order, so changing, moving or adding a position means
  // renewing them. Only the first element names std::pair; the braced ones after it take their
  // type from it.
  for (const auto& [angle, energy] : {std::pair{-50, 3000}, {90, 6617}, {-170, 551}, {0, 8000}}) {
    series.Add(MakeMeasurementRow(angle, energy, separator));
  }
  return series;
}

// Adds a row for each listed angle in the given order, repeats included, which lets the fit tests
// pass mirrored and duplicate angles.
MeasurementSeries AtEnergy(int energy, std::initializer_list<int> angles) {
  MeasurementSeries series;
  for (const int angle : angles) series.Add(MakeMeasurementRow(angle, energy, ","));
  return series;
}

// Computes each position twice, through ComputeKinematics and through MakeMeasurementRow, and puts
// the unit back on the cell before comparing. The energy read-out has no unit, so that cell is
// compared as it is.
TEST(MeasurementRow, ReadOutCellsAreTheReadOutsWithoutTheirUnit) {
  for (const std::string separator : {",", "."}) {
    for (const auto& [angle, energy] : {std::pair{-50, 3000}, {170, 551}, {0, 8000}, {1, 550}}) {
      ScatterState state;
      ScatterCallValues values;
      ReadOutTexts texts;
      ComputeKinematics(angle, energy, separator, state, values, texts);
      const MeasurementRow row = MakeMeasurementRow(angle, energy, separator);
      // Cells is indexed by the enum's numeric value, so the order of SeriesColumn must match the
      // order of the cells.
      const auto cell = [&row](SeriesColumn column) {
        return row.Cells[static_cast<std::size_t>(column)];
      };
      EXPECT_EQ(cell(SeriesColumn::Angle) + " \u00B0", texts.Edit1.View());
      EXPECT_EQ(cell(SeriesColumn::Energy), texts.Edit8.View());
      EXPECT_EQ(cell(SeriesColumn::SourceMomentum) + " Ns", texts.Edit11.View());
      EXPECT_EQ(cell(SeriesColumn::PhotonMomentum) + " Ns", texts.Edit3.View());
      EXPECT_EQ(cell(SeriesColumn::ElectronMomentum) + " Ns", texts.Edit4.View());
      EXPECT_EQ(cell(SeriesColumn::ElectronAngle) + " \u00B0", texts.Edit2.View());
    }
  }
}

TEST(MeasurementRow, WavelengthsHaveThreeDecimalsOfTheModelsValues) {
  const MeasurementRow row = MakeMeasurementRow(-50, 3000, ",");
  const auto cell = [&row](SeriesColumn column) {
    return row.Cells[static_cast<std::size_t>(column)];
  };
  // 4.13280619114353 and 4.99951426268565 pm.
  EXPECT_EQ(cell(SeriesColumn::Wavelength), "4,133");
  // 4.9995 rounds up to 5,000, and the trailing zeros stay.
  EXPECT_EQ(cell(SeriesColumn::ScatteredWave), "5,000");
  EXPECT_EQ(cell(SeriesColumn::Shift), "0,867");
  // This column has four decimals: 1 - cos 50° = 0.35721 becomes 0,3572.
  EXPECT_EQ(cell(SeriesColumn::OneMinusCos), "0,3572");
  EXPECT_EQ(MakeMeasurementRow(0, 550, ".").Cells[static_cast<std::size_t>(SeriesColumn::Shift)],
            "0.000");
}

// The shift equals the Compton wavelength times 1 - cos θ, so a line through the origin has that
// wavelength as its slope.
TEST(SeriesFit, SlopeAtTheClassroomEnergyIsTheComptonWavelength) {
  const SeriesFit fit = FitThroughOrigin(AtEnergy(6617, {30, 60, 90, 120, 150}));
  ASSERT_EQ(fit.Status, SeriesFit::State::Slope);
  EXPECT_NEAR(static_cast<double>(fit.SlopePm), 2.426, 0.001);
  EXPECT_EQ(SlopeText(fit, ","), "\u03BBC = 2,426 pm");
  // A slope near 2.4263 pm lies about 0.0003 above 2.426, which is 0.013 % and shows as +0,01 %.
  EXPECT_EQ(AcceptedValueText(fit, ","), "Literaturwert 2,426 pm, Abweichung +0,01 %");
}

TEST(SeriesFit, NeedsPointsAtTwoAngleMagnitudes) {
  EXPECT_EQ(FitThroughOrigin(MeasurementSeries{}).Status, SeriesFit::State::NoPoints);
  // Mirrored positions are one angle; angle 0 alone gives no slope either.
  EXPECT_EQ(FitThroughOrigin(AtEnergy(3000, {-90, 90, 90})).Status, SeriesFit::State::OneAngle);
  EXPECT_EQ(FitThroughOrigin(AtEnergy(3000, {0})).Status, SeriesFit::State::OneAngle);
  // Angle 0 counts as the second magnitude, although its point sits on the origin and leaves the
  // slope to the one at 170.
  const SeriesFit withZero = FitThroughOrigin(AtEnergy(3000, {0, 170}));
  ASSERT_EQ(withZero.Status, SeriesFit::State::Slope);
  EXPECT_NEAR(static_cast<double>(withZero.SlopePm), 2.4263, 0.0001);
}

// The fit is filled by hand to test the text alone. The numbers belong together: (2.4 - 2.426) /
// 2.426 is -1.0717 %.
TEST(SeriesFit, DeviationIsSignedInPercentOfTheAcceptedValue) {
  SeriesFit fit;
  fit.Status = SeriesFit::State::Slope;
  fit.SlopePm = 2.4;
  fit.DeviationPercent = -1.0717;
  // The expected sign is the typographic minus U+2212, not the ASCII hyphen.
  EXPECT_EQ(AcceptedValueText(fit, "."), "Literaturwert 2.426 pm, Abweichung \u22121.07 %");
}

TEST(SeriesCsv, MatchesTheGoldenFileInBothLocales) {
  // The table's own separator must not leak into the file's.
  EXPECT_EQ(SeriesCsv(GoldenSeries("."), true), ReadFile(GAMMASTREU_TEST_DATA "/series_de.csv"));
  EXPECT_EQ(SeriesCsv(GoldenSeries(","), false), ReadFile(GAMMASTREU_TEST_DATA "/series_en.csv"));
  // An empty series still gets its headings, which start after three leading bytes.
  EXPECT_EQ(SeriesCsv(MeasurementSeries{}, true).substr(3, 4), "Nr.;");
}

TEST(SeriesTabSeparated, OneLineOfColumnsPerRowAfterTheHeadings) {
  const std::string text = SeriesTabSeparated(GoldenSeries(","));
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  // substr counts bytes: four for "Nr." and the tab, two for the theta in UTF-8 and three for "
  // in".
  EXPECT_EQ(line.substr(0, 9), "Nr.\t\u03B8 in");
  std::getline(lines, line);
  EXPECT_EQ(line,
            "1\t50\t300\t4,133\t5,000\t0,867\t0,3572\t1,603E-22\t1,325E-22\t1,263E-22\t53,50");
  // Starts at 1 because the first data row has already been read above.
  int rows = 1;
  while (std::getline(lines, line)) {
    ++rows;
    // Eleven columns are parted by ten tabs.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 10) << line;
  }
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(text.back(), '\n');
}

TEST(MeasurementSeries, RemovingRenumbersAndClearingEmpties) {
  MeasurementSeries series = AtEnergy(3000, {10, 20, 30});
  // The index is zero-based, so this removes the 20° row. The 30° row moves up to index 1 and its
  // number changes from 3 to 2.
  series.Remove(1);
  ASSERT_EQ(series.Size(), 2u);
  EXPECT_EQ(series.Cell(1, SeriesColumn::Number), "2");
  EXPECT_EQ(series.Cell(1, SeriesColumn::Angle), "30");
  series.Remove(5);  // out of range: nothing
  EXPECT_EQ(series.Size(), 2u);
  series.Clear();
  EXPECT_TRUE(series.Empty());
}

TEST(MeasurementSeries, HoldsAThousandRows) {
  MeasurementSeries series;
  for (int i = 0; i < 1000; ++i) {
    // Both formulas stay within the slider ranges: the angle runs through -170..170, and the
    // energy starts at 550 and cannot pass 8000. A position outside would trip the assertions in
    // ComputeKinematics.
    series.Add(MakeMeasurementRow(i % 341 - 170, 550 + (i * 7) % 7451, ","));
  }
  EXPECT_EQ(series.Size(), 1000u);
  EXPECT_EQ(FitThroughOrigin(series).Status, SeriesFit::State::Slope);
  EXPECT_EQ(series.Cell(999, SeriesColumn::Number), "1000");
}

TEST(SeriesTexts, AnnouncementsAndPlotDescription) {
  const MeasurementSeries series = AtEnergy(6617, {30, 90});
  // The row number counts from 1, so 2 is the 90° row. There 1 - cos θ is 1 and the shift equals
  // the Compton wavelength itself.
  EXPECT_EQ(RecordedAnnouncement(series, 2),
            "Messwert 2 \u00FCbernommen: 90 \u00B0, \u0394\u03BB = 2,426 pm");
  EXPECT_EQ(RemovedAnnouncement(2), "Messwert 2 gel\u00F6scht.");
  EXPECT_NE(DescribeSeriesPlot(series, ",").find("2 Messpunkte"), std::string::npos);
  // With no points or a single angle, the description must contain the same message that the
  // message functions return.
  EXPECT_NE(DescribeSeriesPlot(MeasurementSeries{}, ",").find(NoPointsMessage()),
            std::string::npos);
  EXPECT_NE(DescribeSeriesPlot(AtEnergy(6617, {90}), ",").find(OneAngleMessage()),
            std::string::npos);
}

}  // namespace
