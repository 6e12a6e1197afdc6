// The measurement series: rows of values kept at chosen slider positions, the slope of the
// line through the origin that the rows give for delta lambda over (1 - cos theta), and the
// texts the series is exported and spoken as. Pure text and numbers from the model, so that
// the desktop window and the web page show, export and speak the same.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/physics/constants.h"
#include "model/physics/extended.h"

// The table's columns, in order.
enum class SeriesColumn {
  Number,            // Nr.
  Angle,             // θ in °, the angle read-out's digits
  Energy,            // E in keV, the energy read-out
  Wavelength,        // λ in pm, three decimals
  ScatteredWave,     // λ′ in pm, three decimals
  Shift,             // Δλ in pm, three decimals
  OneMinusCos,       // 1 − cos θ, four decimals
  SourceMomentum,    // p of the source photon in Ns, its read-out's digits
  PhotonMomentum,    // p of the scattered photon in Ns
  ElectronMomentum,  // p of the electron in Ns
  ElectronAngle,     // φ in °, its read-out's digits
  Prediction,        // the student's Δλ in pm, three decimals (predict first)
  Deviation,         // its deviation from Δλ in %, one decimal
  Count
};
inline constexpr std::size_t SeriesColumnCount = static_cast<std::size_t>(SeriesColumn::Count);
// The columns without the prediction's two, as a series without predictions has them.
inline constexpr std::size_t SeriesColumnCountWithoutPrediction =
    static_cast<std::size_t>(SeriesColumn::Prediction);

// The column headings with their units (UTF-8).
const std::array<std::string_view, SeriesColumnCount>& SeriesColumnTitles();

// One recorded measurement. The cells hold the texts of every column but the number, which
// is the row's place in the series; values a read-out shows are its digits and separator
// without the unit, which the heading names.
struct MeasurementRow {
  int AnglePosition = 0;
  int EnergyPosition = 0;
  Extended OneMinusCos = 0;    // 1 − cos θ
  Extended ShiftPm = 0;        // λ′ − λ in pm
  bool HasPrediction = false;  // a checked prediction at these positions (predict first)
  Extended PredictionPm = 0;
  std::array<std::string, SeriesColumnCount> Cells;
};

// The row for these slider positions, computed by the model's kinematics; the texts take
// the given decimal separator.
MeasurementRow MakeMeasurementRow(int anglePosition, int energyPosition,
                                  std::string_view decimalSeparator);

// Adds the checked prediction and its deviation to the row; the deviation's cell stays empty
// at a shift of 0.
void AddPrediction(MeasurementRow& row, Extended predictionPm, std::string_view decimalSeparator);

class MeasurementSeries {
 public:
  // Appends the row and returns its number (1 for the first).
  std::size_t Add(MeasurementRow row);
  // Row `index` (0-based); the rows after it move up one number. Out of range does nothing.
  void Remove(std::size_t index);
  void Clear() { rows_.clear(); }

  // The prediction's two columns are shown (in the table, the CSV file and the copied
  // table) while predict first is on or any row holds a prediction; otherwise the series
  // has the columns it always had.
  void SetPredictionColumns(bool on) { predictionColumns_ = on; }
  bool ShowsPrediction() const;
  std::size_t ColumnCount() const {
    return ShowsPrediction() ? SeriesColumnCount : SeriesColumnCountWithoutPrediction;
  }

  std::size_t Size() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }
  const MeasurementRow& Row(std::size_t index) const { return rows_[index]; }
  const std::vector<MeasurementRow>& Rows() const { return rows_; }
  // The cell's text; for the number column the row's number.
  std::string Cell(std::size_t row, SeriesColumn column) const;

 private:
  std::vector<MeasurementRow> rows_;
  bool predictionColumns_ = false;
};

// The accepted value that the fitted slope is compared with: 2,426 pm.
inline constexpr Extended AcceptedComptonWavelengthPm = Extended(0x9.b4395810624dd2fp-2L);

// The least-squares line through the origin, Δλ = λC · (1 − cos θ).
struct SeriesFit {
  enum class State {
    NoPoints,  // nothing recorded
    OneAngle,  // every point at one angle magnitude: no slope can be read
    Slope,
  };
  State Status = State::NoPoints;
  Extended SlopePm = 0;           // λC in pm
  Extended DeviationPercent = 0;  // from the accepted 2,426 pm
};
SeriesFit FitThroughOrigin(const MeasurementSeries& series);

// What the plot writes instead of a slope when there is none, and the slope's two lines:
// "λC = 2,426 pm" and "Literaturwert 2,426 pm, Abweichung +0,01 %".
std::string NoPointsMessage();
std::string OneAngleMessage();
std::string SlopeText(const SeriesFit& fit, std::string_view decimalSeparator);
std::string AcceptedValueText(const SeriesFit& fit, std::string_view decimalSeparator);

// The spreadsheet file: UTF-8 with a byte-order mark (so that spreadsheet programs read
// "λ" right), a heading row, one line per row, CRLF line ends. A German locale gets ";"
// between fields and decimal commas, every other "," and decimal points; a field holding
// the field separator, a quote or a line break is quoted.
std::string SeriesCsv(const MeasurementSeries& series, bool germanLocale);

// The clipboard text: the heading row and one line per row, fields separated by tabs, in
// the table's own texts, so that it pastes into a spreadsheet as columns.
std::string SeriesTabSeparated(const MeasurementSeries& series);

// The live announcements: "Messwert 3 übernommen: 90 °, Δλ = 2,426 pm", "Messwert 3
// gelöscht.", "Alle Messwerte gelöscht."
std::string RecordedAnnouncement(const MeasurementSeries& series, std::size_t number);
std::string RemovedAnnouncement(std::size_t number);
std::string ClearedAnnouncement();

// The plot in words, for screen readers: what it shows, how many points, the slope or why
// there is none.
std::string DescribeSeriesPlot(const MeasurementSeries& series, std::string_view decimalSeparator);
