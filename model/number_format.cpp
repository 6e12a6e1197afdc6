// The read-out number formats. All three share one digit source: the value's decimal
// expansion to 18 significant digits (correctly rounded, as printf's "%.17Le"), which is then
// cut at the last kept digit and rounded half away from zero on the digit string itself.
// This differs from rounding the binary value directly: 1.005L, which lies just below
// 1.005, reads "1,01" at two decimals because its 18-digit expansion is the tie itself.
//
// General uses exponent notation only for magnitudes below 1e-5 or from 1e15 on, written
// as the significant digits without trailing zeros ("1,5E-7", "1E+20"); the read-outs
// never reach that range.
//
// Fixed2 also keeps at most 5 significant digits; from 1000 on the digits past the fifth
// read "0" ("12345,68" is "12346,00"). A value that rounds to zero reads without sign.
//
// Every value must be finite (asserted): the model makes no other.
#include "model/number_format.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int ExpansionDigits = 18;

// value = 0 or sign * d1.d2d3... * 10^exponent, digits without leading zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // empty for zero
  int exponent = 0;
};

DecimalDigits Expand(Extended value) {
  assert(IsFinite(value));
  DecimalDigits result;
  result.negative = SignBit(value);
  if (value == 0) return result;
  // "%.17Le" gives 1 + 17 = 18 significant digits: "d.ddddddddddddddddde+XX".
  char buffer[64];
  const int length = FormatScientific(buffer, sizeof buffer, ExpansionDigits - 1, Abs(value));
  assert(length > 0 && length < static_cast<int>(sizeof buffer));
  (void)length;
  result.digits.push_back(buffer[0]);
  result.digits.append(buffer + 2, ExpansionDigits - 1);
  result.exponent = std::atoi(buffer + 2 + (ExpansionDigits - 1) + 1);
  return result;
}

// Keeps `keep` significant digits (keep may be 0 or negative: then the rounding position
// lies before the first digit), rounding half away from zero. The result has exactly
// `keep` digits, or is zero.
DecimalDigits RoundToDigits(DecimalDigits number, int keep) {
  if (number.digits.empty()) return number;
  if (keep <= 0) {
    // Only a rounding position directly before the first digit can round up.
    if (keep == 0 && number.digits[0] >= '5') {
      number.digits = "1";
      number.exponent += 1;
    } else {
      number.digits.clear();
      number.exponent = 0;
    }
    return number;
  }
  if (keep >= static_cast<int>(number.digits.size())) {
    number.digits.append(keep - number.digits.size(), '0');
    return number;
  }
  const bool roundUp = number.digits[keep] >= '5';
  number.digits.resize(keep);
  if (roundUp) {
    int position = keep - 1;
    while (position >= 0 && number.digits[position] == '9') {
      number.digits[position] = '0';
      --position;
    }
    if (position >= 0) {
      ++number.digits[position];
    } else {
      // 9.99... carried into a new leading digit: one more power of ten, same digit count.
      number.digits.insert(number.digits.begin(), '1');
      number.digits.pop_back();
      number.exponent += 1;
    }
  }
  return number;
}

bool IsZero(const DecimalDigits& number) {
  return number.digits.empty();
}

// Digit at power-of-ten position `power` (0 = units), '0' outside the kept digits.
char DigitAt(const DecimalDigits& number, int power) {
  const int index = number.exponent - power;
  if (index < 0 || index >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[index];
}

std::string ExponentText(int exponent) {
  std::string text(1, exponent < 0 ? '-' : '+');
  text += std::to_string(std::abs(exponent));
  return text;
}

std::string Sign(const DecimalDigits& number) {
  return number.negative && !IsZero(number) ? "-" : "";
}

}  // namespace

std::string FormatGeneral(Extended value, std::string_view decimalSeparator) {
  constexpr int Significant = 15;
  const DecimalDigits number = RoundToDigits(Expand(value), Significant);
  if (IsZero(number)) return "0";
  std::string significant = number.digits;
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
  std::string text = Sign(number);
  if (number.exponent < -5 || number.exponent >= Significant) {
    text += significant[0];
    if (significant.size() > 1) {
      text += decimalSeparator;
      text.append(significant, 1);
    }
    return text + "E" + ExponentText(number.exponent);
  }
  const int lastPower = number.exponent - static_cast<int>(significant.size()) + 1;
  for (int power = std::max(number.exponent, 0); power >= 0; --power) {
    text += DigitAt(number, power);
  }
  if (lastPower < 0) {
    text += decimalSeparator;
    for (int power = -1; power >= lastPower; --power) text += DigitAt(number, power);
  }
  return text;
}

std::string FormatExponent4(Extended value, std::string_view decimalSeparator) {
  constexpr int Significant = 4;
  const DecimalDigits number = RoundToDigits(Expand(value), Significant);
  std::string text = Sign(number);
  if (IsZero(number)) return text + "0" + std::string(decimalSeparator) + "000E+0";
  text += number.digits[0];
  text += decimalSeparator;
  text.append(number.digits, 1);
  return text + "E" + ExponentText(number.exponent);
}

std::string FormatFixed2(Extended value, std::string_view decimalSeparator) {
  constexpr int Decimals = 2;
  constexpr int MaxSignificant = 5;
  const DecimalDigits expanded = Expand(value);
  // Significant digits down to the hundredths, capped at five.
  const int keep =
      IsZero(expanded) ? 0 : std::min(expanded.exponent + 1 + Decimals, MaxSignificant);
  const DecimalDigits number = RoundToDigits(expanded, keep);
  std::string text = Sign(number);
  for (int power = IsZero(number) ? 0 : std::max(number.exponent, 0); power >= 0; --power) {
    text += DigitAt(number, power);
  }
  text += decimalSeparator;
  for (int power = -1; power >= -Decimals; --power) text += DigitAt(number, power);
  return text;
}
