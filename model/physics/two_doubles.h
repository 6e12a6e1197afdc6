// Numbers as the unevaluated sum of two doubles, about 106 significant bits, from plain
// double operations (no fused multiply-add, which the build turns off): enough to tell
// where an extended result lies between two doubles without computing it.
#pragma once

struct TwoDoubles {
  double high = 0;
  double low = 0;  // |low| at most half a unit in the last place of high
};

// a + b exactly, for |a| >= |b| or a == 0.
inline TwoDoubles QuickTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a + b exactly.
inline TwoDoubles TwoSum(double a, double b) {
  const double sum = a + b;
  const double b1 = sum - a;
  return {sum, (a - (sum - b1)) + (b - b1)};
}

// a * b exactly, by splitting both into halves of 26 bits.
inline TwoDoubles TwoProduct(double a, double b) {
  const auto split = [](double x, double& high, double& low) {
    const double c = 134217729.0 * x;  // 2^27 + 1
    high = c - (c - x);
    low = x - high;
  };
  double aHigh = 0, aLow = 0, bHigh = 0, bLow = 0;
  split(a, aHigh, aLow);
  split(b, bHigh, bLow);
  const double product = a * b;
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

inline TwoDoubles operator+(const TwoDoubles& a, const TwoDoubles& b) {
  const TwoDoubles sum = TwoSum(a.high, b.high);
  const TwoDoubles rest = TwoSum(a.low, b.low);
  const TwoDoubles first = QuickTwoSum(sum.high, sum.low + rest.high);
  return QuickTwoSum(first.high, first.low + rest.low);
}

inline TwoDoubles operator*(const TwoDoubles& a, const TwoDoubles& b) {
  const TwoDoubles product = TwoProduct(a.high, b.high);
  return QuickTwoSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

// n / d for a double numerator: three quotient digits, each correcting the rest.
inline TwoDoubles operator/(double n, const TwoDoubles& d) {
  const auto rest = [&d](const TwoDoubles& r, double q) {
    const TwoDoubles product = TwoProduct(q, d.high);
    return r + TwoDoubles{-product.high, -product.low} + TwoDoubles{-(q * d.low), 0};
  };
  const double q1 = n / d.high;
  const TwoDoubles r1 = rest({n, 0}, q1);
  const double q2 = r1.high / d.high;
  const TwoDoubles r2 = rest(r1, q2);
  const double q3 = r2.high / d.high;
  const TwoDoubles quotient = QuickTwoSum(q1, q2);
  return quotient + TwoDoubles{q3, 0};
}
