// The three read-out number formats: digit rounding on the 18-digit decimal expansion,
// half away from zero, with carry; zero; signs; the separator.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/physics/number_format.h"

namespace {

struct FormatCase {
  long double value;
  const char* expected;  // written with a comma separator
};

// Puts the separator in place of the comma of an expected text.
std::string WithSeparator(std::string text, const std::string& separator) {
  const auto comma = text.find(',');
  if (comma != std::string::npos) text.replace(comma, 1, separator);
  return text;
}

void PrintTo(const FormatCase& c, std::ostream* os) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.21Lg", c.value);
  *os << buffer << " -> \"" << c.expected << "\"";
}

// Every case runs under a comma, a point and a two-byte separator (U+066B).
const std::string Separators[] = {",", ".", "\u066B"};

class GeneralFormat : public testing::TestWithParam<FormatCase> {};
class Exponent4Format : public testing::TestWithParam<FormatCase> {};
class Fixed2Format : public testing::TestWithParam<FormatCase> {};

TEST_P(GeneralFormat, ReadsAsExpected) {
  for (const std::string& separator : Separators) {
    EXPECT_EQ(FormatGeneral(GetParam().value, separator),
              WithSeparator(GetParam().expected, separator));
  }
}

TEST_P(Exponent4Format, ReadsAsExpected) {
  for (const std::string& separator : Separators) {
    EXPECT_EQ(FormatExponent4(GetParam().value, separator),
              WithSeparator(GetParam().expected, separator));
  }
}

TEST_P(Fixed2Format, ReadsAsExpected) {
  for (const std::string& separator : Separators) {
    EXPECT_EQ(FormatFixed2(GetParam().value, separator),
              WithSeparator(GetParam().expected, separator));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormat,
    testing::Values(FormatCase{0.0L, "0"}, FormatCase{-0.0L, "0"}, FormatCase{50.0L, "50"},
                    FormatCase{170.0L, "170"}, FormatCase{55.1L, "55,1"},
                    FormatCase{799.9L, "799,9"},
                    // Fifteen digits hide the residue of a trip through radians.
                    FormatCase{49.99999999999999999L, "50"}, FormatCase{50.00000000000001L, "50"},
                    FormatCase{0.1L, "0,1"}, FormatCase{1.0L / 3.0L, "0,333333333333333"},
                    FormatCase{2.0L / 3.0L, "0,666666666666667"},
                    FormatCase{123456789012345.6L, "123456789012346"},
                    // Carry through every kept digit into a new leading digit.
                    FormatCase{9.9999999999999999L, "10"}, FormatCase{999999999999999.5L, "1E+15"},
                    FormatCase{-2.5L, "-2,5"}, FormatCase{0.00001L, "0,00001"},
                    FormatCase{0.0000015L, "1,5E-6"}, FormatCase{1e20L, "1E+20"},
                    FormatCase{-1.25e-300L, "-1,25E-300"}));

INSTANTIATE_TEST_SUITE_P(
    Cases, Exponent4Format,
    testing::Values(FormatCase{0.0L, "0,000E+0"}, FormatCase{1.6028e-22L, "1,603E-22"},
                    FormatCase{1.6024e-22L, "1,602E-22"}, FormatCase{5.0L, "5,000E+0"},
                    // Carry: 9.9995 becomes 10.00, one more power of ten.
                    FormatCase{9.9995L, "1,000E+1"}, FormatCase{9.99949L, "9,999E+0"},
                    // Exact binary ties round away from zero.
                    FormatCase{1.0625L, "1,063E+0"}, FormatCase{12345.0L, "1,235E+4"},
                    FormatCase{-1234.5L, "-1,235E+3"}, FormatCase{1e100L, "1,000E+100"},
                    FormatCase{1.395e-31L, "1,395E-31"}));

INSTANTIATE_TEST_SUITE_P(
    Cases, Fixed2Format,
    testing::Values(FormatCase{0.0L, "0,00"}, FormatCase{90.0L, "90,00"},
                    FormatCase{3.155257L, "3,16"}, FormatCase{53.4959644193103L, "53,50"},
                    FormatCase{0.004999L, "0,00"}, FormatCase{0.005L, "0,01"},
                    FormatCase{0.0005L, "0,00"}, FormatCase{0.125L, "0,13"},
                    FormatCase{1.005L, "1,01"}, FormatCase{99.995L, "100,00"},
                    FormatCase{89.99940667L, "90,00"}, FormatCase{-3.14159L, "-3,14"},
                    // A value that rounds to zero loses its sign.
                    FormatCase{-0.001L, "0,00"},
                    // At most five significant digits from 1000 on.
                    FormatCase{1234.567L, "1234,60"}, FormatCase{12345.678L, "12346,00"},
                    FormatCase{999.996L, "1000,00"}));

// The digits come from the 18-digit decimal expansion, not from the binary value: where
// the two round differently the read-out follows the expansion. The first checks of each
// case only confirm that the value really is such a case.
TEST(DigitRounding, FollowsTheDecimalExpansionNotTheBinaryValue) {
  char buffer[64];

  // 1.005L lies just below 1.005, but its 18-digit expansion is 1.00500000000000000.
  std::snprintf(buffer, sizeof buffer, "%.2Lf", 1.005L);
  ASSERT_STREQ(buffer, "1.00");
  std::snprintf(buffer, sizeof buffer, "%.17Le", 1.005L);
  ASSERT_STREQ(buffer, "1.00500000000000000e+00");
  EXPECT_EQ(FormatFixed2(1.005L, "."), "1.01");

  // An exact binary tie: printf rounds it to even, the read-out away from zero.
  std::snprintf(buffer, sizeof buffer, "%.2Lf", 0.125L);
  ASSERT_STREQ(buffer, "0.12");
  EXPECT_EQ(FormatFixed2(0.125L, "."), "0.13");

  std::snprintf(buffer, sizeof buffer, "%.3Le", 1.0625L);
  ASSERT_STREQ(buffer, "1.062e+00");
  EXPECT_EQ(FormatExponent4(1.0625L, "."), "1.063E+0");
}

}  // namespace
