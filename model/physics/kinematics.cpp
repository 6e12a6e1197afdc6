// Compton kinematics. Every expression keeps the order of evaluation written in its
// parentheses, every intermediate result is extended, and a value is rounded to double only
// where it is stored as one: the read-outs depend on those last bits.
#include "model/physics/kinematics.h"

#include <cassert>
#include <cstdlib>

#include "model/physics/constants.h"
#include "model/physics/number_format.h"

namespace {

// Decimal fractions as their x87 values.
constexpr Extended OneTenth = Extended(0xc.ccccccccccccccdp-7L);             // 0.1
constexpr Extended KeVPerPercent = Extended(0xa.3851eb851eb851fp-1L);        // 5.11
constexpr Extended MetresPerPicometre = Extended(0x8.cbccc096f5088ccp-43L);  // 1e-12

constexpr std::string_view DegreeSuffix = " \u00B0";
constexpr std::string_view MomentumSuffix = " Ns";

void AngleText(Extended scatterAngle, std::string_view decimalSeparator, ReadOutText& out) {
  out.Clear();
  FormatGeneralInto((scatterAngle * 180) / Pi, decimalSeparator, out);
  out.Append(DegreeSuffix);
}

void MomentumText(Extended momentum, std::string_view decimalSeparator, ReadOutText& out) {
  out.Clear();
  FormatExponent4Into(momentum, decimalSeparator, out);
  out.Append(MomentumSuffix);
}

}  // namespace

void ComputeKinematics(int anglePosition, int energyPosition, std::string_view decimalSeparator,
                       ScatterState& state, ScatterCallValues& values, ReadOutTexts& texts) {
  assert(anglePosition >= AnglePositionMin && anglePosition <= AnglePositionMax);
  assert(energyPosition >= EnergyPositionMin && energyPosition <= EnergyPositionMax);

  const int angleMagnitude = std::abs(anglePosition);
  state.ScatterAngle = (Extended(angleMagnitude) * Pi) / 180;
  const Extended theta = state.ScatterAngle;

  // Both angle read-outs are computed on their own, as the window shows them in two places.
  AngleText(theta, decimalSeparator, texts.Edit1);
  AngleText(theta, decimalSeparator, texts.Edit7);

  state.RestEnergyPercent = 100;
  state.EnergyPercent = (Extended(energyPosition) * OneTenth) / KeVPerPercent;

  values.PhotonEnergy = static_cast<double>(energyPosition) * 100.0;  // exact
  const Extended energy = values.PhotonEnergy;
  texts.Edit8.Clear();
  FormatGeneralInto(energy / 1000, decimalSeparator, texts.Edit8);

  values.PrimaryWavelength = static_cast<double>(PlanckTimesLightPm / (ElementaryCharge * energy));
  const Extended cosTheta = Cos(theta);
  values.ScatteredWavelength = static_cast<double>(((1 - cosTheta) * ComptonWavelength) +
                                                   Extended(values.PrimaryWavelength));

  const Extended p0 = (ElementaryCharge * energy) / SpeedOfLight;
  MomentumText(p0, decimalSeparator, texts.Edit11);

  const Extended p1 = PlanckConstant / (MetresPerPicometre * Extended(values.ScatteredWavelength));
  MomentumText(p1, decimalSeparator, texts.Edit3);

  // At angle 0 the difference of nearly equal squares can come out slightly negative.
  const Extended pe = Sqrt(Abs(((p0 * p0) + (p1 * p1)) - (cosTheta * ((2 * p0) * p1))));
  MomentumText(pe, decimalSeparator, texts.Edit4);

  // AngleGuard keeps the divisor away from zero when pe is 0 at angle 0; k is then tiny and
  // the electron angle a right angle.
  const Extended k = (((p0 * p0) + (pe * pe)) - (p1 * p1)) / ((2 * p0) * (pe + AngleGuard));
  state.ElectronAngle = ArcTan2(Sqrt(1 - (k * k)), k);
  texts.Edit2.Clear();
  FormatFixed2Into((state.ElectronAngle * 180) / Pi, decimalSeparator, texts.Edit2);
  texts.Edit2.Append(DegreeSuffix);

  state.SourceMomentum = p0 * MomentumDrawScale;
  state.PhotonMomentum = p1 * MomentumDrawScale;
  state.ElectronMomentum = pe * MomentumDrawScale;

  state.MirrorSign = anglePosition <= 0 ? 1 : -1;
  state.ElectronAngleSin = Sin(state.ElectronAngle);
}

Kinematics KinematicsAt(int anglePosition, int energyPosition, std::string_view decimalSeparator) {
  Kinematics at;
  ComputeKinematics(anglePosition, energyPosition, decimalSeparator, at.State, at.Values, at.Texts);
  return at;
}
