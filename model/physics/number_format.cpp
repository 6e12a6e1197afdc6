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
#include "model/physics/number_format.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdlib>
#include <string>

namespace {

constexpr int ExpansionDigits = 18;

// value = 0 or sign * d1.d2d3... * 10^exponent, digits without leading zero. The digits
// live in fixed storage: a read-out is formatted on every slider step.
struct DecimalDigits {
  bool negative = false;
  char digits[ExpansionDigits] = {};
  int count = 0;  // 0 for zero
  int exponent = 0;

  std::string_view View() const { return {digits, static_cast<std::size_t>(count)}; }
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
  result.digits[0] = buffer[0];
  std::copy_n(buffer + 2, ExpansionDigits - 1, result.digits + 1);
  result.count = ExpansionDigits;
  result.exponent = std::atoi(buffer + 2 + (ExpansionDigits - 1) + 1);
  return result;
}

// Keeps `keep` significant digits (keep may be 0 or negative: then the rounding position
// lies before the first digit), rounding half away from zero. The result has exactly
// `keep` digits, or is zero.
DecimalDigits RoundToDigits(DecimalDigits number, int keep) {
  assert(keep <= ExpansionDigits);
  if (number.count == 0) return number;
  if (keep <= 0) {
    // Only a rounding position directly before the first digit can round up.
    if (keep == 0 && number.digits[0] >= '5') {
      number.digits[0] = '1';
      number.count = 1;
      number.exponent += 1;
    } else {
      number.count = 0;
      number.exponent = 0;
    }
    return number;
  }
  if (keep >= number.count) {
    std::fill(number.digits + number.count, number.digits + keep, '0');
    number.count = keep;
    return number;
  }
  const bool roundUp = number.digits[keep] >= '5';
  number.count = keep;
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
      std::copy_backward(number.digits, number.digits + keep - 1, number.digits + keep);
      number.digits[0] = '1';
      number.exponent += 1;
    }
  }
  return number;
}

bool IsZero(const DecimalDigits& number) {
  return number.count == 0;
}

// Digit at power-of-ten position `power` (0 = units), '0' outside the kept digits.
char DigitAt(const DecimalDigits& number, int power) {
  const int index = number.exponent - power;
  if (index < 0 || index >= number.count) return '0';
  return number.digits[index];
}

void AppendExponent(int exponent, ReadOutText& out) {
  out.Append(exponent < 0 ? '-' : '+');
  char buffer[16];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::abs(exponent));
  assert(error == std::errc());
  (void)error;
  out.Append(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void AppendSign(const DecimalDigits& number, ReadOutText& out) {
  if (number.negative && !IsZero(number)) out.Append('-');
}

std::string ToString(const ReadOutText& text) {
  return std::string(text.View());
}

}  // namespace

void FormatGeneralInto(Extended value, std::string_view decimalSeparator, ReadOutText& out) {
  constexpr int Significant = 15;
  const DecimalDigits number = RoundToDigits(Expand(value), Significant);
  if (IsZero(number)) {
    out.Append('0');
    return;
  }
  std::string_view significant = number.View();
  while (significant.size() > 1 && significant.back() == '0') significant.remove_suffix(1);
  AppendSign(number, out);
  if (number.exponent < -5 || number.exponent >= Significant) {
    out.Append(significant[0]);
    if (significant.size() > 1) {
      out.Append(decimalSeparator);
      out.Append(significant.substr(1));
    }
    out.Append('E');
    AppendExponent(number.exponent, out);
    return;
  }
  const int lastPower = number.exponent - static_cast<int>(significant.size()) + 1;
  for (int power = std::max(number.exponent, 0); power >= 0; --power) {
    out.Append(DigitAt(number, power));
  }
  if (lastPower < 0) {
    out.Append(decimalSeparator);
    for (int power = -1; power >= lastPower; --power) out.Append(DigitAt(number, power));
  }
}

void FormatExponent4Into(Extended value, std::string_view decimalSeparator, ReadOutText& out) {
  constexpr int Significant = 4;
  const DecimalDigits number = RoundToDigits(Expand(value), Significant);
  AppendSign(number, out);
  if (IsZero(number)) {
    out.Append('0');
    out.Append(decimalSeparator);
    out.Append("000E+0");
    return;
  }
  out.Append(number.digits[0]);
  out.Append(decimalSeparator);
  out.Append(number.View().substr(1));
  out.Append('E');
  AppendExponent(number.exponent, out);
}

namespace {

// Significant digits down to the last decimal, capped at maxSignificant.
void FixedInto(Extended value, int decimals, int maxSignificant, std::string_view decimalSeparator,
               ReadOutText& out) {
  const DecimalDigits expanded = Expand(value);
  const int keep =
      IsZero(expanded) ? 0 : std::min(expanded.exponent + 1 + decimals, maxSignificant);
  const DecimalDigits number = RoundToDigits(expanded, keep);
  AppendSign(number, out);
  for (int power = IsZero(number) ? 0 : std::max(number.exponent, 0); power >= 0; --power) {
    out.Append(DigitAt(number, power));
  }
  out.Append(decimalSeparator);
  for (int power = -1; power >= -decimals; --power) out.Append(DigitAt(number, power));
}

}  // namespace

void FormatFixed2Into(Extended value, std::string_view decimalSeparator, ReadOutText& out) {
  FixedInto(value, 2, 5, decimalSeparator, out);
}

std::string FormatFixed(Extended value, int decimals, std::string_view decimalSeparator) {
  assert(decimals >= 1 && decimals <= 6);
  ReadOutText text;
  FixedInto(value, decimals, ExpansionDigits, decimalSeparator, text);
  return ToString(text);
}

std::string FormatGeneral(Extended value, std::string_view decimalSeparator) {
  ReadOutText text;
  FormatGeneralInto(value, decimalSeparator, text);
  return ToString(text);
}

std::string FormatExponent4(Extended value, std::string_view decimalSeparator) {
  ReadOutText text;
  FormatExponent4Into(value, decimalSeparator, text);
  return ToString(text);
}

std::string FormatFixed2(Extended value, std::string_view decimalSeparator) {
  ReadOutText text;
  FormatFixed2Into(value, decimalSeparator, text);
  return ToString(text);
}
