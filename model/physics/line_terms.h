// The model spectrum's sum, term by term in one fixed order, for any number type: the
// extended type for the model's samples, double for the curve at other scales than 1.
// Both must add the same terms in the same order; written once, they cannot drift apart.
#pragma once

// A Gaussian term whose exponent lies below this adds nothing: e^-64 times a height of at
// most 18 is below 3e-27, far under half an extended ulp of the sum (at least 1, so half an
// ulp is at least 2^-64, about 5.4e-20), and adding it rounds back to the same sum. Skipping
// the exponential there gives the same bits and saves nine tenths of the exponentials.
inline constexpr int NegligibleGaussianExponent = -64;

// The electron's rest energy, in eV, as the lines' heights take it.
inline constexpr int RestEnergyEv = 511000;

// The heights of the unshifted and the Compton line's Gaussians at the photon energy (eV):
// 5 E / 511 keV + 10 and 10 - 4 E / 511 keV.
template <class Number>
Number UnshiftedLineHeightOf(Number energy) {
  return ((5 * energy) / Number(RestEnergyEv)) + 10;
}
template <class Number>
Number ComptonLineHeightOf(Number energy) {
  return 10 - ((4 * energy) / Number(RestEnergyEv));
}

// e^exponent times height, or 0 where that cannot change a sum of at least 1; `exp` is the
// number type's exponential.
template <class Number, class Exponential>
Number GaussianTermOf(Number exponent, Number height, Exponential exp) {
  if (exponent < Number(NegligibleGaussianExponent)) return 0;
  return exp(exponent) * height;
}

// The sum up to and including the unshifted line's terms: the background 1, the line's
// Gaussian and its Lorentzian.
template <class Number, class Exponential>
Number UnshiftedLineSumOf(Number wavelength, Number primary, Number height, Exponential exp) {
  const Number s0 = (wavelength - primary) * (wavelength - primary);
  Number sum = GaussianTermOf(-(s0 * 25), height, exp) + 1;
  sum = (2 / ((s0 * 2) + 1)) + sum;
  return sum;
}

// That sum with the Compton line's Gaussian and Lorentzian added.
template <class Number, class Exponential>
Number WithComptonLineOf(Number sum, Number wavelength, Number scattered, Number height,
                         Exponential exp) {
  const Number s1 = (wavelength - scattered) * (wavelength - scattered);
  sum = GaussianTermOf(-(s1 * 20), height, exp) + sum;
  sum = (4 / ((s1 * 2) + 1)) + sum;
  return sum;
}
