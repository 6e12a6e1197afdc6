// Predict first: reading the prediction, checking it and the texts around it.
#include "model/lesson/prediction.h"

#include "model/lesson/catalog.h"
#include "model/lesson/view_descriptions.h"
#include "model/physics/kinematics.h"
#include "model/physics/number_format.h"

namespace {

// More digits than any sensible prediction has; also keeps the value far from overflow.
constexpr int MostDigits = 12;
// A quoted input is shortened to this many characters.
constexpr std::size_t MostQuotedCharacters = 12;

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The input as a message quotes it: at most a few characters, control characters as "?".
std::string Quoted(std::string_view text) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A character begins at every byte that is no UTF-8 continuation byte.
    if ((byte & 0xC0) != 0x80 && ++characters > MostQuotedCharacters) {
      shown += "\u2026";
      break;
    }
    shown += byte < 0x20 || byte == 0x7F ? '?' : text[i];
  }
  // The language's own quotation marks.
  return FillIn(Tr("\u201C%1\u201D"), {shown});
}

std::string Example(std::string_view decimalSeparator) {
  std::string example = "1";
  example += decimalSeparator;
  example += "5";
  return example;
}

}  // namespace

PredictionReading ReadPrediction(std::string_view text, std::string_view decimalSeparator) {
  std::string_view rest = Trimmed(text);
  PredictionReading reading;
  if (rest.empty()) {
    // TRANSLATORS: %1 an example value ("1,5").
    reading.Reason = FillIn(Tr("Please enter your prediction of \u0394\u03BB in pm first, for "
                               "example %1."),
                            {Example(decimalSeparator)});
    // TRANSLATORS: one short line under the prediction's field, about 35 characters.
    reading.Shown = Tr("Please enter \u0394\u03BB first.");
    return reading;
  }
  const auto refuse = [&] {
    // TRANSLATORS: %1 the input in quotation marks, %2 an example value ("1,5").
    reading.Reason = FillIn(Tr("%1 is not a number. Please enter \u0394\u03BB in pm, for "
                               "example %2."),
                            {Quoted(rest), Example(decimalSeparator)});
    // TRANSLATORS: one short line under the prediction's field, about 35 characters; %1 the
    // input in quotation marks.
    reading.Shown = FillIn(Tr("Not a number: %1"), {Quoted(rest)});
    return reading;
  };
  std::string_view number = rest;
  if (number.size() >= 2 &&
      (number.substr(number.size() - 2) == "pm" || number.substr(number.size() - 2) == "PM")) {
    number = Trimmed(number.substr(0, number.size() - 2));
  }
  bool negative = false;
  if (number.starts_with("\u2212")) {
    negative = true;
    number.remove_prefix(std::string_view("\u2212").size());
  } else if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  Extended value = 0;
  Extended scale = 1;
  int digits = 0;
  bool separatorSeen = false;
  for (const char c : number) {
    if (c == ',' || c == '.') {
      if (separatorSeen) return refuse();
      separatorSeen = true;
      continue;
    }
    if (c < '0' || c > '9') return refuse();
    if (++digits > MostDigits) return refuse();
    if (separatorSeen) {
      scale = scale * 10;
      value = value + Extended(c - '0') / scale;
    } else {
      value = value * 10 + Extended(c - '0');
    }
  }
  if (digits == 0) return refuse();
  reading.Valid = true;
  reading.Pm = negative ? -value : value;
  return reading;
}

PredictionCheck CheckPredictionAgainst(Extended predictionPm, Extended shiftPm) {
  PredictionCheck check;
  check.PredictionPm = predictionPm;
  check.ShiftPm = shiftPm;
  check.HasDeviation = shiftPm != 0;
  if (check.HasDeviation) check.DeviationPercent = (predictionPm - shiftPm) / shiftPm * 100;
  return check;
}

PredictionCheck CheckPrediction(Extended predictionPm, int anglePosition, int energyPosition) {
  // The shift exactly as the measurement series records it.
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(anglePosition, energyPosition, ".", state, values, texts);
  return CheckPredictionAgainst(predictionPm, ComptonShiftPm(values));
}

std::string DeviationCellText(Extended percent, std::string_view decimalSeparator) {
  std::string text = FormatFixed(percent, 1, decimalSeparator);
  // A deviation that rounds to nothing has no sign.
  if (text.find_first_of("123456789") == std::string::npos && text.front() == '-') {
    text.erase(0, 1);
  }
  return text;
}

std::string SignedDeviationText(Extended percent, std::string_view decimalSeparator) {
  const std::string cell = DeviationCellText(percent, decimalSeparator);
  std::string text = cell.front() == '-' ? "\u2212" : "+";
  if (cell.front() == '-') {
    text += std::string_view(cell).substr(1);
  } else if (cell.find_first_of("123456789") == std::string::npos) {
    return cell;
  } else {
    text += cell;
  }
  return text;
}

std::string PredictionCellText(Extended pm, std::string_view decimalSeparator) {
  return FormatFixed(pm, 3, decimalSeparator);
}

std::string PredictionResultText(const PredictionCheck& check, std::string_view decimalSeparator) {
  const std::string shift = FormatFixed(check.ShiftPm, 3, decimalSeparator);
  std::string prediction = FormatGeneral(check.PredictionPm, decimalSeparator);
  if (prediction.front() == '-') prediction.replace(0, 1, "\u2212");
  if (!check.HasDeviation) {
    // TRANSLATORS: the result of a check at the angle 0: %1 the shift ("0,000"), %2 the
    // prediction ("0,1"), both in pm.
    return FillIn(Tr("\u0394\u03BB = %1 pm, prediction %2 pm: at a shift of 0 there is no "
                     "deviation in per cent."),
                  {shift, prediction});
  }
  // TRANSLATORS: the result of a check, one line under the prediction's field: %1 the shift
  // ("1,678"), %2 the prediction ("1,5"), both in pm, %3 the signed deviation ("−10,6").
  return FillIn(Tr("\u0394\u03BB = %1 pm, prediction %2 pm: deviation %3 %"),
                {shift, prediction, SignedDeviationText(check.DeviationPercent, decimalSeparator)});
}

std::string PredictionShortResultText(const PredictionCheck& check,
                                      std::string_view decimalSeparator) {
  const std::string shift = FormatFixed(check.ShiftPm, 3, decimalSeparator);
  if (!check.HasDeviation) {
    // TRANSLATORS: one short line under the prediction's field, about 35 characters: the
    // result at the angle 0, %1 the shift ("0,000").
    return FillIn(Tr("\u0394\u03BB = %1 pm, no deviation in %"), {shift});
  }
  // TRANSLATORS: one short line under the prediction's field, about 35 characters: %1 the
  // shift ("1,678"), %2 the signed deviation ("−10,6").
  return FillIn(Tr("\u0394\u03BB = %1 pm, deviation %2 %"),
                {shift, SignedDeviationText(check.DeviationPercent, decimalSeparator)});
}

std::string RecordWhileHiddenLine() {
  // TRANSLATORS: one short line under the prediction's field, about 35 characters.
  return Tr("Check first, then record.");
}

std::string RecordWhileHiddenRefusal() {
  return Tr(
      "Not recorded: the answer is still hidden. Check your prediction first, then "
      "record the measurement.");
}

std::string HiddenLine() {
  // TRANSLATORS: one short line under the prediction's field, about 35 characters.
  return Tr("Predict \u0394\u03BB, then check.");
}

std::string HiddenAnnouncement() {
  return Tr(
      "Predict first: the scattered photon, the electron and the Compton line are "
      "hidden. Enter your prediction of \u0394\u03BB in pm and check it with Enter.");
}

std::string PredictionFieldHint() {
  return Tr(
      "Your prediction of the Compton shift \u0394\u03BB in pm; Enter or "
      "\u201CCheck\u201D shows the answer and the deviation.");
}

std::string DescribeMomentumDiagramHidden(const ReadOutTexts& texts, int zoomPosition) {
  // TRANSLATORS: %1 the source photon's momentum ("1,603E-22 Ns"), %2 "Zoom 20".
  return FillIn(Tr("Momentum diagram: the source photon has the momentum %1; its arrow points "
                   "to the right. The arrows of the scattered photon and of the electron are "
                   "hidden until the prediction is checked. %2."),
                {texts.Edit11.View(), ZoomSliderValueText(zoomPosition)});
}

std::string DescribeSpectrumHidden(const ScatterCallValues& values,
                                   std::string_view decimalSeparator) {
  // TRANSLATORS: %1 the unshifted line's wavelength ("4,13 pm").
  return FillIn(Tr("Spectrum of the scattered radiation: the unshifted line lies at %1. The "
                   "Compton line is hidden until the prediction is checked."),
                {FormatFixed2(values.PrimaryWavelength, decimalSeparator) + " pm"});
}

ViewDescriptions DescribeViewsHidden(int anglePosition, int energyPosition, int zoomPosition,
                                     std::string_view decimalSeparator) {
  const Kinematics at = KinematicsAt(anglePosition, energyPosition, decimalSeparator);
  return {DescribeSetupView(anglePosition, decimalSeparator),
          DescribeMomentumDiagramHidden(at.Texts, zoomPosition),
          DescribeSpectrumHidden(at.Values, decimalSeparator)};
}
