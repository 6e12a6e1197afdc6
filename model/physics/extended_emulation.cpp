// The x87 extended format in integer arithmetic. The basic operations keep the exact
// result's bits below the kept 64 as a guard bit and a sticky bit and round once, as the
// x87 unit does. The transcendental functions work in a wider floating format of our own
// (a 128-bit significand) with their own argument reduction and series, and round once
// at the end.
#include "model/physics/extended_emulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using u128 = ExtendedUInt128;

namespace {

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

EmulatedExtended NaN() {
  // Infinity and NaN share the special exponent and differ in the significand: Infinity stores 0,
  // while this stores bit 62 alone. A zero significand here would turn the NaN into an infinity.
  return EmulatedExtended::FromParts(false, EmulatedExtended::SpecialExponent, TopBit >> 1);
}

EmulatedExtended Infinity(bool negative) {
  return EmulatedExtended::FromParts(negative, EmulatedExtended::SpecialExponent, 0);
}

EmulatedExtended Zero(bool negative) {
  return EmulatedExtended::FromParts(negative, EmulatedExtended::MinExponent, 0);
}

bool IsInfinite(const EmulatedExtended& x) {
  return !x.IsFinite() && !x.IsNaN();
}

int LeadingZeros128(u128 v) {
  // A zero argument gives 64 + 64 = 128. Shifting a 128-bit word by that much is undefined, so
  // MakeWide deals with a zero significand before it uses this count.
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return std::countl_zero(high);
  return 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// A finite non-zero value with its significand's top bit set (subnormals shifted up):
// value = significand * 2^(exponent - 63).
struct Normalized {
  std::uint64_t significand;
  int exponent;
};

Normalized Normalize(const EmulatedExtended& x) {
  // A zero significand would give a shift of 64, which is undefined, so callers sort out zeros
  // first. The returned exponent may lie below MinExponent: the smallest subnormal, significand 1,
  // comes out as TopBit with the exponent MinExponent - 63.
  const int shift = std::countl_zero(x.Significand());
  return {x.Significand() << shift, x.Exponent() - shift};
}

// Whether |a| < |b|; magnitudes order as (exponent, significand).
bool MagnitudeLess(const EmulatedExtended& a, const EmulatedExtended& b) {
  // Comparing the exponent first is valid because a significand without its top bit belongs to a
  // zero or subnormal, which sits at MinExponent, so a larger exponent does mean a larger
  // magnitude.
  if (a.Exponent() != b.Exponent()) return a.Exponent() < b.Exponent();
  return a.Significand() < b.Significand();
}

// Floor of the square root of n, n below 2^128.
std::uint64_t IntegerSquareRoot(u128 n) {
  // The conversion to double may round an n close to 2^128 up to 2^128, whose root 2^64 does not
  // fit the integer cast. The next line therefore caps the estimate at 2^64 - 1.
  const double estimate = std::sqrt(static_cast<double>(n));
  u128 root = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
  // Only n = 0 gets here with a zero root. The 1 avoids a division by zero, and the Newton step
  // then gives (1 + 0) / 2 = 0, the right answer.
  if (root == 0) root = 1;
  // One Newton step doubles the estimate's 50-odd correct bits.
  root = (root + n / root) / 2;
  // The averaging may land on 2^64 or above, whose square would wrap around in 128 bits. With the
  // cap in place, both correcting loops compare squares that fit.
  if (root > ~std::uint64_t{0}) root = ~std::uint64_t{0};
  while (root * root > n) --root;
  while (root < ~std::uint64_t{0} && (root + 1) * (root + 1) <= n) ++root;
  return static_cast<std::uint64_t>(root);
}

}  // namespace

EmulatedExtended EmulatedExtended::AddInGeneral(const EmulatedExtended& a,
                                                const EmulatedExtended& b) {
  if (a.IsNaN() || b.IsNaN()) return NaN();
  if (!a.IsFinite() || !b.IsFinite()) {
    // One infinity decides the sum by itself. Two infinities of the same sign give that infinity,
    // and two of opposite sign have no defined sum, hence NaN.
    if (a.IsFinite()) return b;
    if (b.IsFinite()) return a;
    return a.IsNegative() == b.IsNegative() ? a : NaN();
  }
  // Two zeros add to -0 only when both are negative. This has to come before the next two tests,
  // which would return the other operand with its own sign: +0 + -0 would give -0.
  if (a.IsZero() && b.IsZero()) return Zero(a.IsNegative() && b.IsNegative());
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  const bool swap = MagnitudeLess(a, b);
  const EmulatedExtended& big = swap ? b : a;
  const EmulatedExtended& small = swap ? a : b;
  // 63 bits of room below the significands hold the guard bits of the aligned operand.
  const u128 bigBits = static_cast<u128>(big.Significand()) << 63;
  u128 smallBits = static_cast<u128>(small.Significand()) << 63;
  // The lowest 63 bits of smallBits are zero, so nothing is lost before a shift of 64. By then the
  // smaller operand is so far below the larger one that a subtraction cancels at most one leading
  // bit, and plenty of guard bits remain.
  const int shift = big.Exponent() - small.Exponent();
  bool sticky = false;
  // smallBits lies below 2^127, so from a shift of 127 on it leaves entirely and survives just as
  // the sticky bit. Equal exponents skip both branches: nothing is dropped, and the shift by 128 -
  // 0 would be undefined.
  if (shift >= 127) {
    sticky = smallBits != 0;
    smallBits = 0;
  } else if (shift > 0) {
    sticky = (smallBits << (128 - shift)) != 0;
    smallBits >>= shift;
  }
  if (big.IsNegative() == small.IsNegative()) {
    // Both operands are below 2^127, so their sum fits 128 bits without a carry to catch. Round
    // takes the weight of bit 127 as its exponent, while the larger operand's top bit sits at bit
    // 126, hence the + 1.
    return Round(big.IsNegative(), big.Exponent() + 1, bigBits + smallBits, sticky);
  }
  u128 difference = bigBits - smallBits;
  // The exact subtrahend was a little larger than its kept bits: one unit less, plus a
  // fraction of a unit, which the sticky bit stands for.
  if (sticky) difference -= 1;
  // An exact cancellation such as 3 - 3 gives +0 whichever operand was negative, the convention of
  // rounding to nearest.
  if (difference == 0 && !sticky) return Zero(false);
  return Round(big.IsNegative(), big.Exponent() + 1, difference, sticky);
}

EmulatedExtended EmulatedExtended::MultiplyInGeneral(const EmulatedExtended& a,
                                                     const EmulatedExtended& b) {
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsNaN() || b.IsNaN()) return NaN();
  if (!a.IsFinite() || !b.IsFinite()) {
    // Zero times infinity has no defined value. This test comes before the general zero case,
    // which would return 0 for it.
    if (a.IsZero() || b.IsZero()) return NaN();
    return Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return Zero(negative);
  // The 128-bit product is exact, so there is no sticky bit to pass. For 1 * 1 it is 2^63 * 2^63 =
  // 2^126, and with the exponent 0 + 0 + 1 for bit 127, bit 126 weighs 2^0 as it must.
  const u128 product = MultiplyWords(a.Significand(), b.Significand());
  return Round(negative, a.Exponent() + b.Exponent() + 1, product, false);
}

EmulatedExtended EmulatedExtended::DivideInGeneral(const EmulatedExtended& a,
                                                   const EmulatedExtended& b) {
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsNaN() || b.IsNaN()) return NaN();
  // The order of these tests settles the pairs: infinity / infinity and 0 / 0 are NaN, infinity
  // over a finite value is infinite, a finite value over infinity is zero, and a non-zero finite
  // value over zero is infinite.
  if (!a.IsFinite()) return b.IsFinite() ? Infinity(negative) : NaN();
  if (!b.IsFinite()) return Zero(negative);
  if (b.IsZero()) return a.IsZero() ? NaN() : Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  const Normalized n = Normalize(a);
  const Normalized d = Normalize(b);
  // The quotient's exponent is the difference of the two exponents, or one less when n's
  // significand is the smaller. The test uses the lower of the two, so subnormal results go to the
  // general path below, which ends in Round.
  if (n.exponent - d.exponent - 1 >= MinExponent) {
    // The common case in 64-bit words: 64 quotient bits, a guard bit and a sticky bit.
    std::uint64_t remainder = 0;
    if (n.significand >= d.significand) {
      // The quotient lies in [1, 2) and needs 65 bits: a leading 1, supplied by TopBit, and the 64
      // bits of q. Taking d off first keeps the dividend's high word below the divisor, so q fits
      // its word. For 3 / 2, n - d is 2^62 and q is 2^63, so the kept word is 2^63 + 2^62, which
      // is 1.5.
      const std::uint64_t q =
          DivideWords(n.significand - d.significand, 0, d.significand, remainder);
      // q's lowest bit does not fit beside the leading 1 and becomes the guard bit at the top of
      // this word. The word's lowest bit is the sticky bit, set when the division left a
      // remainder.
      const std::uint64_t low = (q << 63) | (remainder != 0 ? 1 : 0);
      return RoundNormal(negative, n.exponent - d.exponent, TopBit | (q >> 1), low);
    }
    // Here n / d lies between 1/2 and 1, so q has its top bit set already. For 1 / 3, q is
    // 0xAAAAAAAAAAAAAAAA and the remainder 2^63 against a divisor of 3 * 2^62. The rest is two
    // thirds of a unit, so both guard and sticky get set.
    const std::uint64_t q = DivideWords(n.significand, 0, d.significand, remainder);
    // Doubling the remainder could overflow 64 bits. Comparing it with d - remainder asks the same
    // question without the overflow.
    const std::uint64_t other = d.significand - remainder;  // remainder * 2 >= d?
    const bool guard = remainder >= other;
    const bool sticky = guard ? remainder != other : remainder != 0;
    const std::uint64_t low = (guard ? TopBit : 0) | (sticky ? 1 : 0);
    return RoundNormal(negative, n.exponent - d.exponent - 1, q, low);
  }
  // (n << 64) / d: 64 or 65 quotient bits, then one more for the guard; the remainder is
  // the sticky bit.
  std::uint64_t high = n.significand;
  u128 quotient = 0;
  // Both significands have their top bit set, so n is below 2d and a single subtraction brings the
  // dividend's high word under the divisor. The bit taken out is the 65th quotient bit.
  if (high >= d.significand) {
    quotient = u128{1} << 64;
    high -= d.significand;
  }
  std::uint64_t remainder = 0;
  quotient |= DivideWords(high, 0, d.significand, remainder);
  u128 twice = static_cast<u128>(remainder) << 1;
  quotient <<= 1;
  if (twice >= d.significand) {
    quotient |= 1;
    twice -= d.significand;
  }
  // The quotient is (n << 65) / d, which puts bit 65 at the weight of the exponent difference.
  // Since Round wants the weight of bit 127, that is 62 more. For 1 / 1 the quotient is 2^65, and
  // 62 - 127 + 65 = 0 gives the value 1.
  return Round(negative, n.exponent - d.exponent + 62, quotient, twice != 0);
}

EmulatedExtended::operator double() const {
  if (IsNaN()) return std::numeric_limits<double>::quiet_NaN();
  if (!IsFinite()) {
    return negative_ ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
  }
  if (IsZero()) return negative_ ? -0.0 : 0.0;
  // The upper limit of 1022 leaves room for a rounding carry: a value just below 2^1023 may round
  // up to it and still has a normal exponent field. Larger, smaller and subnormal values take the
  // general path below.
  if ((significand_ >> 63) != 0 && Exponent() >= -1022 && Exponent() < 1023) {
    // A normal double: 53 bits, the carry of the rounding may reach the exponent field.
    std::uint64_t kept = significand_ >> 11;
    const std::uint64_t dropped = significand_ & 0x7FF;
    if (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0)) ++kept;
    // kept still holds the leading 1 at bit 52, which adds one to the exponent field, so the bias
    // here is 1022 instead of 1023. For 1.0 this is (1022 << 52) + 2^52 = 1023 << 52. If rounding
    // carries kept to 2^53, the field grows by two and the fraction becomes zero, which is the
    // next power of two.
    const std::uint64_t bits = (static_cast<std::uint64_t>(negative_) << 63) +
                               (static_cast<std::uint64_t>(Exponent() + 1022) << 52) + kept;
    return __builtin_bit_cast(double, bits);
  }
  const Normalized n = Normalize(*this);
  // 53 bits for normal doubles, fewer below 2^-1022, where every bit weighs 2^-1074.
  int shift = 11;
  if (n.exponent < -1022) shift += -1022 - n.exponent;
  // A shift above 64 means a magnitude below 2^-1075, less than half the smallest double, so it
  // rounds to zero. At a shift of exactly 64, a significand of 2^63 is a tie and goes to 0, and a
  // larger one rounds up to 2^-1074.
  if (shift > 64) return negative_ ? -0.0 : 0.0;
  const u128 bits = n.significand;
  u128 kept = bits >> shift;
  const u128 dropped = bits & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
  // kept is at most 2^53, so its conversion is exact. It was already cut to the bits the target
  // can hold, so the scaling does not round a second time. A magnitude too large for a double
  // comes out of ldexp as infinity.
  const double magnitude =
      std::ldexp(static_cast<double>(static_cast<std::uint64_t>(kept)), n.exponent - 63 + shift);
  return negative_ ? -magnitude : magnitude;
}

EmulatedExtended::operator long double() const {
  if (IsNaN()) return std::numeric_limits<long double>::quiet_NaN();
  if (!IsFinite()) {
    return negative_ ? -std::numeric_limits<long double>::infinity()
                     : std::numeric_limits<long double>::infinity();
  }
  // Exact where long double has a 64-bit significand; with a narrower long double the conversion
  // of the significand rounds.
  const long double magnitude = std::ldexp(static_cast<long double>(significand_), Exponent() - 63);
  return negative_ ? -magnitude : magnitude;
}

std::int64_t EmulatedExtended::TruncatedMagnitudeSigned() const {
  // NaN, infinities and magnitudes below 1 give 0. This also keeps the right shift below within
  // 1..63. For 2.75 the exponent is 1 and the significand's top bits are 1011, and shifting by 62
  // leaves 2.
  if (!IsFinite() || Exponent() < 0) return 0;
  const std::uint64_t magnitude =
      Exponent() >= 63 ? significand_ : significand_ >> (63 - Exponent());
  // The negation is done in unsigned arithmetic, where it wraps. A magnitude of 2^63 thus becomes
  // the lowest signed value without a signed overflow.
  return negative_ ? static_cast<std::int64_t>(0 - magnitude)
                   : static_cast<std::int64_t>(magnitude);
}

EmulatedExtended Sqrt(const EmulatedExtended& x) {
  if (x.IsNaN()) return x;
  if (x.IsZero()) return x;  // the square root of -0 is -0
  // This test stands after the one for zero, so that -0 gets past it, and before the one for
  // infinity, so that negative infinity gives NaN.
  if (x.IsNegative()) return NaN();
  if (!x.IsFinite()) return x;
  const Normalized n = Normalize(x);
  // x = radicand * 2^(2 * half) with a radicand of 127 or 128 bits.
  const int shift = ((n.exponent - 63) & 1) == 0 ? 64 : 63;
  const u128 radicand = static_cast<u128>(n.significand) << shift;
  std::uint64_t root = IntegerSquareRoot(radicand);
  // (root + 1/2)^2 = root^2 + root + 1/4 is never an integer, so the root never lies
  // halfway: round up exactly when the remainder exceeds root.
  const u128 remainder = radicand - MultiplyWords(root, root);
  // The increment cannot overflow. A root of 2^64 - 1 arises only from the largest radicand, 2^128
  // - 2^64, and its remainder is then 2^64 - 1, equal to the root and not above it.
  if (remainder > root) ++root;
  const int half = (n.exponent - 63 - shift) / 2;
  return EmulatedExtended::FromParts(false, half + 63, root);
}

namespace {

// value = integer part (magnitude below 2^64) and whether anything was dropped.
struct IntegerSplit {
  std::uint64_t whole;
  std::uint64_t fraction;  // the dropped bits, at the top of the word
  bool exact;
};

// Only for finite x with exponent 0..62.
IntegerSplit SplitInteger(const EmulatedExtended& x) {
  // The exponent range keeps fractionBits within 1..63, so both shifts are defined. For 2.5 the
  // exponent is 1 and fractionBits 62: whole is 2, and fraction is TopBit, which stands for
  // exactly one half.
  const int fractionBits = 63 - x.Exponent();
  const std::uint64_t whole = x.Significand() >> fractionBits;
  const std::uint64_t fraction = x.Significand() << (64 - fractionBits);
  return {whole, fraction, fraction == 0};
}

EmulatedExtended Signed(bool negative, std::uint64_t magnitude) {
  const EmulatedExtended value(magnitude);
  return negative ? -value : value;
}

}  // namespace

EmulatedExtended Floor(const EmulatedExtended& x) {
  if (!x.IsFinite() || x.IsZero() || x.Exponent() >= 63) return x;
  // Below 1 in magnitude SplitInteger does not apply: its shift would reach 64 bits or more. A
  // negative value goes down to -1, a positive one to +0.
  if (x.Exponent() < 0) return x.IsNegative() ? EmulatedExtended(-1) : Zero(false);
  const IntegerSplit split = SplitInteger(x);
  // Cutting off the fraction moves towards zero, which is already the floor for positive values. A
  // negative one with a fraction needs one more: for -2.5 the whole is 2, and 2 + 1 gives -3.
  return Signed(x.IsNegative(), split.whole + (x.IsNegative() && !split.exact ? 1 : 0));
}

EmulatedExtended RoundToEven(const EmulatedExtended& x) {
  if (!x.IsFinite() || x.IsZero() || x.Exponent() >= 63) return x;
  if (x.Exponent() < -1) return Zero(x.IsNegative());
  if (x.Exponent() == -1) {  // 0.5 <= |x| < 1; exactly 0.5 goes to the even 0
    return Signed(x.IsNegative(), x.Significand() > TopBit ? 1 : 0);
  }
  const IntegerSplit split = SplitInteger(x);
  // fraction has its units at the top of the word, so TopBit is the halfway mark. On a tie the
  // whole moves only if it is odd: 2.5 stays at 2 and 3.5 goes to 4.
  const bool up = split.fraction > TopBit || (split.fraction == TopBit && (split.whole & 1) != 0);
  return Signed(x.IsNegative(), split.whole + (up ? 1 : 0));
}

// ---------------------------------------------------------------------------------------
// A wider floating format for the transcendental functions: value = significand *
// 2^(exponent - 127), significand normalized (top bit set) or zero. Its operations
// truncate, which costs a few units of the 128th bit; the functions need about 70.
namespace {

// There is no infinity or NaN in this format, so the public functions answer those cases before
// they build one. The exponent is a plain int, so intermediate results may lie far outside the
// extended range until Rounded brings them back.
struct Wide {
  bool negative = false;
  int exponent = 0;
  u128 significand = 0;
};

Wide MakeWide(bool negative, int exponent, u128 significand) {
  // Zero has no top bit to shift up, so it gets the fixed exponent 0. The operations recognise it
  // by its significand and do not read its exponent as a magnitude.
  if (significand == 0) return Wide{negative, 0, 0};
  const int shift = LeadingZeros128(significand);
  return Wide{negative, exponent - shift, significand << shift};
}

constexpr u128 Words(std::uint64_t high, std::uint64_t low) {
  return (static_cast<u128>(high) << 64) | low;
}

Wide WideOf(const EmulatedExtended& x) {
  if (x.IsZero()) return Wide{x.IsNegative(), 0, 0};
  return MakeWide(x.IsNegative(), x.Exponent(), static_cast<u128>(x.Significand()) << 64);
}

Wide WideOf(std::int64_t v) {
  return WideOf(EmulatedExtended(v));
}

EmulatedExtended Rounded(const Wide& w) {
  if (w.significand == 0) return Zero(w.negative);
  return EmulatedExtended::Round(w.negative, w.exponent, w.significand, false);
}

double ApproximateDouble(const Wide& w) {
  // The top 64 bits are enough here because the result just picks a table entry or is compared
  // with a limit. A value beyond double range turns into infinity or 0, which still falls on the
  // right side of those limits.
  const double magnitude = std::ldexp(
      static_cast<double>(static_cast<std::uint64_t>(w.significand >> 64)), w.exponent - 63);
  return w.negative ? -magnitude : magnitude;
}

Wide Negated(Wide w) {
  w.negative = !w.negative;
  return w;
}

Wide Scaled(Wide w, int powerOfTwo) {
  if (w.significand != 0) w.exponent += powerOfTwo;
  return w;
}

// The upper 128 bits of the 256-bit product.
u128 MultiplyHigh(u128 a, u128 b) {
  const auto a1 = static_cast<std::uint64_t>(a >> 64);
  const auto a0 = static_cast<std::uint64_t>(a);
  const auto b1 = static_cast<std::uint64_t>(b >> 64);
  const auto b0 = static_cast<std::uint64_t>(b);
  const u128 high = MultiplyWords(a1, b1);
  const u128 cross1 = MultiplyWords(a1, b0);
  const u128 cross2 = MultiplyWords(a0, b1);
  const u128 low = MultiplyWords(a0, b0);
  // This adds up the column of bits 64 to 127. Its three parts are each below 2^64, so the sum
  // fits easily, and its upper word is the carry into the result. Leaving it out would make the
  // high half too small by up to 2.
  const u128 middle =
      (low >> 64) + static_cast<std::uint64_t>(cross1) + static_cast<std::uint64_t>(cross2);
  return high + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
}

Wide Mul(const Wide& a, const Wide& b) {
  const bool negative = a.negative != b.negative;
  if (a.significand == 0 || b.significand == 0) return Wide{negative, 0, 0};
  // The product of two normalized significands has its top bit at bit 127 or 126 of the high half,
  // so MakeWide shifts by at most one. The + 1 is the weight of bit 127, as in the 64-bit
  // multiplication.
  return MakeWide(negative, a.exponent + b.exponent + 1,
                  MultiplyHigh(a.significand, b.significand));
}

Wide Sum(const Wide& a, const Wide& b) {
  if (a.significand == 0) return b;
  if (b.significand == 0) return a;
  const bool aBigger =
      a.exponent > b.exponent || (a.exponent == b.exponent && a.significand >= b.significand);
  const Wide& big = aBigger ? a : b;
  const Wide& small = aBigger ? b : a;
  const int shift = big.exponent - small.exponent;
  if (shift >= 128) return big;
  const u128 aligned = small.significand >> shift;
  if (big.negative == small.negative) {
    const u128 total = big.significand + aligned;
    // Unsigned addition wraps, so a total smaller than one of its terms means a lost carry. The
    // carry becomes the new top bit: for 1 + 1 both significands are 2^127, the total wraps to 0,
    // and the result is 2^127 with the exponent 1, which is 2.
    if (total < big.significand) {  // carried out of bit 127
      return Wide{big.negative, big.exponent + 1, (total >> 1) | (u128{1} << 127)};
    }
    return Wide{big.negative, big.exponent, total};
  }
  // Subtracting the smaller magnitude from the larger cannot wrap. Leading bits that cancel are
  // replaced by zeros at the low end, so the difference of two close values has fewer correct
  // bits.
  return MakeWide(big.negative, big.exponent, big.significand - aligned);
}

Wide Difference(const Wide& a, const Wide& b) {
  return Sum(a, Negated(b));
}

// a / divisor for a small divisor (below 2^32), with 192 quotient bits kept to 128.
Wide DivSmall(const Wide& a, std::uint64_t divisor) {
  if (a.significand == 0) return a;
  // Long division in two steps: the remainder is below 2^32, so shifting it up by 64 cannot
  // overflow, and low supplies bits for the gap that normalizing opens. For 1 / 3, high has two
  // leading zeros, so the top two bits of low move in and the exponent becomes -2.
  const u128 high = a.significand / divisor;
  const u128 remainder = a.significand % divisor;
  const u128 low = (remainder << 64) / divisor;
  const int shift = LeadingZeros128(high);
  const u128 significand = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
  return Wide{a.negative, a.exponent - shift, significand};
}

const Wide One = MakeWide(false, 0, u128{1} << 127);

// 1 / b by Newton's iteration y <- y (2 - b y) from a double's 53 bits.
Wide Reciprocal(const Wide& b) {
  const double leading =
      static_cast<double>(static_cast<std::uint64_t>(b.significand >> 64)) * 0x1p-63;  // [1, 2)
  Wide y = Scaled(WideOf(EmulatedExtended(1.0 / leading)), -b.exponent);
  // The sign has to be set before the iteration: b * y must be close to +1 for 2 - b y to be a
  // small correction. b must not be zero.
  y.negative = b.negative;
  const Wide two = Scaled(One, 1);
  // Each step doubles the correct bits, from about 53 to 106 and then past what 128 bits can hold,
  // so the third step brings the result down to the truncation error of Mul and Sum.
  for (int step = 0; step < 3; ++step) y = Mul(y, Difference(two, Mul(b, y)));
  return y;
}

Wide Quotient(const Wide& a, const Wide& b) {
  return Mul(a, Reciprocal(b));
}

bool Negligible(const Wide& term, const Wide& sum) {
  // A term 130 binary places below the sum lies past its last bit. A zero term ends the series
  // too, which covers an argument of 0.
  return term.significand == 0 || term.exponent < sum.exponent - 130;
}

const Wide PiOverTwo = MakeWide(false, 0, Words(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1));
// Computed from PiOverTwo, so it must stay below it: namespace-scope objects of one source file
// are initialised in the order of their definitions.
const Wide Pi = Scaled(PiOverTwo, 1);
const Wide Ln2 = MakeWide(false, -1, Words(0xB17217F7D1CF79AB, 0xC9E3B39803F2F6AF));

// 2/pi to 384 bits after the point, most significant word first.
constexpr std::array<std::uint64_t, 6> TwoOverPi = {0xA2F9836E4E441529, 0xFC2757D1F534DDC0,
                                                    0xDB6295993C439041, 0xFE5163ABDEBBC561,
                                                    0xB7246E3A424DD2E0, 0x06492EEA09D1921C};

// atan(j/8) for j = 0..8.
const std::array<Wide, 9> ArcTanOfEighths = {
    Wide{},
    MakeWide(false, -4, Words(0xFEADD4D5617B6E32, 0xC897989F3E888EF7)),
    MakeWide(false, -3, Words(0xFADBAFC96406EB15, 0x6DC79EF5F7A217E5)),
    MakeWide(false, -2, Words(0xB7B0CA0F26F78473, 0x8AA32122DCFE4483)),
    MakeWide(false, -2, Words(0xED63382B0DDA7B45, 0x6FE445ECBC3A8D03)),
    MakeWide(false, -1, Words(0x8F005D5EF7F59F9B, 0x5C835E1665C43747)),
    MakeWide(false, -1, Words(0xA4BC7D1934F70924, 0x19A87F2A457DAC9E)),
    MakeWide(false, -1, Words(0xB8053E2BC2319E73, 0xCB2DA55210A4443D)),
    MakeWide(false, -1, Words(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1)),
};

// sin r and cos r for |r| <= pi/4 by their Taylor series.
Wide SinSeries(const Wide& r) {
  const Wide square = Mul(r, r);
  Wide term = r;
  Wide sum = r;
  for (std::uint64_t n = 1; n < 40; ++n) {
    // Each term comes from the one before, so no factorial is formed: the divisors 6 and 20 make
    // 3! and then 5! = 120. At |r| <= pi/4 the loop ends through Negligible well before 40 terms.
    term = Negated(DivSmall(Mul(term, square), (2 * n) * (2 * n + 1)));
    sum = Sum(sum, term);
    if (Negligible(term, sum)) break;
  }
  return sum;
}

Wide CosSeries(const Wide& r) {
  const Wide square = Mul(r, r);
  Wide term = One;
  Wide sum = One;
  for (std::uint64_t n = 1; n < 40; ++n) {
    term = Negated(DivSmall(Mul(term, square), (2 * n - 1) * (2 * n)));
    sum = Sum(sum, term);
    if (Negligible(term, sum)) break;
  }
  return sum;
}

// 64 bits of a little-endian multi-word number starting at bit `position`; bits outside
// the number read 0.
std::uint64_t BitsAt(const std::uint64_t* words, int count, int position) {
  const int word = position / 64;
  const int offset = position % 64;
  const auto at = [&](int i) { return i >= 0 && i < count ? words[i] : std::uint64_t{0}; };
  // An offset of 0 would make the other formula shift a 64-bit word by 64, which is undefined.
  // Otherwise the result joins two words: position 70 takes word 1 from bit 6 up and the low 6
  // bits of word 2.
  if (offset == 0) return at(word);
  return (at(word) >> offset) | (at(word + 1) << (64 - offset));
}

// |x| = (4 k + quadrant) * pi/2 + reduced, |reduced| <= pi/4. For 0.5 <= |x| < 2^63:
// |x| * 2/pi is formed exactly enough (64 x 384 bits) that its fraction keeps over 250
// bits however close |x| comes to a multiple of pi/2.
struct Reduction {
  int quadrant;
  Wide reduced;
};

Reduction ReduceQuarterTurns(const EmulatedExtended& x) {
  std::array<std::uint64_t, 7> product{};
  const std::uint64_t significand = x.Significand();
  // The table has its most significant word first and product its least significant first, so j
  // runs down as index runs up. The sum in partial cannot overflow 128 bits, and product[index +
  // 1] is still 0 when the upper half is added to it, so no further carry arises.
  for (int j = 5; j >= 0; --j) {
    const int index = 5 - j;
    const u128 partial = MultiplyWords(significand, TwoOverPi[j]) + product[index];
    product[index] = static_cast<std::uint64_t>(partial);
    product[index + 1] += static_cast<std::uint64_t>(partial >> 64);
  }
  // product * 2^(exponent - 63 - 384) = |x| * 2/pi: the units bit is bit 447 - exponent.
  const int units = 447 - x.Exponent();
  const int count = static_cast<int>(product.size());
  // Whole turns are multiples of four quarter turns and vanish with the mask. For x = 2, x * 2/pi
  // is 1.273: the quadrant is 1 and the fraction 0.273, which is 2 - pi/2 = 0.429 in radians.
  int quadrant = static_cast<int>(BitsAt(product.data(), count, units) & 3);
  std::array<std::uint64_t, 4> fraction{};  // 256 bits after the point, little-endian
  for (int i = 0; i < 4; ++i) fraction[i] = BitsAt(product.data(), count, units - 256 + 64 * i);
  bool negative = false;
  if ((fraction[3] >> 63) != 0) {
    // Fraction of a half or more: the nearer multiple is the next one.
    quadrant = (quadrant + 1) & 3;
    negative = true;
    std::uint64_t carry = 1;
    for (auto& word : fraction) {
      word = ~word + carry;
      carry = (carry != 0 && word == 0) ? 1 : 0;
    }
  }
  int top = 3;
  while (top > 0 && fraction[top] == 0) --top;
  if (fraction[top] == 0) return {quadrant, Wide{}};
  // The leading 128 bits from the top non-zero word down.
  const int shift = std::countl_zero(fraction[top]);
  // Bit 255 of the fraction weighs 2^-1, so the exponent of the leading bit is its index less 256.
  // Taking 128 bits from there down keeps full precision even when x is close to a multiple of
  // pi/2 and the upper bits are zero.
  const int leadingBit = 64 * top + 63 - shift;  // bit index in the 256-bit fraction
  const std::uint64_t* words = fraction.data();
  const u128 leading = Words(BitsAt(words, 4, leadingBit - 63), BitsAt(words, 4, leadingBit - 127));
  const Wide turns = Wide{negative, leadingBit - 256, leading};
  return {quadrant, Mul(turns, PiOverTwo)};
}

Reduction Reduce(const EmulatedExtended& x) {
  // Below 0.5 the argument is already inside pi/4, and zero comes this way as well. Both paths
  // reduce the magnitude alone, so the caller has to apply the sign of x.
  if (x.Exponent() < -1) return {0, WideOf(Abs(x))};
  return ReduceQuarterTurns(x);
}

// 2^(j/64) for j = 0..63, significands with the exponent 0.
const std::array<u128, 64> PowersOfTwoSixtyFourths = {
    Words(0x8000000000000000, 0x0000000000000000),  // 2^(0/64)
    Words(0x8164D1F3BC030773, 0x7BE56527BD14DEF4),  // 2^(1/64)
    Words(0x82CD8698AC2BA1D7, 0x3E2A475B46520BFF),  // 2^(2/64)
    Words(0x843A28C3ACDE4046, 0x1AF92ECA13FD1582),  // 2^(3/64)
    Words(0x85AAC367CC487B14, 0xC5C95B8C2154C1B2),  // 2^(4/64)
    Words(0x871F61969E8D1010, 0x3A1727C57B52A956),  // 2^(5/64)
    Words(0x88980E8092DA8527, 0x5DF8D76C98C67562),  // 2^(6/64)
    Words(0x8A14D575496EFD9A, 0x080CA1D92C3680C2),  // 2^(7/64)
    Words(0x8B95C1E3EA8BD6E6, 0xFBE4628758A53C90),  // 2^(8/64)
    Words(0x8D1ADF5B7E5BA9E5, 0xB4C7B4968E41AD36),  // 2^(9/64)
    Words(0x8EA4398B45CD53C0, 0x2DC0144C8783D4C5),  // 2^(10/64)
    Words(0x9031DC431466B1DC, 0x775814A8494E87E2),  // 2^(11/64)
    Words(0x91C3D373AB11C336, 0x0FD6D8E0AE5AC9D8),  // 2^(12/64)
    Words(0x935A2B2F13E6E92B, 0xD339940E9D924EE7),  // 2^(13/64)
    Words(0x94F4EFA8FEF70961, 0x2E8AFAD12551DE54),  // 2^(14/64)
    Words(0x96942D3720185A00, 0x48EA9B683A9C22C4),  // 2^(15/64)
    Words(0x9837F0518DB8A96F, 0x46AD23182E42F6F6),  // 2^(16/64)
    Words(0x99E0459320B7FA64, 0xE43086CB34B5FCAE),  // 2^(17/64)
    Words(0x9B8D39B9D54E5538, 0xA2A817A2A3CC3F1F),  // 2^(18/64)
    Words(0x9D3ED9A72CFFB750, 0xDE494CF050E99B0B),  // 2^(19/64)
    Words(0x9EF5326091A111AD, 0xA0911F09EBB9FDD1),  // 2^(20/64)
    Words(0xA0B0510FB9714FC2, 0x192DC79EDB0FD9A9),  // 2^(21/64)
    Words(0xA27043030C496818, 0x9B7A04EF80CFDEA7),  // 2^(22/64)
    Words(0xA43515AE09E6809E, 0x0D1DB4831781E1EE),  // 2^(23/64)
    Words(0xA5FED6A9B15138EA, 0x1CBD7F621710701B),  // 2^(24/64)
    Words(0xA7CD93B4E9653569, 0x9EC5B4D5039F72AF),  // 2^(25/64)
    Words(0xA9A15AB4EA7C0EF8, 0x541E24EC3531FA73),  // 2^(26/64)
    Words(0xAB7A39B5A93ED337, 0x658023B2759E0079),  // 2^(27/64)
    Words(0xAD583EEA42A14AC6, 0x4980A8C8F59A2EC4),  // 2^(28/64)
    Words(0xAF3B78AD690A4374, 0xDF26101CCBB35032),  // 2^(29/64)
    Words(0xB123F581D2AC258F, 0x87D037E96D215D8E),  // 2^(30/64)
    Words(0xB311C412A9112489, 0x3ECF14DC798A519B),  // 2^(31/64)
    Words(0xB504F333F9DE6484, 0x597D89B3754ABE9F),  // 2^(32/64)
    Words(0xB6FD91E328D17791, 0x07165F0DDD541A59),  // 2^(33/64)
    Words(0xB8FBAF4762FB9EE9, 0x1B879778566B65A1),  // 2^(34/64)
    Words(0xBAFF5AB2133E45FB, 0x74D519D24593838C),  // 2^(35/64)
    Words(0xBD08A39F580C36BE, 0xA8811FB66D0FAF7A),  // 2^(36/64)
    Words(0xBF1799B67A731082, 0xE815D0ABCBF0B850),  // 2^(37/64)
    Words(0xC12C4CCA66709456, 0x7C457D59A50087B5),  // 2^(38/64)
    Words(0xC346CCDA24976407, 0x20EC856128B83A42),  // 2^(39/64)
    Words(0xC5672A115506DADD, 0x3E2AD0C964DD9F37),  // 2^(40/64)
    Words(0xC78D74C8ABB9B15C, 0xC13A2E3976C0277E),  // 2^(41/64)
    Words(0xC9B9BD866E2F27A2, 0x80E1F92A0511697E),  // 2^(42/64)
    Words(0xCBEC14FEF2727C5C, 0xF4907C8F45EBF6DC),  // 2^(43/64)
    Words(0xCE248C151F8480E3, 0xE235838F95F2C6ED),  // 2^(44/64)
    Words(0xD06333DAEF2B2594, 0xD6D45C6559A4D502),  // 2^(45/64)
    Words(0xD2A81D91F12AE45A, 0x12248E57C3DE4028),  // 2^(46/64)
    Words(0xD4F35AABCFEDFA1F, 0x5921DEFFA6262C5A),  // 2^(47/64)
    Words(0xD744FCCAD69D6AF4, 0x39A68BB9902D3FDE),  // 2^(48/64)
    Words(0xD99D15C278AFD7B5, 0xFE873DECA3E12BAB),  // 2^(49/64)
    Words(0xDBFBB797DAF23755, 0x3D840D5A9E29AA64),  // 2^(50/64)
    Words(0xDE60F4825E0E9123, 0xDD07A2D9E8466859),  // 2^(51/64)
    Words(0xE0CCDEEC2A94E111, 0x065895048DD333CA),  // 2^(52/64)
    Words(0xE33F8972BE8A5A51, 0x09BFE90795980EEC),  // 2^(53/64)
    Words(0xE5B906E77C8348A8, 0x1E5E8F4A4EDBB0EC),  // 2^(54/64)
    Words(0xE8396A503C4BDC68, 0x791790D0AC70C7DD),  // 2^(55/64)
    Words(0xEAC0C6E7DD24392E, 0xD02D75B3706E54FA),  // 2^(56/64)
    Words(0xED4F301ED9942B84, 0x600D2DB6A64BFB12),  // 2^(57/64)
    Words(0xEFE4B99BDCDAF5CB, 0x46561CF6948DB912),  // 2^(58/64)
    Words(0xF281773C59FFB139, 0xE8980A9CC8F47A4B),  // 2^(59/64)
    Words(0xF5257D152486CC2C, 0x7B9D0C7AED980FC3),  // 2^(60/64)
    Words(0xF7D0DF730AD13BB8, 0xFE90D496D60FB6EA),  // 2^(61/64)
    Words(0xFA83B2DB722A033A, 0x7C25BB14315D7FCC),  // 2^(62/64)
    Words(0xFD3E0C0CF486C174, 0x853F3A5931E0EE03),  // 2^(63/64)
};

// 1/n! for n = 0..ExpTerms, the coefficients of e^r.
constexpr int ExpTerms = 13;
const std::array<Wide, ExpTerms + 1>& ReciprocalFactorials() {
  // A function-local static is built once, on the first call, even with several threads calling.
  // Entry n is entry n - 1 divided by n, so t[3] is 1/6.
  static const std::array<Wide, ExpTerms + 1> table = [] {
    std::array<Wide, ExpTerms + 1> t{};
    t[0] = One;
    for (int n = 1; n <= ExpTerms; ++n) t[n] = DivSmall(t[n - 1], static_cast<std::uint64_t>(n));
    return t;
  }();
  return table;
}

// e^w: w = (64 k + j) ln2/64 + r with |r| <= ln2/128, e^w = 2^k 2^(j/64) e^r, and e^r by
// its Taylor polynomial to 13 terms (|r|^14/14! is below 2^-130).
Wide ExpWide(const Wide& w) {
  // For w = 1 this is 92.33, so n is 92, k is 1, j is 28 and r about 0.0036. The result is then 2
  // * 2^(28/64) * e^0.0036 = 2.71828. ExpRounded has limited w beforehand, so the cast to an
  // integer is in range.
  const double steps = std::nearbyint(ApproximateDouble(w) * (64 / 0.6931471805599453));
  const auto n = static_cast<std::int64_t>(steps);
  // Integer division truncates towards zero, but j must index the table with 0..63, so negative n
  // needs a floor. For n = -1, k is -(64 / 64) = -1 and j is 63; for n = -64, k is -1 and j is 0.
  const std::int64_t k = n >= 0 ? n / 64 : -((-n + 63) / 64);
  const int j = static_cast<int>(n - 64 * k);
  // The leading bits cancel here, which is why the wide format is needed. Near the upper limit w
  // has the exponent 13, so its last bit still weighs 2^-114, far below what the final rounding to
  // 64 bits can see.
  const Wide r = Difference(w, Mul(Scaled(Ln2, -6), WideOf(n)));
  const std::array<Wide, ExpTerms + 1>& coefficients = ReciprocalFactorials();
  Wide sum = coefficients[ExpTerms];
  // Horner's scheme, from the highest coefficient down to 1.
  for (int i = ExpTerms - 1; i >= 0; --i) sum = Sum(Mul(sum, r), coefficients[i]);
  const Wide power = MakeWide(false, 0, PowersOfTwoSixtyFourths[j]);
  return Scaled(Mul(power, sum), static_cast<int>(k));
}

// ln x for finite x > 0: x = m 2^e with m in [1/sqrt 2, sqrt 2), ln m = 2 atanh s with
// s = (m - 1) / (m + 1).
Wide LogWide(const EmulatedExtended& x) {
  const Normalized n = Normalize(x);
  int exponent = n.exponent;
  Wide m = MakeWide(false, 0, static_cast<u128>(n.significand) << 64);
  // Without this step an x just below 1 would be computed as -ln 2 plus almost ln 2 and lose its
  // leading bits. For 0.99, m starts as 1.98 with the exponent -1; halving gives 0.99 and 0, so
  // the ln 2 part vanishes. It also keeps |s| below 0.172, so the series converges quickly.
  if (n.significand > 0xB504F333F9DE6484) {  // sqrt 2 * 2^63
    m = Scaled(m, -1);
    ++exponent;
  }
  const Wide s = Quotient(Difference(m, One), Sum(m, One));
  const Wide square = Mul(s, s);
  Wide power = s;
  Wide sum = s;
  for (std::uint64_t k = 1; k < 60; ++k) {
    power = Mul(power, square);
    // The divisors 3, 5, 7 belong to single terms and do not accumulate as factorials do, so the
    // undivided power is carried from step to step separately.
    const Wide term = DivSmall(power, 2 * k + 1);
    sum = Sum(sum, term);
    if (Negligible(term, sum)) break;
  }
  return Sum(Mul(Ln2, WideOf(static_cast<std::int64_t>(exponent))), Scaled(sum, 1));
}

// atan t for 0 <= t <= 1: atan t = atan c + atan((t - c) / (1 + t c)) with c = j/8 the
// nearest eighth, then the series of the small rest.
Wide ArcTanWide(const Wide& t) {
  // For t = 0.6 the nearest eighth is j = 5, c = 0.625, and u = -0.025 / 1.375 = -0.0182. The rest
  // stays within 1/16 in magnitude and may be negative, which the odd series handles. The clamps
  // keep j inside the table.
  int j = static_cast<int>(std::nearbyint(ApproximateDouble(t) * 8));
  if (j < 0) j = 0;
  if (j > 8) j = 8;
  Wide u = t;
  if (j != 0) {
    const Wide c = Scaled(WideOf(j), -3);
    u = Quotient(Difference(t, c), Sum(One, Mul(t, c)));
  }
  const Wide square = Mul(u, u);
  Wide power = u;
  Wide sum = u;
  for (std::uint64_t k = 1; k < 60; ++k) {
    power = Negated(Mul(power, square));
    const Wide term = DivSmall(power, 2 * k + 1);
    sum = Sum(sum, term);
    if (Negligible(term, sum)) break;
  }
  return Sum(ArcTanOfEighths[j], sum);
}

bool IsInteger(const EmulatedExtended& x) {
  // Floor returns an infinity unchanged, so an infinite exponent counts as an integer, and Power
  // goes on with the magnitude of a negative base.
  return Floor(x) == x;
}

bool IsOddInteger(const EmulatedExtended& x) {
  // Above exponent 63 the units bit lies below the significand's last bit, so such an integer is
  // even. At 63 the units bit is bit 0 and is read directly, since SplitInteger stops at exponent
  // 62.
  if (!IsInteger(x) || x.IsZero() || x.Exponent() < 0 || x.Exponent() > 63) return false;
  if (x.Exponent() == 63) return (x.Significand() & 1) != 0;
  return (SplitInteger(x).whole & 1) != 0;
}

// Beyond these, e^w is infinite or zero in the extended format.
constexpr double ExpOverflow = 11357.3;
constexpr double ExpUnderflow = -11400.0;

EmulatedExtended ExpRounded(const Wide& w) {
  const double approximate = ApproximateDouble(w);
  if (approximate > ExpOverflow) return Infinity(false);
  if (approximate < ExpUnderflow) return Zero(false);
  return Rounded(ExpWide(w));
}

}  // namespace

EmulatedExtended Sin(const EmulatedExtended& x) {
  if (!x.IsFinite()) return NaN();
  const Reduction reduction = Reduce(x);
  // The sine of r + q pi/2 is sin r, cos r, -sin r, -cos r for q = 0..3. Because Reduce drops the
  // sign, a negative x negates once more. For x = -3, q is 2 and r is -0.1416, so -0.1411 is
  // negated twice and stays.
  Wide result =
      (reduction.quadrant & 1) == 0 ? SinSeries(reduction.reduced) : CosSeries(reduction.reduced);
  if (reduction.quadrant >= 2) result = Negated(result);
  if (x.IsNegative()) result = Negated(result);
  if (result.significand == 0) return x.IsZero() ? x : Zero(false);
  return Rounded(result);
}

// Cosine is even, so the sign that Reduce drops need not be restored.
EmulatedExtended Cos(const EmulatedExtended& x) {
  if (!x.IsFinite()) return NaN();
  const Reduction reduction = Reduce(x);
  // cos(r + q pi/2) is cos r, -sin r, -cos r, sin r for q = 0..3.
  Wide result =
      (reduction.quadrant & 1) == 0 ? CosSeries(reduction.reduced) : SinSeries(reduction.reduced);
  if (reduction.quadrant == 1 || reduction.quadrant == 2) result = Negated(result);
  if (result.significand == 0) return Zero(false);
  return Rounded(result);
}

EmulatedExtended ArcTan2(const EmulatedExtended& y, const EmulatedExtended& x) {
  if (x.IsNaN() || y.IsNaN()) return NaN();
  const bool negative = y.IsNegative();
  const auto signedResult = [negative](const Wide& w) {
    return Rounded(negative ? Negated(w) : w);
  };
  const bool xLeft = x.IsNegative();  // x < 0 or x = -0
  // Zero y is settled before zero x, so two zeros give 0 or pi by the sign of x. Returning y
  // itself keeps a negative zero.
  if (y.IsZero()) return xLeft ? signedResult(Pi) : y;
  if (x.IsZero()) return signedResult(PiOverTwo);
  if (IsInfinite(y)) {
    if (IsInfinite(x)) {
      const Wide quarter = Scaled(PiOverTwo, -1);
      return signedResult(xLeft ? Difference(Pi, quarter) : quarter);
    }
    return signedResult(PiOverTwo);
  }
  if (IsInfinite(x)) return xLeft ? signedResult(Pi) : Zero(negative);
  const Wide ay = WideOf(Abs(y));
  const Wide ax = WideOf(Abs(x));
  Wide angle;
  // ArcTanWide takes arguments from 0 to 1, so the smaller magnitude is divided by the larger, and
  // the steeper half uses atan t = pi/2 - atan(1/t). The quadrant follows afterwards: for y = 1, x
  // = -2 the angle 0.4636 becomes pi - 0.4636 = 2.678.
  if (!MagnitudeLess(Abs(x), Abs(y))) {
    angle = ArcTanWide(Quotient(ay, ax));
  } else {
    angle = Difference(PiOverTwo, ArcTanWide(Quotient(ax, ay)));
  }
  if (xLeft) angle = Difference(Pi, angle);
  return signedResult(angle);
}

EmulatedExtended Exp(const EmulatedExtended& x) {
  if (x.IsNaN()) return x;
  if (!x.IsFinite()) return x.IsNegative() ? Zero(false) : x;
  return ExpRounded(WideOf(x));
}

EmulatedExtended Power(const EmulatedExtended& x, const EmulatedExtended& y) {
  // These two tests stand before the NaN test on purpose: anything to the power 0 is 1 and 1 to
  // any power is 1, even when the other operand is NaN.
  if (y.IsZero()) return EmulatedExtended(1);
  if (x == EmulatedExtended(1)) return x;
  if (x.IsNaN() || y.IsNaN()) return NaN();
  if (x.IsNegative() && !x.IsZero()) {
    if (!IsInteger(y)) return NaN();
    // The base is now positive, so the recursion goes one level deep. For (-8)^3 the magnitude is
    // 512, and the odd exponent makes it -512. Negative zero was left out above because it has its
    // own rule below.
    const EmulatedExtended magnitude = Power(-x, y);
    return IsOddInteger(y) ? -magnitude : magnitude;
  }
  if (x.IsZero()) {
    const bool negative = x.IsNegative() && IsOddInteger(y);
    return y.IsNegative() ? Infinity(negative) : Zero(negative);
  }
  if (!x.IsFinite()) return y.IsNegative() ? Zero(false) : x;
  if (!y.IsFinite()) {
    const bool above = x > EmulatedExtended(1);
    // A base above 1 grows with +infinity and one below 1 grows with -infinity, so the result is
    // infinite exactly when the two conditions differ: 0.5 to the power -infinity is infinite.
    return above != y.IsNegative() ? Infinity(false) : Zero(false);
  }
  // An absolute error in y ln x becomes a relative error of the result, and the product can exceed
  // 11000. The spare bits of Wide absorb that factor; a logarithm rounded to 64 bits would cost
  // about 13 of the result's bits.
  return ExpRounded(Mul(WideOf(y), LogWide(x)));
}

// ---------------------------------------------------------------------------------------
// Decimal expansion: the value is an integer times a power of ten, taken exactly.
namespace {

// Little-endian base-2^32 natural number.
using Natural = std::vector<std::uint32_t>;

void MultiplySmall(Natural& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : n) {
    const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) n.push_back(static_cast<std::uint32_t>(carry));
}

void ShiftLeft(Natural& n, int bits) {
  const int words = bits / 32;
  const int rest = bits % 32;
  // Whole words are handled by the insertion below. Without a rest the loop has to be skipped,
  // since limb >> 32 would be undefined.
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (auto& limb : n) {
      const std::uint32_t next = limb >> (32 - rest);
      limb = (limb << rest) | carry;
      carry = next;
    }
    if (carry != 0) n.push_back(carry);
  }
  n.insert(n.begin(), static_cast<std::size_t>(words), 0);
}

// Divides in place and returns the remainder.
std::uint32_t DivideSmall(Natural& n, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  // The division runs from the top limb down. The remainder stays below the divisor, so each
  // quotient fits 32 bits. Leading zero limbs are removed afterwards, so a value of zero ends up
  // as an empty vector, the condition that stops DecimalDigits.
  for (std::size_t i = n.size(); i-- > 0;) {
    const std::uint64_t current = (remainder << 32) | n[i];
    n[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  while (!n.empty() && n.back() == 0) n.pop_back();
  return static_cast<std::uint32_t>(remainder);
}

std::string DecimalDigits(Natural n) {
  std::string reversed;
  while (!n.empty()) {
    // One pass takes off nine decimal digits, as 10^9 fits a 32-bit divisor. The inner loop writes
    // nine digits even for a small chunk, because zeros inside the number count; those of the top
    // chunk are stripped after the loop.
    std::uint32_t chunk = DivideSmall(n, 1000000000);
    for (int i = 0; i < 9; ++i) {
      reversed.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
  }
  while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
  return std::string(reversed.rbegin(), reversed.rend());
}

// 5^k for k = 0..13, the largest power that fits 32 bits.
std::uint32_t PowerOfFive(int k) {
  std::uint32_t result = 1;
  for (int i = 0; i < k; ++i) result *= 5;
  return result;
}

int Emit(char* buffer, std::size_t size, const std::string& text) {
  // The terminating zero needs a byte too. If the text does not fit, the buffer is left untouched
  // and the caller gets -1 in place of a length.
  if (text.size() + 1 > size) return -1;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

}  // namespace

int FormatScientific(char* buffer, std::size_t size, int fractionDigits,
                     const EmulatedExtended& value) {
  const char* sign = value.IsNegative() ? "-" : "";
  if (value.IsNaN()) return Emit(buffer, size, std::string(sign).append("nan"));
  if (!value.IsFinite()) return Emit(buffer, size, std::string(sign).append("inf"));
  // Counts the digit before the point as well, so fractionDigits must not be negative.
  const std::size_t wanted = static_cast<std::size_t>(fractionDigits) + 1;
  std::string digits;
  int exponent = 0;
  if (value.IsZero()) {
    digits.assign(wanted, '0');
  } else {
    // value = significand * 2^power = significand * 5^-power * 10^power for power < 0.
    const int power = value.Exponent() - 63;
    Natural n = {static_cast<std::uint32_t>(value.Significand()),
                 static_cast<std::uint32_t>(value.Significand() >> 32)};
    int decimalPower = 0;
    if (power >= 0) {
      ShiftLeft(n, power);
    } else {
      // Dividing by 2^k equals multiplying by 5^k and dividing by 10^k, so the digits stay exact.
      // For 0.75 the power is -64: the integer is 0.75 * 10^64, with 64 digits starting 75, and
      // the exponent is 63 - 64 = -1, giving 7.5e-01.
      for (int k = -power; k > 0; k -= 13) MultiplySmall(n, PowerOfFive(std::min(k, 13)));
      decimalPower = power;
    }
    const std::string all = DecimalDigits(n);
    exponent = static_cast<int>(all.size()) - 1 + decimalPower;
    digits = all.substr(0, std::min(wanted, all.size()));
    digits.resize(wanted, '0');
    if (all.size() > wanted) {
      const char first = all[wanted];
      const bool beyond = all.find_first_not_of('0', wanted + 1) != std::string::npos;
      const bool odd = ((digits.back() - '0') & 1) != 0;
      // Since the digits are exact, a 5 followed only by zeros is a true tie and goes to the even
      // digit: without fraction digits 2.5 prints as 2e+00 and 3.5 as 4e+00.
      if (first > '5' || (first == '5' && (beyond || odd))) {
        std::size_t i = wanted;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // The kept digits were nines throughout and are now zeros. A 1 goes in front, the surplus
        // last zero is dropped and the exponent rises: 9.5 without fraction digits becomes 1e+01.
        if (i == 0) {
          digits.insert(digits.begin(), '1');
          digits.pop_back();
          ++exponent;
        } else {
          ++digits[i - 1];
        }
      }
    }
  }
  // Appended piece by piece: GCC 12 warns falsely on chains of string operator+.
  std::string text;
  text.append(sign);
  text.push_back(digits[0]);
  if (fractionDigits > 0) {
    text.push_back('.');
    // This overload copies from position 1 to the end, that is the digits after the first.
    text.append(digits, 1);
  }
  text.append(exponent < 0 ? "e-" : "e+");
  const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
  // The exponent has at least two digits, as printf's %e writes it.
  if (magnitude.size() < 2) text.push_back('0');
  text.append(magnitude);
  return Emit(buffer, size, text);
}
