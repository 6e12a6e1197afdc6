// The software extended format against the x87 unit of this machine: every basic
// operation and conversion bit for bit on random and edge operands, the decimal expansion
// digit for digit against printf, the transcendental functions within one unit in the last
// place (how often they differ at all is printed).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/physics/clear_of_half.h"
#include "model/physics/extended.h"
#include "model/physics/extended_emulation.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "these tests compare with the x87 unit");

namespace {

using Soft = EmulatedExtended;
__extension__ typedef __int128 Int128;

// The x87 value's fields: bits 0..63 significand, 64..78 exponent, 79 sign.
struct X87Bits {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
};

X87Bits BitsOf(long double v) {
  X87Bits bits{};
  std::memcpy(&bits.significand, &v, 8);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return bits;
}

long double FromBits(bool negative, int biasedExponent, std::uint64_t significand) {
  long double v = 0;
  std::memcpy(&v, &significand, 8);
  const auto top = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &top, 2);
  return v;
}

// Equal bits, or both NaN.
bool Same(long double expected, long double actual) {
  if (std::isnan(expected) || std::isnan(actual)) return std::isnan(expected) && std::isnan(actual);
  const X87Bits a = BitsOf(expected);
  const X87Bits b = BitsOf(actual);
  return a.significand == b.significand && a.signAndExponent == b.signAndExponent;
}

std::string Show(long double v) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", v, v);
  return buffer;
}

Soft ToSoft(long double v) {
  return Soft(v);
}

long double ToHard(const Soft& v) {
  return static_cast<long double>(v);
}

// Operands: mostly random significands at exponents around 1, some over the whole range,
// and edge values (zeros, powers of two, all-ones significands, subnormals, infinities).
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  long double Next() {
    const std::uint64_t kind = random_() % 16;
    const bool negative = (random_() & 1) != 0;
    std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
    int exponent = 16383 + static_cast<int>(random_() % 129) - 64;  // biased
    switch (kind) {
      case 0:  // anywhere in the range
        exponent = 1 + static_cast<int>(random_() % 32766);
        break;
      case 1:  // near the top or the bottom, where results overflow or turn subnormal
        exponent = (random_() & 1) != 0 ? 32766 - static_cast<int>(random_() % 40)
                                        : 1 + static_cast<int>(random_() % 70);
        break;
      case 2:  // short significands: exact results, ties
        significand &= ~std::uint64_t{0} << (random_() % 64);
        break;
      case 3:  // long runs of ones
        significand |= ~std::uint64_t{0} >> (random_() % 64);
        break;
      case 4:
        return Edge(negative);
      default:
        break;
    }
    return FromBits(negative, exponent, significand);
  }

  // An operand close to `other`, so that subtraction cancels.
  long double Near(long double other) {
    const int ulps = static_cast<int>(random_() % 5) - 2;
    long double v = other;
    for (int i = 0; i < std::abs(ulps); ++i) {
      v = std::nextafter(v, ulps > 0 ? std::numeric_limits<long double>::infinity()
                                     : -std::numeric_limits<long double>::infinity());
    }
    return std::ldexp(v, static_cast<int>(random_() % 3) - 1);
  }

  std::uint64_t Bits() { return random_(); }

 private:
  long double Edge(bool negative) {
    const long double sign = negative ? -1.0L : 1.0L;
    switch (random_() % 8) {
      case 0:
        return sign * 0.0L;
      case 1:
        return sign * std::ldexp(1.0L, static_cast<int>(random_() % 200) - 100);
      case 2:
        return FromBits(negative, 16383 + static_cast<int>(random_() % 9) - 4, ~std::uint64_t{0});
      case 3:  // subnormal
        return FromBits(negative, 0, random_() >> (1 + random_() % 63));
      case 4:
        return sign * std::numeric_limits<long double>::infinity();
      case 5:
        return sign * std::numeric_limits<long double>::max();
      case 6:
        return sign * std::numeric_limits<long double>::min();
      default:
        return sign * static_cast<long double>(random_() % 1000);
    }
  }

  std::mt19937_64 random_;
};

struct BinaryCase {
  const char* name;
  std::function<long double(long double, long double)> hardware;
  std::function<Soft(const Soft&, const Soft&)> software;
};

void PrintTo(const BinaryCase& c, std::ostream* out) {
  *out << c.name;
}

class BasicOperation : public testing::TestWithParam<BinaryCase> {};

TEST_P(BasicOperation, MatchesX87BitForBit) {
  Operands operands(std::hash<std::string>{}(GetParam().name));
  int failures = 0;
  for (int i = 0; i < 600000 && failures < 5; ++i) {
    const long double a = operands.Next();
    const long double b = (i % 4 == 0) ? operands.Near(a) : operands.Next();
    const long double expected = GetParam().hardware(a, b);
    const long double actual = ToHard(GetParam().software(ToSoft(a), ToSoft(b)));
    if (!Same(expected, actual)) {
      ++failures;
      ADD_FAILURE() << GetParam().name << "(" << Show(a) << ", " << Show(b) << "): x87 "
                    << Show(expected) << ", emulation " << Show(actual);
    }
  }
}

// Values at the ends of the range and the factors that take them across: the smallest
// subnormals (odd multiples give ties when halved), the boundary between subnormal and
// normal, the largest value, and factors just below and above one.
std::vector<long double> EdgeOfRangeValues() {
  std::vector<long double> values;
  for (const std::uint64_t subnormal :
       {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, std::uint64_t{5}, std::uint64_t{7},
        std::uint64_t{0x4000000000000001}, std::uint64_t{0x7FFFFFFFFFFFFFFF}}) {
    values.push_back(FromBits(false, 0, subnormal));
  }
  for (const std::uint64_t significand :
       {std::uint64_t{0x8000000000000000}, std::uint64_t{0x8000000000000001}, ~std::uint64_t{0}}) {
    values.push_back(FromBits(false, 1, significand));      // the smallest normals
    values.push_back(FromBits(false, 2, significand));      // twice those
    values.push_back(FromBits(false, 32766, significand));  // the largest values
  }
  for (const long double factor : {0.25L, 0.5L, 0.75L, 1.5L, 3.0L, 0x1p-63L, 0x1p63L, 0x1p64L - 1,
                                   1 - 0x1p-64L, 1 + 0x1p-63L, 0xa.aaaaaaaaaaaaaabp-5L /* 1/3 */}) {
    values.push_back(factor);
  }
  return values;
}

// Operand pairs that random operands almost never form, where a result is rounded in a
// rarely taken way:
// - sums whose operands lie 63 to 128 places apart, so that the smaller one's bits beyond
//   the guard bits only count as a sticky bit. A significand just over a power of two
//   (0x8000000000000001) 64 places below leaves a difference exactly halfway between two
//   values but for the sticky part, which decides the rounding.
// - products and quotients of the values at the ends of the range with each other: ties
//   and rounding among the subnormals, rounding up into the smallest normal, and rounding
//   up into infinity.
std::vector<std::pair<long double, long double>> DirectedPairs() {
  std::vector<std::pair<long double, long double>> pairs;
  const auto addSigned = [&pairs](long double a, long double b) {
    for (const long double x : {a, -a}) {
      for (const long double y : {b, -b}) {
        pairs.emplace_back(x, y);
        pairs.emplace_back(y, x);
      }
    }
  };
  for (const std::uint64_t big :
       {std::uint64_t{0x8000000000000000}, ~std::uint64_t{0}, std::uint64_t{0xA245BD5FBB684000},
        std::uint64_t{0xC000000000000001}}) {
    for (const int exponent : {16383, 200, 32766}) {
      for (const std::uint64_t small :
           {std::uint64_t{0x8000000000000001}, std::uint64_t{0x8000000000000003},
            std::uint64_t{0x8000000000000000}, ~std::uint64_t{0}}) {
        for (const int apart : {63, 64, 65, 66, 127, 128}) {
          addSigned(FromBits(false, exponent, big), FromBits(false, exponent - apart, small));
        }
      }
    }
  }
  // The exact product of two significands just over a power of two has its last bit 126
  // places below its first; in the subnormal range that bit falls out of the 128 bits the
  // rounding shifts and must survive as the sticky bit behind a set guard bit.
  const long double justOverOne = FromBits(false, 8192, 0x8000000000000001);
  for (int exponent = 8186; exponent <= 8194; ++exponent) {
    addSigned(FromBits(false, exponent, 0x8000000000000001), justOverOne);
  }
  const std::vector<long double> edges = EdgeOfRangeValues();
  for (const long double a : edges) {
    for (const long double b : edges) addSigned(a, b);
  }
  return pairs;
}

TEST_P(BasicOperation, DirectedOperandsMatchX87BitForBit) {
  int failures = 0;
  for (const auto& [a, b] : DirectedPairs()) {
    const long double expected = GetParam().hardware(a, b);
    const long double actual = ToHard(GetParam().software(ToSoft(a), ToSoft(b)));
    if (!Same(expected, actual) && ++failures <= 5) {
      ADD_FAILURE() << GetParam().name << "(" << Show(a) << ", " << Show(b) << "): x87 "
                    << Show(expected) << ", emulation " << Show(actual);
    }
  }
  EXPECT_EQ(failures, 0) << "operand pairs that differ from x87";
}

INSTANTIATE_TEST_SUITE_P(
    Extended, BasicOperation,
    testing::Values(BinaryCase{"add", [](long double a, long double b) { return a + b; },
                               [](const Soft& a, const Soft& b) { return a + b; }},
                    BinaryCase{"subtract", [](long double a, long double b) { return a - b; },
                               [](const Soft& a, const Soft& b) { return a - b; }},
                    BinaryCase{"multiply", [](long double a, long double b) { return a * b; },
                               [](const Soft& a, const Soft& b) { return a * b; }},
                    BinaryCase{"divide", [](long double a, long double b) { return a / b; },
                               [](const Soft& a, const Soft& b) { return a / b; }}),
    [](const testing::TestParamInfo<BinaryCase>& info) { return std::string(info.param.name); });

// The inline divide takes normal operands whose quotient stays normal and leaves the rest
// to the general one: quotients whose exponent lands on either side of the smallest
// normal's and on either side of overflow, for numerator significands above, equal to and
// below the denominator's (the two shapes of the quotient), next to each other (a quotient
// of almost exactly one), and with subnormal, zero and infinite operands at the same places.
TEST(ExtendedEmulation, QuotientsAtTheInlineDividesEdgesMatchX87) {
  const std::uint64_t significands[] = {0x8000000000000000, 0x8000000000000001, 0xFFFFFFFFFFFFFFFF,
                                        0xFFFFFFFFFFFFFFFE, 0xC000000000000000, 0xAAAAAAAAAAAAAAAB};
  std::vector<std::pair<long double, long double>> pairs;
  // The quotient's biased exponent is about a's less b's plus 16383.
  for (const int denominator : {1, 2, 16382, 16383, 16384, 32765, 32766}) {
    for (const int quotient : {-2, -1, 0, 1, 2, 3, 32764, 32765, 32766, 32767, 32768}) {
      const int numerator = quotient + denominator - 16383;
      if (numerator < 1 || numerator > 32766) continue;
      for (const std::uint64_t n : significands) {
        for (const std::uint64_t d : significands) {
          pairs.emplace_back(FromBits(false, numerator, n), FromBits(false, denominator, d));
          pairs.emplace_back(FromBits(true, numerator, n), FromBits(false, denominator, d));
        }
        pairs.emplace_back(FromBits(false, numerator, n), FromBits(false, 0, n >> 1));
        pairs.emplace_back(FromBits(false, 0, n >> 3), FromBits(false, denominator, n));
      }
    }
  }
  for (const long double special : {0.0L, -0.0L, std::numeric_limits<long double>::infinity(),
                                    std::numeric_limits<long double>::quiet_NaN()}) {
    pairs.emplace_back(special, 3.0L);
    pairs.emplace_back(3.0L, special);
    pairs.emplace_back(special, special);
  }
  int failures = 0;
  for (const auto& [a, b] : pairs) {
    const long double expected = a / b;
    const long double actual = ToHard(ToSoft(a) / ToSoft(b));
    if (!Same(expected, actual) && ++failures <= 5) {
      ADD_FAILURE() << "divide(" << Show(a) << ", " << Show(b) << "): x87 " << Show(expected)
                    << ", emulation " << Show(actual);
    }
  }
  EXPECT_EQ(failures, 0) << "quotients that differ from x87";
}

// Rounding a double estimate where its integer is sure: near a half (within the bound),
// below zero, beyond 2^50 and for values that are no numbers, the caller must compute.
TEST(ExtendedEmulation, RoundingClearOfHalfDeclinesWhereTheEstimateCannotDecide) {
  struct Case {
    double estimate;
    bool decided;
    std::int64_t rounded;
  };
  const Case cases[] = {
      {0.0, true, 0},
      {3.0, true, 3},
      {2.5 - 2e-9, true, 2},
      {2.5 + 2e-9, true, 3},
      {254.49, true, 254},
      {0.5, false, 0},
      {2.5 - 5e-10, false, 0},
      {3.5 + 5e-10, false, 0},
      {-0.25, false, 0},
      {0x1p50, true, std::int64_t{1} << 50},
      {0x1p50 + 1, false, 0},
      {std::numeric_limits<double>::quiet_NaN(), false, 0},
      {std::numeric_limits<double>::infinity(), false, 0},
  };
  for (const Case& c : cases) {
    std::int64_t rounded = -7;
    EXPECT_EQ(NearestClearOfHalf(c.estimate, 1e-9, rounded), c.decided) << c.estimate;
    if (c.decided) {
      EXPECT_EQ(rounded, c.rounded) << c.estimate;
    }
  }
}

TEST(ExtendedEmulation, SquareRootMatchesX87BitForBit) {
  Operands operands(7);
  int failures = 0;
  for (int i = 0; i < 600000 && failures < 5; ++i) {
    const long double a = operands.Next();
    const long double expected = std::sqrt(a);
    const long double actual = ToHard(Sqrt(ToSoft(a)));
    if (!Same(expected, actual)) {
      ++failures;
      ADD_FAILURE() << "sqrt(" << Show(a) << "): x87 " << Show(expected) << ", emulation "
                    << Show(actual);
    }
  }
  // Both parities of the exponent with the longest significand, whose root lies closest
  // below a rounding boundary, exact squares, and the ends of the range.
  std::vector<long double> directed = EdgeOfRangeValues();
  for (const int exponent : {1, 2, 16382, 16383, 16384, 32765, 32766}) {
    directed.push_back(FromBits(false, exponent, ~std::uint64_t{0}));
    directed.push_back(FromBits(false, exponent, 0xFFFFFFFFFFFFFFFEu));
  }
  for (const long double square : {4.0L, 0x1p-16444L, 0x1p62L + 0x1p32L + 1 /* (2^31 + 1)^2 */}) {
    directed.push_back(square);
  }
  for (const long double a : directed) {
    EXPECT_TRUE(Same(std::sqrt(a), ToHard(Sqrt(ToSoft(a))))) << "sqrt(" << Show(a) << ")";
  }
}

TEST(ExtendedEmulation, ComparisonsMatchX87) {
  Operands operands(11);
  for (int i = 0; i < 300000; ++i) {
    const long double a = operands.Next();
    const long double b = (i % 3 == 0) ? a : (i % 3 == 1 ? operands.Near(a) : operands.Next());
    const Soft x = ToSoft(a);
    const Soft y = ToSoft(b);
    ASSERT_EQ(a < b, x < y) << Show(a) << " < " << Show(b);
    ASSERT_EQ(a <= b, x <= y) << Show(a) << " <= " << Show(b);
    ASSERT_EQ(a == b, x == y) << Show(a) << " == " << Show(b);
    ASSERT_EQ(a > b, x > y) << Show(a) << " > " << Show(b);
  }
}

TEST(ExtendedEmulation, ConversionsMatchX87) {
  Operands operands(13);
  std::mt19937_64 random(17);
  int failures = 0;
  for (int i = 0; i < 400000 && failures < 5; ++i) {
    // From double: every double, subnormals included, is exact in both.
    double d = 0;
    const std::uint64_t bits = random();
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isnan(d) && !Same(static_cast<long double>(d), ToHard(Soft(d)))) {
      ++failures;
      ADD_FAILURE() << "from double " << Show(d);
    }
    // To double: round to nearest even, to subnormal doubles and to infinity as well.
    const long double a = operands.Next();
    const double expectedDouble = static_cast<double>(a);
    const double actualDouble = static_cast<double>(ToSoft(a));
    if (!(std::memcmp(&expectedDouble, &actualDouble, sizeof(double)) == 0 ||
          (std::isnan(expectedDouble) && std::isnan(actualDouble)))) {
      ++failures;
      ADD_FAILURE() << "to double " << Show(a);
    }
    // From 64-bit integers, exact or rounded.
    const auto n = static_cast<std::int64_t>(random() >> (random() % 64));
    const std::int64_t signedN = (i & 1) != 0 ? -n : n;
    if (!Same(static_cast<long double>(signedN), ToHard(Soft(signedN)))) {
      ++failures;
      ADD_FAILURE() << "from integer " << signedN;
    }
    // Integer-valued functions on values of moderate size; zero, infinities and NaN have no
    // binary exponent to scale by.
    if (a == 0 || !std::isfinite(a)) continue;
    const long double m = std::ldexp(a, -std::ilogb(a) + static_cast<int>(random() % 70) - 4);
    if (!std::isfinite(m)) continue;
    const Soft soft = ToSoft(m);
    if (!Same(std::floor(m), ToHard(Floor(soft))) ||
        !Same(std::nearbyint(m), ToHard(RoundToEven(soft)))) {
      ++failures;
      ADD_FAILURE() << "floor or nearbyint of " << Show(m);
    }
    if (std::fabs(m) < 0x1p62L) {
      if (std::llrint(m) != RoundToEvenInt64(soft) ||
          static_cast<std::int64_t>(m) != static_cast<std::int64_t>(soft)) {
        ++failures;
        ADD_FAILURE() << "llrint or truncation of " << Show(m);
      }
    }
  }
  // Ties of the integer rounding go to the even neighbour.
  for (const long double tie : {0.5L, 1.5L, 2.5L, -0.5L, -2.5L, 0x1p62L + 0.5L}) {
    EXPECT_TRUE(Same(std::nearbyint(tie), ToHard(RoundToEven(ToSoft(tie))))) << Show(tie);
  }
  // To double at its edges, where random operands rarely land on the one bit that decides:
  // ties of the normal doubles, of the subnormal doubles (half the smallest goes to zero,
  // the largest subnormal's tie up into the smallest normal), the tie beyond the largest
  // double, which rounds to infinity, and the neighbours of each tie.
  const long double largestDouble = std::numeric_limits<double>::max();
  for (const long double tie :
       {1 + 0x1p-53L, 1 + 3 * 0x1p-53L, 0x1p-1075L, 3 * 0x1p-1075L, 0x1p-1022L - 0x1p-1075L,
        largestDouble + 0x1p970L, 0x1p-1076L, 0x1p1024L}) {
    for (const long double a : {tie, std::nextafter(tie, 0.0L), std::nextafter(tie, 2 * tie)}) {
      for (const long double v : {a, -a}) {
        const double expectedDouble = static_cast<double>(v);
        const double actualDouble = static_cast<double>(ToSoft(v));
        EXPECT_EQ(std::memcmp(&expectedDouble, &actualDouble, sizeof(double)), 0)
            << "to double " << Show(v) << ": x87 " << expectedDouble << ", emulation "
            << actualDouble;
      }
    }
  }
  // The integer functions at the top of their range, where 64 bits leave one bit or none
  // for the fraction.
  for (const long double a : {0x1p62L + 1.5L, 0x1p63L - 1, 0x1p63L, 0x1p64L - 1, 0x1p-1L + 0x1p-64L,
                              0x1p-1L - 0x1p-65L}) {
    for (const long double v : {a, -a}) {
      EXPECT_TRUE(Same(std::floor(v), ToHard(Floor(ToSoft(v))))) << "floor " << Show(v);
      EXPECT_TRUE(Same(std::nearbyint(v), ToHard(RoundToEven(ToSoft(v)))))
          << "nearbyint " << Show(v);
    }
  }
  for (const std::int64_t n :
       {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min() + 1}) {
    EXPECT_TRUE(Same(static_cast<long double>(n), ToHard(Soft(n)))) << "from integer " << n;
  }
}

TEST(ExtendedEmulation, HexLiteralsConvertExactly) {
  // The model's constants, as written in their x87 form.
  for (const long double c :
       {0xd.c305be91e1aa3e6p-114L, 0xb.d26cff3b2561da8p-66L, 0xc.90fdaa22168c235p-2L,
        0xc.ccccccccccccccdp-7L, 0xa.6274bbdd0fadd62p-113L, 0xe.147ae147ae147aep-5L}) {
    EXPECT_TRUE(Same(c, ToHard(Soft(c)))) << Show(c);
  }
  constexpr Soft atCompileTime(0xc.90fdaa22168c235p-2L);
  EXPECT_EQ(atCompileTime.Significand(), 0xC90FDAA22168C235u);
  EXPECT_EQ(atCompileTime.Exponent(), 1);
}

TEST(ExtendedEmulation, DecimalExpansionMatchesPrintf) {
  Operands operands(19);
  char expected[128];
  char actual[128];
  int failures = 0;
  for (int i = 0; i < 30000 && failures < 5; ++i) {
    long double a = operands.Next();
    // Mostly magnitudes that read-outs show; some anywhere.
    if (i % 10 != 0 && std::isfinite(a) && a != 0) {
      a = std::ldexp(a, -std::ilogb(a) + static_cast<int>(operands.Bits() % 300) - 150);
    }
    const int digits = i % 3 == 0 ? static_cast<int>(operands.Bits() % 25) : 17;
    std::snprintf(expected, sizeof expected, "%.*Le", digits, a);
    FormatScientific(actual, sizeof actual, digits, ToSoft(a));
    if (std::strcmp(expected, actual) != 0) {
      ++failures;
      ADD_FAILURE() << Show(a) << " at " << digits << " digits: printf " << expected
                    << ", emulation " << actual;
    }
  }
  // Exact ties in the 18th digit round to even; values with nothing to round, or not exact
  // in binary, print as printf prints them.
  for (const long double tie : {1152921504606846975.0L, 1152921504606846985.0L, 0.5L, 2.5e-5L}) {
    std::snprintf(expected, sizeof expected, "%.17Le", tie);
    FormatScientific(actual, sizeof actual, 17, ToSoft(tie));
    EXPECT_STREQ(expected, actual);
  }
  // Rounding that random operands rarely meet: ties at other digit counts, to even and to
  // odd; a carry through a run of nines into a new leading digit; no digits after the
  // point; more digits than the value has; and the longest expansions at both ends of the
  // range.
  const struct {
    long double value;
    int digits;
  } directed[] = {
      {0.125L, 1},
      {0.375L, 1},
      {2.5L, 0},
      {3.5L, 0},
      {-0.5L, 0},
      {9.5L, 0},
      {999999.5L, 5},
      {999998.5L, 5},
      {99.96875L, 2},
      {1 - 0x1p-64L, 17},
      {1 - 0x1p-64L, 19},
      {1 - 0x1p-64L, 20},
      {0x1p64L, 25},
      {0x1p63L + 1, 18},
      {-0.0L, 3},
      {0.1L, 40},
      {FromBits(false, 0, 1), 30},
      {FromBits(false, 0, ~std::uint64_t{0} >> 1), 17},
      {std::numeric_limits<long double>::max(), 17},
      {std::numeric_limits<long double>::max(), 0},
  };
  for (const auto& [value, digits] : directed) {
    std::snprintf(expected, sizeof expected, "%.*Le", digits, value);
    FormatScientific(actual, sizeof actual, digits, ToSoft(value));
    EXPECT_STREQ(expected, actual) << Show(value) << " at " << digits << " digits";
  }
}

// Distance in units in the last place between two finite values of the same sign.
long long UlpDistance(long double a, long double b) {
  const auto key = [](long double v) {
    const Soft s(v);
    const Int128 magnitude =
        static_cast<Int128>(s.Exponent() - Soft::MinExponent) * (Int128{1} << 63) + s.Significand();
    return s.IsNegative() ? -magnitude : magnitude;
  };
  const Int128 d = key(a) - key(b);
  return static_cast<long long>(d < 0 ? -d : d);
}

struct FunctionCase {
  const char* name;
  std::function<long double(long double, long double)> hardware;
  std::function<Soft(const Soft&, const Soft&)> software;
  // Operands from two uniform draws in [0, 1).
  std::function<std::pair<long double, long double>(long double, long double)> operands;
  int count;
};

class Transcendental : public testing::TestWithParam<FunctionCase> {};

TEST_P(Transcendental, WithinOneUlpOfX87) {
  const FunctionCase& c = GetParam();
  std::mt19937_64 random(std::hash<std::string>{}(c.name));
  const auto uniform = [&random] { return std::ldexp(static_cast<long double>(random()), -64); };
  int differing = 0;
  int failures = 0;
  for (int i = 0; i < c.count && failures < 5; ++i) {
    const auto [a, b] = c.operands(uniform(), uniform());
    const long double expected = c.hardware(a, b);
    const long double actual = ToHard(c.software(ToSoft(a), ToSoft(b)));
    if (Same(expected, actual)) continue;
    ++differing;
    if (!std::isfinite(expected) || std::signbit(expected) != std::signbit(actual) ||
        UlpDistance(expected, actual) > 1) {
      ++failures;
      ADD_FAILURE() << c.name << "(" << Show(a) << ", " << Show(b) << "): x87 " << Show(expected)
                    << ", emulation " << Show(actual);
    }
  }
  std::printf("%s: %d of %d results differ from x87 by one unit in the last place\n", c.name,
              differing, c.count);
}

constexpr long double PiX87 = 0xc.90fdaa22168c235p-2L;

INSTANTIATE_TEST_SUITE_P(
    Extended, Transcendental,
    testing::Values(
        FunctionCase{"cos_model_range", [](long double a, long double) { return std::cos(a); },
                     [](const Soft& a, const Soft&) { return Cos(a); },
                     [](long double u, long double) {
                       return std::pair{(2 * u - 1) * PiX87, 0.0L};
                     },
                     40000},
        FunctionCase{"sin_model_range", [](long double a, long double) { return std::sin(a); },
                     [](const Soft& a, const Soft&) { return Sin(a); },
                     [](long double u, long double) {
                       return std::pair{(2 * u - 1) * PiX87, 0.0L};
                     },
                     40000},
        FunctionCase{"cos_wide", [](long double a, long double) { return std::cos(a); },
                     [](const Soft& a, const Soft&) { return Cos(a); },
                     [](long double u, long double v) {
                       return std::pair{std::ldexp(2 * u - 1, static_cast<int>(v * 40) - 20), 0.0L};
                     },
                     15000},
        FunctionCase{"sin_wide", [](long double a, long double) { return std::sin(a); },
                     [](const Soft& a, const Soft&) { return Sin(a); },
                     [](long double u, long double v) {
                       return std::pair{std::ldexp(2 * u - 1, static_cast<int>(v * 40) - 20), 0.0L};
                     },
                     15000},
        FunctionCase{"atan2", [](long double y, long double x) { return std::atan2(y, x); },
                     [](const Soft& y, const Soft& x) { return ArcTan2(y, x); },
                     [](long double u, long double v) {
                       return std::pair{2 * u - 1, 2 * v - 1};
                     },
                     30000},
        FunctionCase{"atan2_electron_angle",
                     [](long double y, long double x) { return std::atan2(y, x); },
                     [](const Soft& y, const Soft& x) { return ArcTan2(y, x); },
                     [](long double u, long double) {
                       const long double k = 2 * u - 1;
                       return std::pair{std::sqrt(1 - k * k), k};
                     },
                     30000},
        FunctionCase{"exp_spectrum_range", [](long double a, long double) { return std::exp(a); },
                     [](const Soft& a, const Soft&) { return Exp(a); },
                     [](long double u, long double) {
                       return std::pair{-64 * u, 0.0L};
                     },
                     30000},
        FunctionCase{"exp_wide", [](long double a, long double) { return std::exp(a); },
                     [](const Soft& a, const Soft&) { return Exp(a); },
                     [](long double u, long double) {
                       return std::pair{(2 * u - 1) * 11000, 0.0L};
                     },
                     15000},
        FunctionCase{"pow_ball_radius", [](long double x, long double y) { return std::pow(x, y); },
                     [](const Soft& x, const Soft& y) { return Power(x, y); },
                     [](long double u, long double) {
                       return std::pair{0.1L + 1.5L * u, 0xe.147ae147ae147aep-5L};
                     },
                     20000},
        FunctionCase{"pow_wide", [](long double x, long double y) { return std::pow(x, y); },
                     [](const Soft& x, const Soft& y) { return Power(x, y); },
                     [](long double u, long double v) {
                       return std::pair{std::ldexp(u + 0.5L, static_cast<int>(v * 64) - 32),
                                        (2 * v - 1) * 50};
                     },
                     15000}),
    [](const testing::TestParamInfo<FunctionCase>& info) { return std::string(info.param.name); });

// The library calls of the x87 side go through a volatile copy: GCC folds calls on
// constants at compile time with correctly rounded results, which are not the x87 ones.
long double Runtime(long double v) {
  volatile long double copy = v;
  return copy;
}

TEST(ExtendedEmulation, TranscendentalEdgesWithinOneUlpOfX87) {
  const long double cases[] = {0.0L,      -0.0L,      1.0L,    -1.0L,    PiX87,
                               PiX87 / 2, -PiX87 / 2, 1e-30L,  0x1p-70L, 3.0L,
                               0.5L,      100.0L,     -100.0L, 11356.0L, -11390.0L};
  const auto close = [](long double expected, long double actual) {
    if (Same(expected, actual)) return true;
    return std::isfinite(expected) && std::signbit(expected) == std::signbit(actual) &&
           UlpDistance(expected, actual) <= 1;
  };
  for (const long double a : cases) {
    EXPECT_PRED2(close, std::sin(Runtime(a)), ToHard(Sin(ToSoft(a)))) << "sin " << Show(a);
    EXPECT_PRED2(close, std::cos(Runtime(a)), ToHard(Cos(ToSoft(a)))) << "cos " << Show(a);
    EXPECT_PRED2(close, std::exp(Runtime(a)), ToHard(Exp(ToSoft(a)))) << "exp " << Show(a);
    for (const long double b : cases) {
      EXPECT_PRED2(close, std::atan2(Runtime(a), Runtime(b)), ToHard(ArcTan2(ToSoft(a), ToSoft(b))))
          << "atan2 " << Show(a) << ", " << Show(b);
    }
  }
  // Exact values: signed zeros, the quarter and half turns, the spectrum's far tail.
  EXPECT_TRUE(Same(-0.0L, ToHard(Sin(ToSoft(-0.0L)))));
  EXPECT_TRUE(Same(1.0L, ToHard(Cos(ToSoft(0.0L)))));
  EXPECT_TRUE(Same(1.0L, ToHard(Exp(ToSoft(0.0L)))));
  EXPECT_TRUE(Same(std::atan2(Runtime(-0.0L), Runtime(-1.0L)),
                   ToHard(ArcTan2(ToSoft(-0.0L), ToSoft(-1.0L)))));
  EXPECT_TRUE(
      Same(std::atan2(Runtime(1.0L), Runtime(0.0L)), ToHard(ArcTan2(ToSoft(1.0L), ToSoft(0.0L)))));
  EXPECT_TRUE(Same(0.0L, ToHard(Exp(ToSoft(-22500.0L)))));
  EXPECT_TRUE(Same(2.0L, ToHard(Power(ToSoft(4.0L), ToSoft(0.5L)))));
  EXPECT_TRUE(Same(1.0L, ToHard(Power(ToSoft(1.0L), ToSoft(0xe.147ae147ae147aep-5L)))));
}

}  // namespace
