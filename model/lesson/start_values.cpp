#include "model/lesson/start_values.h"

#include <cstdlib>

#include "model/physics/constants.h"

namespace {

constexpr std::string_view kTypographicMinus = "\u2212";

std::string Quoted(std::string_view text) {
  return "„" + std::string(text) + "“";
}

std::string Refusal(std::string_view shownOption, std::string_view shownValue,
                    std::string_view what, StartOption option) {
  return std::string(shownOption) + " " + Quoted(shownValue) + " " + std::string(what) +
         ", erwartet wird " + StartOptionForm(option) + ".";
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
      return "eine ganze Zahl von " + std::to_string(range.min) + " bis " +
             std::to_string(range.max) + " (Grad)";
    case StartOption::Energy:
      return "eine Zahl von " + std::to_string(range.min / 10) + " bis " +
             std::to_string(range.max / 10) +
             " (keV) mit höchstens einer Nachkommastelle nach Komma oder Punkt";
    case StartOption::Zoom:
      break;
  }
  return "eine ganze Zahl von " + std::to_string(range.min) + " bis " + std::to_string(range.max);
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
      return refuse("ist keine gültige Angabe");
    }
  }
  if (whole.empty()) return refuse("ist keine gültige Angabe");
  if (decimals.size() > 1) return refuse("hat zu viele Nachkommastellen");

  const Range range = WrittenRange(option);
  long long number = FitsInRange(whole) ? Number(whole) : range.max + 1;
  if (option == StartOption::Energy) {
    number = number * 10 + (decimals.empty() ? 0 : decimals[0] - '0');
  }
  if (negative) number = -number;
  if (number < range.min || number > range.max) {
    return refuse("liegt außerhalb des Bereichs");
  }
  // The angle option gives the angle in degrees; the slider's position is its negative.
  const int position = static_cast<int>(option == StartOption::Angle ? -number : number);
  return {true, position, {}};
}

std::string RepeatedStartOption(std::string_view shownOption) {
  return std::string(shownOption) + " ist mehrfach angegeben, bitte nur einmal.";
}

std::string MissingStartValue(StartOption option, std::string_view shownOption) {
  return "bei " + std::string(shownOption) + " fehlt der Wert, erwartet wird " +
         StartOptionForm(option) + ".";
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
    line += " --" + std::string(StartOptionName(option)) + " " +
            StartValueText(option, PositionOf(positions, option));
  }
  return line;
}
