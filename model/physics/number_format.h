// The three read-out number formats. Digits come from the value's decimal expansion to 18
// significant digits, rounded half away from zero at the last kept digit.
//
// The *Into forms append to fixed storage and, on x87 builds, never allocate; the
// std::string forms are thin wrappers over them for callers outside the slider step.
#pragma once

#include <string>
#include <string_view>

#include "model/physics/extended.h"
#include "model/physics/read_out_text.h"

// 15 significant digits, trailing zeros dropped, separator only before remaining fraction
// digits; zero reads "0".
void FormatGeneralInto(Extended value, std::string_view decimalSeparator, ReadOutText& out);
std::string FormatGeneral(Extended value, std::string_view decimalSeparator);

// 4 significant digits as "1,603E-22"; zero reads "0,000E+0".
void FormatExponent4Into(Extended value, std::string_view decimalSeparator, ReadOutText& out);
std::string FormatExponent4(Extended value, std::string_view decimalSeparator);

// 2 decimals as "53,50" (integer part "0" below 1).
void FormatFixed2Into(Extended value, std::string_view decimalSeparator, ReadOutText& out);
std::string FormatFixed2(Extended value, std::string_view decimalSeparator);

// `decimals` (1..6) decimals with no cap on the significant digits beyond the expansion's
// 18, as the measurement table writes wavelengths ("4,133"); separator always written.
std::string FormatFixed(Extended value, int decimals, std::string_view decimalSeparator);
