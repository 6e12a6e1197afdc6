#include "model/lesson/start_values.h"

#include <cstdlib>

#include "model/lesson/catalog.h"
#include "model/physics/constants.h"

namespace {

constexpr std::string_view kTypographicMinus = "\u2212";

std::string Quoted(std::string_view text) {
  // TRANSLATORS: quotation marks around a value the user gave.
  return FillIn(Tr("\u201C%1\u201D"), {text});
}

std::string Refusal(std::string_view shownOption, std::string_view shownValue,
                    std::string_view what, StartOption option) {
  // TRANSLATORS: %1 the option ("--winkel"), %2 the quoted value, %3 what is wrong with it
  // ("is out of range"), %4 what the option accepts ("a whole number from -170 to 170").
  return FillIn(Tr("%1 %2 %3; expected is %4."),
                {shownOption, Quoted(shownValue), what, StartOptionForm(option)});
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A value's sign, taken off its front: "+", "-" or the typographic minus.
bool TakeSign(std::string_view& value) {
  if (value.starts_with('+')) {
    value.remove_prefix(1);
  } else if (value.starts_with('-')) {
    value.remove_prefix(1);
    return true;
  } else if (value.starts_with(kTypographicMinus)) {
    value.remove_prefix(kTypographicMinus.size());
    return true;
  }
  return false;
}

// More digits than any value in range could have is out of range, not an overflow.
bool FitsInRange(std::string_view digits) {
  return digits.size() <= 9;
}

long long Number(std::string_view digits) {
  long long number = 0;
  for (char c : digits) number = number * 10 + (c - '0');
  return number;
}

struct Range {
  long long min;
  long long max;
};

// The range of the number as written: the angle in degrees, the energy in tenths of a keV.
Range WrittenRange(StartOption option) {
  switch (option) {
    case StartOption::Angle:
      return {-AnglePositionMax, -AnglePositionMin};
    case StartOption::Energy:
      return {EnergyPositionMin, EnergyPositionMax};
    case StartOption::Zoom:
      break;
  }
  return {ZoomPositionMin, ZoomPositionMax};
}

}  // namespace

std::string_view StartOptionName(StartOption option) {
  switch (option) {
    case StartOption::Angle:
      return "winkel";
    case StartOption::Energy:
      return "energie";
    case StartOption::Zoom:
      break;
  }
  return "zoom";
}

std::string StartOptionForm(StartOption option) {
  const Range range = WrittenRange(option);
  switch (option) {
    case StartOption::Angle:
      return FillIn(Tr("a whole number from %1 to %2 (degrees)"),
                    {std::to_string(range.min), std::to_string(range.max)});
    case StartOption::Energy:
      return FillIn(Tr("a number from %1 to %2 (keV) with at most one decimal after a comma or "
                       "a point"),
                    {std::to_string(range.min / 10), std::to_string(range.max / 10)});
    case StartOption::Zoom:
      break;
  }
  return FillIn(Tr("a whole number from %1 to %2"),
                {std::to_string(range.min), std::to_string(range.max)});
}

std::string_view StartOptionEnglishName(StartOption option) {
  switch (option) {
    case StartOption::Angle:
      return "angle";
    case StartOption::Energy:
      return "energy";
    case StartOption::Zoom:
      break;
  }
  return "zoom";
}

int& PositionOf(StartPositions& positions, StartOption option) {
  switch (option) {
    case StartOption::Angle:
      return positions.Angle;
    case StartOption::Energy:
      return positions.Energy;
    case StartOption::Zoom:
      break;
  }
  return positions.Zoom;
}

int PositionOf(const StartPositions& positions, StartOption option) {
  return PositionOf(const_cast<StartPositions&>(positions), option);
}

StartValueReading ReadStartValue(StartOption option, std::string_view value,
                                 std::string_view shownOption, std::string_view shownValue) {
  const auto refuse = [&](std::string_view what) {
    return StartValueReading{false, 0, Refusal(shownOption, shownValue, what, option)};
  };
  std::string_view rest = value;
  const bool negative = TakeSign(rest);
  // The whole number, then for the energy one optional decimal after a comma or a point,
  // read from the digits themselves so that no binary fraction rounds "661,7" to a
  // neighbour.
  const std::string_view whole = rest.substr(0, rest.find_first_not_of("0123456789"));
  std::string_view decimals;
  if (whole.size() < rest.size()) {
    const std::string_view after = rest.substr(whole.size());
    decimals = after.substr(1);
    if (option != StartOption::Energy || (after[0] != ',' && after[0] != '.') ||
        !AllDigits(decimals)) {
      return refuse(Tr("is not a valid value"));
    }
  }
  if (whole.empty()) return refuse(Tr("is not a valid value"));
  if (decimals.size() > 1) return refuse(Tr("has too many decimals"));

  const Range range = WrittenRange(option);
  long long number = FitsInRange(whole) ? Number(whole) : range.max + 1;
  if (option == StartOption::Energy) {
    number = number * 10 + (decimals.empty() ? 0 : decimals[0] - '0');
  }
  if (negative) number = -number;
  if (number < range.min || number > range.max) {
    return refuse(Tr("is out of range"));
  }
  // The angle option gives the angle in degrees; the slider's position is its negative.
  const int position = static_cast<int>(option == StartOption::Angle ? -number : number);
  return {true, position, {}};
}

std::string RepeatedStartOption(std::string_view shownOption) {
  return FillIn(Tr("%1 is given more than once; please give it once only."), {shownOption});
}

std::string MissingStartValue(StartOption option, std::string_view shownOption) {
  // TRANSLATORS: %1 the option ("--winkel"), %2 what it accepts.
  return FillIn(Tr("%1 lacks its value; expected is %2."), {shownOption, StartOptionForm(option)});
}

std::string StartValueText(StartOption option, int position) {
  switch (option) {
    case StartOption::Angle:
      return std::to_string(-position);
    case StartOption::Energy: {
      const int tenth = std::abs(position % 10);
      std::string text = std::to_string(position / 10);
      if (position < 0 && position > -10) text = "-" + text;
      return tenth == 0 ? text : text + "," + std::to_string(tenth);
    }
    case StartOption::Zoom:
      break;
  }
  return std::to_string(position);
}

std::string StartCommandLine(const StartPositions& positions) {
  std::string line = "gammastreu";
  for (StartOption option : AllStartOptions) {
    const bool german = CurrentLanguage() == "de";
    line += " --" + std::string(german ? StartOptionName(option) : StartOptionEnglishName(option)) +
            " " + StartValueText(option, PositionOf(positions, option));
  }
  return line;
}
