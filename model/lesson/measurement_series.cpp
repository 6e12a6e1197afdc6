// The measurement series, its fit and its texts.
#include "model/lesson/measurement_series.h"

#include <algorithm>
#include <cstdlib>

#include "model/lesson/catalog.h"
#include "model/lesson/prediction.h"
#include "model/physics/kinematics.h"
#include "model/physics/number_format.h"
#include "model/physics/scatter_state.h"

namespace {

constexpr int WavelengthDecimals = 3;
constexpr int OneMinusCosDecimals = 4;

// A read-out's text without its unit suffix (" °", " Ns"), which the heading names.
std::string WithoutSuffix(std::string_view readOut) {
  // "90 °" gives "90". Without a space find returns npos, and substr then keeps the whole text.
  const std::size_t space = readOut.find(' ');
  return std::string(readOut.substr(0, space));
}

std::string Picometres(Extended value, std::string_view decimalSeparator) {
  return FormatFixed(value, WavelengthDecimals, decimalSeparator);
}

// A field of the spreadsheet file, quoted where its text would break the line apart.
void AppendCsvField(std::string& out, std::string_view field, char separator) {
  // The separator decides: "2,426" goes unquoted between semicolons but would need quotes between
  // commas.
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    // A quote inside a quoted field is doubled, so a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

const std::array<std::string_view, SeriesColumnCount>& SeriesColumnTitles() {
  // TRANSLATORS: the measurement series' column headings, in the table, the CSV file and the
  // copied table; keep the symbols and the units.
  static constexpr std::array<const char*, SeriesColumnCount> english{
      TrMark("No."),
      "θ in °",
      "E in keV",
      "λ in pm",
      "λ′ in pm",
      "Δλ in pm",
      "1 − cos θ",
      TrMark("p photon (source) in Ns"),
      TrMark("p photon (scattered) in Ns"),
      TrMark("p electron in Ns"),
      TrMark("φ electron in °"),
      TrMark("prediction Δλ in pm"),
      TrMark("deviation in %"),
  };
  // The headings follow the chosen language; the catalog's texts live as long as the program.
  static std::array<std::string_view, SeriesColumnCount> titles;
  // The counter starts at 0, so this value differs from it and the first call fills the titles.
  static unsigned titlesGeneration = ~0u;
  if (titlesGeneration != LanguageGeneration()) {
    for (std::size_t column = 0; column < SeriesColumnCount; ++column) {
      // The symbol headings are looked up too, and come back as they stand when the catalog has no
      // entry. The array is refilled in place, so a reference a caller holds shows the new
      // language after the next call.
      titles[column] = Tr(english[column]);
    }
    titlesGeneration = LanguageGeneration();
  }
  return titles;
}

MeasurementRow MakeMeasurementRow(int anglePosition, int energyPosition,
                                  std::string_view decimalSeparator) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(anglePosition, energyPosition, decimalSeparator, state, values, texts);

  // The cells for the number, the prediction and the deviation stay empty here: Cell and SeriesCsv
  // derive the number from the row's place, and AddPrediction fills the other two.
  MeasurementRow row;
  row.AnglePosition = anglePosition;
  row.EnergyPosition = energyPosition;
  // As the kinematics computes it, in extended precision from the same angle.
  row.OneMinusCos = 1 - Cos(state.ScatterAngle);
  // This value and OneMinusCos stay unrounded for the fit; only their cells are cut to 3 and 4
  // decimals.
  row.ShiftPm = ComptonShiftPm(values);

  auto cell = [&row](SeriesColumn column) -> std::string& {
    return row.Cells[static_cast<std::size_t>(column)];
  };
  cell(SeriesColumn::Angle) = WithoutSuffix(texts.Edit1.View());
  cell(SeriesColumn::Energy) = std::string(texts.Edit8.View());
  cell(SeriesColumn::Wavelength) = Picometres(values.PrimaryWavelength, decimalSeparator);
  cell(SeriesColumn::ScatteredWave) = Picometres(values.ScatteredWavelength, decimalSeparator);
  cell(SeriesColumn::Shift) = Picometres(row.ShiftPm, decimalSeparator);
  cell(SeriesColumn::OneMinusCos) =
      FormatFixed(row.OneMinusCos, OneMinusCosDecimals, decimalSeparator);
  cell(SeriesColumn::SourceMomentum) = WithoutSuffix(texts.Edit11.View());
  cell(SeriesColumn::PhotonMomentum) = WithoutSuffix(texts.Edit3.View());
  cell(SeriesColumn::ElectronMomentum) = WithoutSuffix(texts.Edit4.View());
  cell(SeriesColumn::ElectronAngle) = WithoutSuffix(texts.Edit2.View());
  return row;
}

// The row must already hold its ShiftPm, as MakeMeasurementRow leaves it, because the check
// compares against that unrounded value and not the cell's text. A second call replaces the first
// prediction.
void AddPrediction(MeasurementRow& row, Extended predictionPm, std::string_view decimalSeparator) {
  const PredictionCheck check = CheckPredictionAgainst(predictionPm, row.ShiftPm);
  row.HasPrediction = true;
  row.PredictionPm = predictionPm;
  row.Cells[static_cast<std::size_t>(SeriesColumn::Prediction)] =
      PredictionCellText(predictionPm, decimalSeparator);
  row.Cells[static_cast<std::size_t>(SeriesColumn::Deviation)] =
      check.HasDeviation ? DeviationCellText(check.DeviationPercent, decimalSeparator) : "";
}

// Switching the columns off does not hide predictions already recorded; they stay visible until
// the last row with one is gone.
bool MeasurementSeries::ShowsPrediction() const {
  return predictionColumns_ ||
         std::any_of(rows_.begin(), rows_.end(),
                     [](const MeasurementRow& row) { return row.HasPrediction; });
}

std::size_t MeasurementSeries::Add(MeasurementRow row) {
  rows_.push_back(std::move(row));
  // The size after the append is the new row's 1-based number, the form RecordedAnnouncement
  // expects.
  return rows_.size();
}

void MeasurementSeries::Remove(std::size_t index) {
  if (index < rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
}

// The number is derived from the place, so removing a row renumbers the later ones without
// touching them. For the other columns the row must be below Size(), since nothing checks it here.
std::string MeasurementSeries::Cell(std::size_t row, SeriesColumn column) const {
  if (column == SeriesColumn::Number) return std::to_string(row + 1);
  return rows_[row].Cells[static_cast<std::size_t>(column)];
}

SeriesFit FitThroughOrigin(const MeasurementSeries& series) {
  SeriesFit fit;
  if (series.Empty()) return fit;
  // The cosine is the same for 60 and -60, so both give the same point on the x axis and count as
  // one angle.
  const int firstAngle = std::abs(series.Row(0).AnglePosition);
  const bool oneAngle = std::all_of(series.Rows().begin(), series.Rows().end(),
                                    [firstAngle](const MeasurementRow& row) {
                                      return std::abs(row.AnglePosition) == firstAngle;
                                    });
  // A single row also ends here. So does a series recorded wholly at angle 0, where every x is 0
  // and the division below would be by zero.
  if (oneAngle) {
    fit.Status = SeriesFit::State::OneAngle;
    return fit;
  }
  // Minimising the sum of (y - m x)^2 over m gives m = sum(x y) / sum(x x).
  Extended sumXY = 0;
  // With x = 1 and 0.5 and y = 2.426 and 1.213, sumXY is 2.426 + 0.6065 = 3.0325 and sumXX is
  // 1.25, so the slope is 2.426.
  Extended sumXX = 0;
  for (const MeasurementRow& row : series.Rows()) {
    sumXY = sumXY + row.OneMinusCos * row.ShiftPm;
    sumXX = sumXX + row.OneMinusCos * row.OneMinusCos;
  }
  fit.Status = SeriesFit::State::Slope;
  fit.SlopePm = sumXY / sumXX;
  // Signed, relative to the accepted value: a slope of 2.45026 gives +1 %, a smaller slope than
  // the accepted one a negative figure.
  fit.DeviationPercent =
      ((fit.SlopePm - AcceptedComptonWavelengthPm) / AcceptedComptonWavelengthPm) * 100;
  return fit;
}

std::string NoPointsMessage() {
  return Tr(
      "No measurements yet. F9 or \u201CRecord measurement\u201D in the context menu "
      "enters the current setting.");
}

std::string OneAngleMessage() {
  return Tr(
      "All measurements have the same angle. The slope needs measurements at two "
      "different angles at least.");
}

std::string SlopeText(const SeriesFit& fit, std::string_view decimalSeparator) {
  return "\u03BBC = " + Picometres(fit.SlopePm, decimalSeparator) + " pm";
}

std::string AcceptedValueText(const SeriesFit& fit, std::string_view decimalSeparator) {
  const std::string deviation = FormatFixed(fit.DeviationPercent, 2, decimalSeparator);
  // The sign is set by hand: a leading hyphen becomes the true minus sign, and any other text gets
  // a plus. The last "%" of the pattern has no digit after it, so FillIn leaves it as the percent
  // sign.
  const bool negative = deviation.front() == '-';
  // TRANSLATORS: %1 the accepted value in pm ("2,426"), %2 the signed deviation ("+0,01").
  return FillIn(Tr("Accepted value %1 pm, deviation %2 %"),
                {Picometres(AcceptedComptonWavelengthPm, decimalSeparator),
                 negative ? "\u2212" + deviation.substr(1) : "+" + deviation});
}

// The flag sets the separators only; the headings come in the current language. Each row is
// computed anew from its slider positions because its stored cells carry the decimal separator
// they were recorded with.
std::string SeriesCsv(const MeasurementSeries& series, bool germanLocale) {
  const char separator = germanLocale ? ';' : ',';
  const std::string_view decimalSeparator = germanLocale ? "," : ".";
  std::string out = "\xEF\xBB\xBF";
  const auto endLine = [&out] { out += "\r\n"; };
  // Prediction and Deviation must stay the last two columns of the enum: a series without
  // predictions is cut off by this count alone.
  const std::size_t columns = series.ColumnCount();
  for (std::size_t column = 0; column < columns; ++column) {
    if (column > 0) out += separator;
    AppendCsvField(out, SeriesColumnTitles()[column], separator);
  }
  endLine();
  for (std::size_t index = 0; index < series.Size(); ++index) {
    const MeasurementRow& recorded = series.Row(index);
    // The cells again in the file's own number format.
    MeasurementRow row =
        MakeMeasurementRow(recorded.AnglePosition, recorded.EnergyPosition, decimalSeparator);
    // Starts from the stored number, not from the rounded cell, so the deviation matches the
    // recorded one.
    if (recorded.HasPrediction) AddPrediction(row, recorded.PredictionPm, decimalSeparator);
    // The fresh row's number cell is empty, so the number comes from the index and the loop starts
    // at column 1.
    AppendCsvField(out, std::to_string(index + 1), separator);
    for (std::size_t column = 1; column < columns; ++column) {
      out += separator;
      AppendCsvField(out, row.Cells[column], separator);
    }
    endLine();
  }
  return out;
}

// Uses the stored cells, so numbers keep the separator they were recorded with, unlike in
// SeriesCsv. Fields are not quoted, so no heading or cell may contain a tab or a line break.
std::string SeriesTabSeparated(const MeasurementSeries& series) {
  std::string out;
  const std::size_t columns = series.ColumnCount();
  for (std::size_t column = 0; column < columns; ++column) {
    if (column > 0) out += '\t';
    out += SeriesColumnTitles()[column];
  }
  out += '\n';
  for (std::size_t index = 0; index < series.Size(); ++index) {
    for (std::size_t column = 0; column < columns; ++column) {
      if (column > 0) out += '\t';
      out += series.Cell(index, static_cast<SeriesColumn>(column));
    }
    out += '\n';
  }
  return out;
}

std::string RecordedAnnouncement(const MeasurementSeries& series, std::size_t number) {
  // Numbers start at 1. A 0 or a number past the end gives an empty text, and the subtraction
  // below cannot wrap.
  if (number == 0 || number > series.Size()) return {};
  const std::size_t index = number - 1;
  // TRANSLATORS: %1 the row's number, %2 its angle, %3 its shift in pm.
  return FillIn(Tr("Measurement %1 recorded: %2 \u00B0, \u0394\u03BB = %3 pm"),
                {std::to_string(number), series.Cell(index, SeriesColumn::Angle),
                 series.Cell(index, SeriesColumn::Shift)});
}

// The number is spoken as given, without a look at the series, so pass the one the row had before
// its removal.
std::string RemovedAnnouncement(std::size_t number) {
  return FillIn(Tr("Measurement %1 deleted."), {std::to_string(number)});
}

std::string ClearedAnnouncement() {
  return Tr("All measurements deleted.");
}

std::string DescribeSeriesPlot(const MeasurementSeries& series, std::string_view decimalSeparator) {
  std::string text =
      Tr("Plot of the measurement series: \u0394\u03BB in pm against 1 \u2212 cos "
         "\u03B8.");
  text += ' ';
  const SeriesFit fit = FitThroughOrigin(series);
  // TrPlural only picks the form by the count; the digits for %1 are put in by FillIn.
  const std::string count = std::to_string(series.Size());
  switch (fit.Status) {
    case SeriesFit::State::NoPoints:
      return text + NoPointsMessage();
    case SeriesFit::State::OneAngle:
      // One point is possible here, as is any number at the same angle magnitude, so both plural
      // forms are used.
      text += FillIn(TrPlural("%1 data point.", "%1 data points.", series.Size()), {count});
      return text + " " + OneAngleMessage();
    // The slope's sentence follows the switch. Its inner texts are finished before FillIn inserts
    // them, and the percent sign they bring along is not read as a placeholder.
    case SeriesFit::State::Slope:
      break;
  }
  // TRANSLATORS: %1 the number of points (two or more), %2 "λC = 2,426 pm", %3 the accepted
  // value and the deviation.
  return text + FillIn(TrPlural("%1 data point with the line of best fit through the origin: "
                                "%2, %3.",
                                "%1 data points with the line of best fit through the origin: "
                                "%2, %3.",
                                series.Size()),
                       {count, SlopeText(fit, decimalSeparator),
                        AcceptedValueText(fit, decimalSeparator)});
}
