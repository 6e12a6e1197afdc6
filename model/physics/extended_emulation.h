// An exact software model of the x87 80-bit extended format for machines without x87
// (WebAssembly): a 64-bit significand with explicit leading bit, a 15-bit exponent range,
// subnormals, and round to nearest with ties to even after every operation. Addition,
// subtraction, multiplication, division, square root and the conversions give bit for bit
// what the x87 unit gives in its 64-bit precision. The transcendental functions are
// evaluated with about 120 correct bits and rounded once, so they are within one unit in
// the last place of the x87 library's results (and almost always equal to them).
//
// The class compiles on every machine, so the tests can compare it with the real x87 unit.
#pragma once

#include <bit>  // std::countl_zero; the bit casts use the builtin, which older libc++ lacks as std::bit_cast
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

__extension__ typedef unsigned __int128 ExtendedUInt128;

// The common paths of the basic operations go into their callers: an out-of-line call
// passes and returns its values through memory, which in WebAssembly costs more than the
// arithmetic of a normal operand's fast path.
#define GAMMASTREU_EXTENDED_INLINE inline __attribute__((always_inline))

// The full 128-bit product of two 64-bit words. WebAssembly has no such instruction, and
// its 128-bit multiplication is a library call on two 128-bit operands: four 32-bit
// partial products are quicker there.
GAMMASTREU_EXTENDED_INLINE ExtendedUInt128 MultiplyWords(std::uint64_t a, std::uint64_t b) {
#if defined(__wasm__)
  const std::uint64_t aLow = a & 0xFFFFFFFF;
  const std::uint64_t aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFF;
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t low = aLow * bLow;
  const std::uint64_t cross1 = aHigh * bLow;
  const std::uint64_t cross2 = aLow * bHigh;
  const std::uint64_t high = aHigh * bHigh;
  const std::uint64_t middle = (low >> 32) + (cross1 & 0xFFFFFFFF) + (cross2 & 0xFFFFFFFF);
  const std::uint64_t upper = high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32);
  return (static_cast<ExtendedUInt128>(upper) << 64) | ((middle << 32) | (low & 0xFFFFFFFF));
#else
  return static_cast<ExtendedUInt128>(a) * b;
#endif
}

// (high:low) / divisor for high < divisor and a divisor with its top bit set, with the
// remainder, in 64-bit operations (two 64-by-32-bit digit steps), which is much quicker
// than a general 128-bit division, above all in WebAssembly.
GAMMASTREU_EXTENDED_INLINE std::uint64_t DivideWords(std::uint64_t high, std::uint64_t low,
                                                     std::uint64_t divisor,
                                                     std::uint64_t& remainder) {
  constexpr std::uint64_t Base = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = divisor >> 32;
  const std::uint64_t divisorLow = divisor & 0xFFFFFFFF;
  const std::uint64_t lowHigh = low >> 32;
  const std::uint64_t lowLow = low & 0xFFFFFFFF;
  // Each digit's estimate from the divisor's top half is at most two too large.
  std::uint64_t q1 = high / divisorHigh;
  std::uint64_t rest = high - q1 * divisorHigh;
  while (q1 >= Base || q1 * divisorLow > Base * rest + lowHigh) {
    --q1;
    rest += divisorHigh;
    if (rest >= Base) break;
  }
  const std::uint64_t middle = high * Base + lowHigh - q1 * divisor;
  std::uint64_t q0 = middle / divisorHigh;
  rest = middle - q0 * divisorHigh;
  while (q0 >= Base || q0 * divisorLow > Base * rest + lowLow) {
    --q0;
    rest += divisorHigh;
    if (rest >= Base) break;
  }
  remainder = middle * Base + lowLow - q0 * divisor;
  return q1 * Base + q0;
}

class EmulatedExtended {
 public:
  // A finite value is Significand() * 2^(Exponent() - 63). Normal numbers have the top bit
  // of the significand set; subnormals and zero have exponent MinExponent and a smaller
  // significand. Infinity and NaN have exponent SpecialExponent (significand 0 for
  // infinity).
  static constexpr int MinExponent = -16382;
  static constexpr int MaxExponent = 16383;
  static constexpr int SpecialExponent = 16384;

  constexpr EmulatedExtended() = default;

  // Integers and doubles convert exactly (integers up to 64 bits), so they may mix freely
  // with extended values in expressions, as they do with long double.
  template <std::integral T>
  constexpr EmulatedExtended(T value) {  // NOLINT: implicit on purpose
    if constexpr (std::is_signed_v<T>) {
      const bool negative = value < 0;
      // Sign-extended to 64 bits, then negated modulo 2^64: right for the most negative too.
      const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
      *this = FromMagnitude(negative, negative ? 0 - bits : bits);
    } else {
      *this = FromMagnitude(false, static_cast<std::uint64_t>(value));
    }
  }
  constexpr EmulatedExtended(double value);  // NOLINT: implicit on purpose, exact

  // Rounds to 64 significant bits. Constants are written as hex literals of their x87
  // values, which this converts exactly on every machine.
  constexpr explicit EmulatedExtended(long double value);

  static constexpr EmulatedExtended FromParts(bool negative, int exponent,
                                              std::uint64_t significand) {
    EmulatedExtended result;
    result.negative_ = negative;
    result.biasedExponent_ = exponent - MinExponent;
    result.significand_ = significand;
    return result;
  }
  // Rounds significand * 2^(exponent - 127) (plus a little more if sticky) to nearest even.
  static constexpr EmulatedExtended Round(bool negative, int exponent, ExtendedUInt128 significand,
                                          bool sticky);

  constexpr bool IsNegative() const { return negative_; }
  constexpr int Exponent() const { return biasedExponent_ + MinExponent; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr bool IsZero() const { return Exponent() != SpecialExponent && significand_ == 0; }
  constexpr bool IsNaN() const { return Exponent() == SpecialExponent && significand_ != 0; }
  constexpr bool IsFinite() const { return Exponent() != SpecialExponent; }

  // Round to nearest even; exact for long double where that has at least 64 bits.
  explicit operator double() const;
  explicit operator long double() const;
  // Truncation toward zero, as a cast of long double does; the value must fit.
  template <std::integral T>
  requires(!std::same_as<T, bool>) explicit operator T() const {
    return static_cast<T>(TruncatedMagnitudeSigned());
  }
  // As a truth value, non-zero is true, as for long double (not truncated first).
  explicit operator bool() const { return !IsZero(); }

  constexpr EmulatedExtended operator-() const {
    EmulatedExtended result = *this;
    result.negative_ = !negative_;
    return result;
  }
  constexpr EmulatedExtended operator+() const { return *this; }

  friend GAMMASTREU_EXTENDED_INLINE EmulatedExtended operator+(const EmulatedExtended& a,
                                                               const EmulatedExtended& b) {
    return Add(a, b);
  }
  friend GAMMASTREU_EXTENDED_INLINE EmulatedExtended operator-(const EmulatedExtended& a,
                                                               const EmulatedExtended& b) {
    return Add(a, -b);
  }
  friend GAMMASTREU_EXTENDED_INLINE EmulatedExtended operator*(const EmulatedExtended& a,
                                                               const EmulatedExtended& b) {
    return Multiply(a, b);
  }
  friend GAMMASTREU_EXTENDED_INLINE EmulatedExtended operator/(const EmulatedExtended& a,
                                                               const EmulatedExtended& b) {
    return Divide(a, b);
  }
  GAMMASTREU_EXTENDED_INLINE EmulatedExtended& operator+=(const EmulatedExtended& b) {
    return *this = Add(*this, b);
  }
  GAMMASTREU_EXTENDED_INLINE EmulatedExtended& operator-=(const EmulatedExtended& b) {
    return *this = Add(*this, -b);
  }
  GAMMASTREU_EXTENDED_INLINE EmulatedExtended& operator*=(const EmulatedExtended& b) {
    return *this = Multiply(*this, b);
  }
  GAMMASTREU_EXTENDED_INLINE EmulatedExtended& operator/=(const EmulatedExtended& b) {
    return *this = Divide(*this, b);
  }

  friend constexpr bool operator==(const EmulatedExtended& a, const EmulatedExtended& b) {
    return Compare(a, b) == std::partial_ordering::equivalent;
  }
  friend constexpr std::partial_ordering operator<=>(const EmulatedExtended& a,
                                                     const EmulatedExtended& b) {
    return Compare(a, b);
  }

  // Inline for normal operands and results, the common case, with the rest out of line.
  static EmulatedExtended Add(const EmulatedExtended& a, const EmulatedExtended& b);
  static EmulatedExtended Multiply(const EmulatedExtended& a, const EmulatedExtended& b);
  static EmulatedExtended Divide(const EmulatedExtended& a, const EmulatedExtended& b);

 private:
  [[gnu::noinline]] static EmulatedExtended AddInGeneral(const EmulatedExtended& a,
                                                         const EmulatedExtended& b);
  [[gnu::noinline]] static EmulatedExtended MultiplyInGeneral(const EmulatedExtended& a,
                                                              const EmulatedExtended& b);
  [[gnu::noinline]] static EmulatedExtended DivideInGeneral(const EmulatedExtended& a,
                                                            const EmulatedExtended& b);
  GAMMASTREU_EXTENDED_INLINE static bool IsNormal(const EmulatedExtended& x) {
    return (x.significand_ >> 63) != 0 && x.Exponent() != SpecialExponent;
  }
  // The normalized 128-bit significand high:low of a value at exponent, rounded to
  // high's 64 bits; falls back when the result leaves the normal range.
  GAMMASTREU_EXTENDED_INLINE static EmulatedExtended RoundNormal(bool negative, int exponent,
                                                                 std::uint64_t high,
                                                                 std::uint64_t low) {
    if ((low >> 63) != 0 && ((low << 1) != 0 || (high & 1) != 0)) {
      ++high;
      if (high == 0) {
        high = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    if (exponent > MaxExponent) return FromParts(negative, SpecialExponent, 0);
    return FromParts(negative, exponent, high);
  }

  static constexpr EmulatedExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return FromParts(negative, MinExponent, 0);
    const int shift = std::countl_zero(magnitude);
    return FromParts(negative, 63 - shift, magnitude << shift);
  }
  static constexpr std::partial_ordering Compare(const EmulatedExtended& a,
                                                 const EmulatedExtended& b);
  std::int64_t TruncatedMagnitudeSigned() const;

  std::uint64_t significand_ = 0;
  // The exponent less MinExponent: all-zero bits are +0, so that arrays of values start
  // zeroed (static ones cost no bytes in the WebAssembly module's data).
  std::int32_t biasedExponent_ = 0;
  bool negative_ = false;
};

constexpr EmulatedExtended EmulatedExtended::Round(bool negative, int exponent,
                                                   ExtendedUInt128 significand, bool sticky) {
  if (significand == 0) return FromParts(negative, MinExponent, 0);
  // Bring the leading bit to bit 127.
  const auto high = static_cast<std::uint64_t>(significand >> 64);
  const int leading = high != 0 ? std::countl_zero(high)
                                : 64 + std::countl_zero(static_cast<std::uint64_t>(significand));
  significand <<= leading;
  exponent -= leading;
  if (exponent < MinExponent) {
    // Subnormal: fewer significand bits remain.
    const int shift = MinExponent - exponent;
    if (shift >= 128) {
      sticky = true;
      significand = 0;
    } else {
      sticky = sticky || (significand << (128 - shift)) != 0;
      significand >>= shift;
    }
    exponent = MinExponent;
  }
  auto kept = static_cast<std::uint64_t>(significand >> 64);
  const auto dropped = static_cast<std::uint64_t>(significand);
  const bool guard = (dropped >> 63) != 0;
  const bool rest = (dropped << 1) != 0 || sticky;
  if (guard && (rest || (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) {  // carried out of the top: 1.000... one binade up
      kept = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  if (exponent > MaxExponent) return FromParts(negative, SpecialExponent, 0);
  return FromParts(negative, exponent, kept);
}

GAMMASTREU_EXTENDED_INLINE EmulatedExtended EmulatedExtended::Multiply(const EmulatedExtended& a,
                                                                       const EmulatedExtended& b) {
  if (IsNormal(a) && IsNormal(b)) {
    const ExtendedUInt128 product = MultiplyWords(a.significand_, b.significand_);
    auto high = static_cast<std::uint64_t>(product >> 64);
    auto low = static_cast<std::uint64_t>(product);
    int exponent = a.Exponent() + b.Exponent() + 1;
    if ((high >> 63) == 0) {
      high = (high << 1) | (low >> 63);
      low <<= 1;
      --exponent;
    }
    if (exponent >= MinExponent) {
      return RoundNormal(a.negative_ != b.negative_, exponent, high, low);
    }
  }
  return MultiplyInGeneral(a, b);
}

GAMMASTREU_EXTENDED_INLINE EmulatedExtended EmulatedExtended::Divide(const EmulatedExtended& a,
                                                                     const EmulatedExtended& b) {
  if (IsNormal(a) && IsNormal(b)) {
    const std::uint64_t n = a.significand_;
    const std::uint64_t d = b.significand_;
    const bool negative = a.negative_ != b.negative_;
    // The quotient of the significands lies in [1, 2) when n >= d and in (1/2, 1) otherwise.
    const int exponent = a.Exponent() - b.Exponent();
    if (exponent - 1 >= MinExponent) {
      std::uint64_t remainder = 0;
      if (n >= d) {
        // 1 and 64 bits after the point: the last one is the guard bit, the remainder the
        // sticky one.
        const std::uint64_t q = DivideWords(n - d, 0, d, remainder);
        return RoundNormal(negative, exponent, (std::uint64_t{1} << 63) | (q >> 1),
                           (q << 63) | (remainder != 0 ? 1 : 0));
      }
      const std::uint64_t q = DivideWords(n, 0, d, remainder);
      // The guard bit: whether twice the remainder reaches d, without the 65th bit.
      const std::uint64_t other = d - remainder;
      const bool guard = remainder >= other;
      const bool sticky = guard ? remainder != other : remainder != 0;
      return RoundNormal(negative, exponent - 1, q,
                         (guard ? std::uint64_t{1} << 63 : 0) | (sticky ? 1 : 0));
    }
  }
  return DivideInGeneral(a, b);
}

GAMMASTREU_EXTENDED_INLINE EmulatedExtended EmulatedExtended::Add(const EmulatedExtended& a,
                                                                  const EmulatedExtended& b) {
  if (IsNormal(a) && IsNormal(b)) {
    const bool aBigger = a.Exponent() > b.Exponent() ||
                         (a.Exponent() == b.Exponent() && a.significand_ >= b.significand_);
    const EmulatedExtended& big = aBigger ? a : b;
    const EmulatedExtended& small = aBigger ? b : a;
    const int shift = big.Exponent() - small.Exponent();
    // In two words, big:0 and the aligned small one: nothing is lost for shifts below 64,
    // so the sum is exact before rounding. (Plain 64-bit words: WebAssembly shifts 128-bit
    // integers by a library call.)
    if (shift < 64) {
      const std::uint64_t smallHigh = shift == 0 ? small.significand_ : small.significand_ >> shift;
      const std::uint64_t smallLow = shift == 0 ? 0 : small.significand_ << (64 - shift);
      if (big.negative_ == small.negative_) {
        const std::uint64_t high = big.significand_ + smallHigh;
        if (high >= big.significand_) {
          return RoundNormal(big.negative_, big.Exponent(), high, smallLow);
        }
        // Carried into a 129th bit: one place down, the dropped bit joins the sticky part.
        const std::uint64_t low = (smallLow >> 1) | (high << 63) | (smallLow & 1);
        return RoundNormal(big.negative_, big.Exponent() + 1,
                           (high >> 1) | (std::uint64_t{1} << 63), low);
      }
      std::uint64_t low = 0 - smallLow;
      std::uint64_t high = big.significand_ - smallHigh - (smallLow != 0 ? 1 : 0);
      if (high == 0 && low == 0) return FromParts(false, MinExponent, 0);
      int exponent = big.Exponent();
      if (high == 0) {
        high = low;
        low = 0;
        exponent -= 64;
      }
      const int leading = std::countl_zero(high);
      if (leading != 0) {
        high = (high << leading) | (low >> (64 - leading));
        low <<= leading;
        exponent -= leading;
      }
      if (exponent >= MinExponent) return RoundNormal(big.negative_, exponent, high, low);
    }
  }
  return AddInGeneral(a, b);
}

constexpr EmulatedExtended::EmulatedExtended(double value) {
  const auto bits = __builtin_bit_cast(std::uint64_t, value);
  const bool negative = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    *this = FromParts(negative, SpecialExponent, fraction == 0 ? 0 : std::uint64_t{1} << 62);
  } else if (field == 0) {
    // Subnormal double: fraction * 2^-1074, always normal in the extended format.
    if (fraction == 0) {
      *this = FromParts(negative, MinExponent, 0);
    } else {
      const int shift = std::countl_zero(fraction);
      *this = FromParts(negative, -1011 - shift, fraction << shift);
    }
  } else {
    *this = FromParts(negative, field - 1023, (fraction | (std::uint64_t{1} << 52)) << 11);
  }
}

constexpr EmulatedExtended::EmulatedExtended(long double value) {
  if (value != value) {
    *this = FromParts(false, SpecialExponent, std::uint64_t{1} << 62);
    return;
  }
  const bool negative = value < 0 || (value == 0 && 1 / value < 0);
  long double magnitude = negative ? -value : value;
  if (magnitude == 0) {
    *this = FromParts(negative, MinExponent, 0);
    return;
  }
  if (magnitude > std::numeric_limits<long double>::max()) {
    *this = FromParts(negative, SpecialExponent, 0);
    return;
  }
  // Scaling by powers of two is exact: bring the magnitude into [1, 2).
  int exponent = 0;
  while (magnitude >= 0x1p64L) magnitude *= 0x1p-64L, exponent += 64;
  while (magnitude >= 2) magnitude *= 0.5L, ++exponent;
  while (magnitude < 0x1p-64L) magnitude *= 0x1p64L, exponent -= 64;
  while (magnitude < 1) magnitude *= 2, --exponent;
  constexpr int bits = std::numeric_limits<long double>::digits;
  static_assert(bits <= 127, "long double wider than the rounding step");
  // All the long double's significand bits as an integer, rounded once to 64 bits.
  const auto whole = static_cast<ExtendedUInt128>(
      magnitude * static_cast<long double>(ExtendedUInt128{1} << (bits - 1)));
  *this = Round(negative, exponent + 127 - (bits - 1), whole, false);
}

constexpr std::partial_ordering EmulatedExtended::Compare(const EmulatedExtended& a,
                                                          const EmulatedExtended& b) {
  if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
  if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
  if (a.negative_ != b.negative_) {
    return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Magnitudes order as (exponent, significand); subnormals share the lowest exponent.
  std::partial_ordering magnitude = std::partial_ordering::equivalent;
  if (a.Exponent() != b.Exponent()) {
    magnitude =
        a.Exponent() < b.Exponent() ? std::partial_ordering::less : std::partial_ordering::greater;
  } else if (a.significand_ != b.significand_) {
    magnitude = a.significand_ < b.significand_ ? std::partial_ordering::less
                                                : std::partial_ordering::greater;
  }
  if (!a.negative_) return magnitude;
  if (magnitude == std::partial_ordering::less) return std::partial_ordering::greater;
  if (magnitude == std::partial_ordering::greater) return std::partial_ordering::less;
  return magnitude;
}

// The functions of the model on emulated values; the names are those of extended.h.
EmulatedExtended Sqrt(const EmulatedExtended& x);
EmulatedExtended Floor(const EmulatedExtended& x);
EmulatedExtended RoundToEven(const EmulatedExtended& x);  // ties to even, as nearbyint
EmulatedExtended Cos(const EmulatedExtended& x);          // |x| below 2^63
EmulatedExtended Sin(const EmulatedExtended& x);          // |x| below 2^63
EmulatedExtended ArcTan2(const EmulatedExtended& y, const EmulatedExtended& x);
EmulatedExtended Exp(const EmulatedExtended& x);
EmulatedExtended Power(const EmulatedExtended& x, const EmulatedExtended& y);

inline EmulatedExtended Abs(const EmulatedExtended& x) {
  return x.IsNegative() ? -x : x;
}
inline std::int64_t RoundToEvenInt64(const EmulatedExtended& x) {
  return static_cast<std::int64_t>(RoundToEven(x));
}
inline bool IsFinite(const EmulatedExtended& x) {
  return x.IsFinite();
}
inline bool SignBit(const EmulatedExtended& x) {
  return x.IsNegative();
}

// printf's "%.*Le": the exact decimal expansion with fractionDigits digits after the
// point, rounded to nearest with ties to even ("1.60217646200000000e-19"). Returns the
// length, or a negative number when the buffer is too small.
int FormatScientific(char* buffer, std::size_t size, int fractionDigits,
                     const EmulatedExtended& value);
