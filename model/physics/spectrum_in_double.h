// The model spectrum's sum in double, for the views drawn at other scales than 1, whose
// pixels are the same on every machine but not fixed to the bit by the extended model.
// The terms and their order are the extended sum's; the exponential is our own, in plain
// double operations, so that the desktop and the web edition draw the same pixels (the C
// libraries' exponentials differ in the last bit). In WebAssembly, where the extended
// type is emulated, this is several times quicker, and a scaled spectrum evaluates the sum
// at every device column.
#pragma once

// The heights of the two lines' Gaussians (5 E / 511 keV + 10 and 10 - 4 E / 511 keV) for
// the photon energy in eV.
struct LineHeightsInDouble {
  double Unshifted = 0;
  double Compton = 0;
};
LineHeightsInDouble LineHeightsInDoubleAt(double photonEnergy);

// The background and the unshifted line's terms at wavelength x (pm).
double UnshiftedLinePartInDouble(double x, double primaryWavelength,
                                 const LineHeightsInDouble& heights);
// That part with the Compton line's terms added: the intensity at x.
double IntensityWithComptonLineInDouble(double unshiftedPart, double x, double scatteredWavelength,
                                        const LineHeightsInDouble& heights);

// e^x for x from -64 to 0, within two units in the last place, from +, -, * and exact
// scalings alone: the same bits on every machine with IEEE double arithmetic.
double PortableExp(double x);
