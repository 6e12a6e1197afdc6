// The kinematics and its read-outs at the worked positions, the mirror symmetry of the angle,
// and the model values that the views rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "model/physics/constants.h"
#include "model/physics/kinematics.h"

namespace {

// Feeds slider positions to ComputeKinematics and compares its three outputs with worked figures.
// Compute gathers the outputs in one Result, so that a test can read the drawing state, the
// physical values and the texts of one position together, or hold two positions side by side. The
// table-driven suites check fixed positions, and the loops after them check rules that hold over
// whole ranges: mirror symmetry, whole-number angles and the limit at angle 0. The death tests at
// the end need a build in which assertions are active.
struct Result {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
};

// Angle positions are signed whole degrees and energy positions are tenths of a keV, so 3000
// stands for 300 keV. The separator defaults to the comma in which the expected texts are written.
Result Compute(int anglePosition, int energyPosition, const std::string& separator = ",") {
  Result result;
  ComputeKinematics(anglePosition, energyPosition, separator, result.state, result.values,
                    result.texts);
  return result;
}

// Replaces the decimal comma of an expected read-out by the separator under test.
std::string WithSeparator(std::string text, const std::string& separator) {
  // Only the first comma is replaced, which is enough for read-outs with a single decimal. A text
  // without one, such as "50 °" or "300", comes back unchanged.
  const auto comma = text.find(',');
  if (comma != std::string::npos) text.replace(comma, 1, separator);
  return text;
}

// The value to 15 significant digits, trailing zeros dropped.
std::string Digits15(long double value) {
  // Fifteen digits with sign, point and exponent need far fewer than 64 characters, so snprintf
  // does not cut the text short.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
  return buffer;
}

// ElectronAngle is kept in radians, while the worked values and the bound at angle 0 are in
// degrees.
long double Degrees(long double radians) {
  return (radians * 180.0L) / Pi;
}

// The worked suites run every case once with each of these, so a separator fixed somewhere in the
// formatting fails one of the two passes.
const std::string Separators[] = {",", "."};

// One slider position with its expected texts, written with a decimal comma and including the unit
// where the read-out shows one. The energy text has no unit.
struct ReadOutCase {
  int angle;
  int energy;
  const char* angleText;  // Edit1 and Edit7
  const char* energyText;
  const char* sourceMomentum;
  const char* photonMomentum;
  const char* electronMomentum;
  const char* electronAngle;
  // 1 for negative angles and for 0, -1 for positive ones.
  int mirrorSign;
};

// GoogleTest finds this overload through the namespace of ReadOutCase and uses it to name the case
// in its messages. It has to stay in the same namespace as the struct, or the parameter is printed
// as raw bytes.
void PrintTo(const ReadOutCase& c, std::ostream* os) {
  *os << "angle " << c.angle << ", energy " << c.energy;
}

class ReadOuts : public testing::TestWithParam<ReadOutCase> {};

// The expected texts go through WithSeparator, so one table serves both separators. Edit1 and
// Edit7 are both compared with the same angle text.
TEST_P(ReadOuts, MatchTheWorkedTexts) {
  const ReadOutCase& c = GetParam();
  for (const std::string& separator : Separators) {
    // Both passes run the same lines, so a failure message needs the trace to tell them apart.
    SCOPED_TRACE("separator " + separator);
    const Result r = Compute(c.angle, c.energy, separator);
    EXPECT_EQ(r.texts.Edit1, WithSeparator(c.angleText, separator));
    EXPECT_EQ(r.texts.Edit7, WithSeparator(c.angleText, separator));
    EXPECT_EQ(r.texts.Edit8, WithSeparator(c.energyText, separator));
    EXPECT_EQ(r.texts.Edit11, WithSeparator(c.sourceMomentum, separator));
    EXPECT_EQ(r.texts.Edit3, WithSeparator(c.photonMomentum, separator));
    EXPECT_EQ(r.texts.Edit4, WithSeparator(c.electronMomentum, separator));
    EXPECT_EQ(r.texts.Edit2, WithSeparator(c.electronAngle, separator));
    EXPECT_EQ(r.state.MirrorSign, c.mirrorSign);
  }
}

// The cases at -170 and 170 differ only in the mirror sign. Angle 0 leaves the photon momentum at
// 1,603E-22 Ns and the electron at zero with 90,00 °, while 1 ° already gives 2,798E-24 Ns and
// 89,21 °.
INSTANTIATE_TEST_SUITE_P(StartAndSliderEnds, ReadOuts,
                         testing::Values(ReadOutCase{-50, 3000, "50 °", "300", "1,603E-22 Ns",
                                                     "1,325E-22 Ns", "1,263E-22 Ns", "53,50 °", 1},
                                         ReadOutCase{0, 3000, "0 °", "300", "1,603E-22 Ns",
                                                     "1,603E-22 Ns", "0,000E+0 Ns", "90,00 °", 1},
                                         ReadOutCase{-170, 3000, "170 °", "300", "1,603E-22 Ns",
                                                     "7,405E-23 Ns", "2,336E-22 Ns", "3,16 °", 1},
                                         ReadOutCase{170, 3000, "170 °", "300", "1,603E-22 Ns",
                                                     "7,405E-23 Ns", "2,336E-22 Ns", "3,16 °", -1},
                                         ReadOutCase{-50, 550, "50 °", "55", "2,939E-23 Ns",
                                                     "2,831E-23 Ns", "2,440E-23 Ns", "62,68 °", 1},
                                         ReadOutCase{-50, 8000, "50 °", "800", "4,275E-22 Ns",
                                                     "2,742E-22 Ns", "3,275E-22 Ns", "39,89 °", 1},
                                         ReadOutCase{-170, 550, "170 °", "55", "2,939E-23 Ns",
                                                     "2,422E-23 Ns", "5,341E-23 Ns", "4,52 °", 1},
                                         ReadOutCase{-170, 8000, "170 °", "800", "4,275E-22 Ns",
                                                     "1,041E-22 Ns", "5,304E-22 Ns", "1,95 °", 1},
                                         ReadOutCase{1, 3000, "1 °", "300", "1,603E-22 Ns",
                                                     "1,603E-22 Ns", "2,798E-24 Ns", "89,21 °",
                                                     -1}));

// The unrounded counterpart of ReadOutCase: the strings hold 15 significant digits of the numbers
// behind the texts. Wavelengths are in picometres. Momenta are in drawing units, so the source
// momentum shown as 1,603E-22 Ns at 300 keV is 5.88405824626182 here.
struct ModelValueCase {
  int angle;
  int energy;
  const char* primaryWavelength;
  const char* scatteredWavelength;
  const char* electronAngleDegrees;
  const char* sourceMomentum;  // drawing units
  const char* photonMomentum;
  const char* electronMomentum;
  const char* electronAngleSin;
  // Photon energy as a percentage of the electron's rest energy: 300 keV against about 511 keV
  // gives 58.7.
  const char* energyPercent;
};

void PrintTo(const ModelValueCase& c, std::ostream* os) {
  *os << "angle " << c.angle << ", energy " << c.energy;
}

class ModelValues : public testing::TestWithParam<ModelValueCase> {};

// Values are compared as text, so differences beyond the fifteenth digit do not matter. Running
// both separators also shows that the choice of separator leaves the numbers alone.
TEST_P(ModelValues, MatchTheWorkedValuesTo15Digits) {
  const ModelValueCase& c = GetParam();
  for (const std::string& separator : Separators) {
    SCOPED_TRACE("separator " + separator);
    const Result r = Compute(c.angle, c.energy, separator);
    EXPECT_EQ(Digits15(r.values.PrimaryWavelength), c.primaryWavelength);
    EXPECT_EQ(Digits15(r.values.ScatteredWavelength), c.scatteredWavelength);
    EXPECT_EQ(Digits15(Degrees(r.state.ElectronAngle)), c.electronAngleDegrees);
    EXPECT_EQ(Digits15(r.state.SourceMomentum), c.sourceMomentum);
    EXPECT_EQ(Digits15(r.state.PhotonMomentum), c.photonMomentum);
    EXPECT_EQ(Digits15(r.state.ElectronMomentum), c.electronMomentum);
    EXPECT_EQ(Digits15(r.state.ElectronAngleSin), c.electronAngleSin);
    EXPECT_EQ(Digits15(r.state.EnergyPercent), c.energyPercent);
    EXPECT_EQ(r.state.RestEnergyPercent, 100.0L);
    // The position counts tenths of a keV and PhotonEnergy is in eV, hence the factor 100:
    // position 3000 gives 300000 eV. Whole numbers of this size are exact in floating point, so
    // plain equality works.
    EXPECT_EQ(r.values.PhotonEnergy, c.energy * 100.0);
  }
}

// Some strings have fewer than 15 digits, such as 10.063135841426, because Digits15 drops trailing
// zeros. Padding them would break the comparison.
INSTANTIATE_TEST_SUITE_P(
    WorkedPositions, ModelValues,
    testing::Values(ModelValueCase{-50, 3000, "4.13280619114353", "4.99951426268565",
                                   "53.4959644193103", "5.88405824626182", "4.86400699577902",
                                   "4.63545181787414", "0.803814962773857", "58.7084148727984"},
                    ModelValueCase{-170, 3000, "4.13280619114353", "8.94856551708825",
                                   "3.15525731497022", "5.88405824626182", "2.71749391595366",
                                   "8.57326395297747", "0.055041798500463", "58.7084148727984"},
                    ModelValueCase{-50, 550, "22.5425792244193", "23.4092872959614",
                                   "62.6837624648527", "1.07874401181467", "1.03880447284678",
                                   "0.895646419253304", "0.888487216399016", "10.7632093933464"},
                    ModelValueCase{-50, 8000, "1.54980232167882", "2.41651039322094",
                                   "39.8916511834452", "15.6908219900315", "10.063135841426",
                                   "12.0198884852626", "0.64133783779784", "156.555772994129"}));

struct EnergyTextCase {
  int energy;
  const char* expected;
};

class EnergyReadOut : public testing::TestWithParam<EnergyTextCase> {};

// A position that is a multiple of ten shows no decimal, so 550 gives "55", while 551 gives
// "55,1".
TEST_P(EnergyReadOut, ShowsOneDecimalOffWholeKiloElectronVolts) {
  EXPECT_EQ(Compute(50, GetParam().energy).texts.Edit8, GetParam().expected);
  EXPECT_EQ(Compute(50, GetParam().energy, ".").texts.Edit8,
            WithSeparator(GetParam().expected, "."));
}

// Both slider ends and positions next to them, where a rounding or truncation slip would show as a
// wrong last digit.
INSTANTIATE_TEST_SUITE_P(Positions, EnergyReadOut,
                         testing::Values(EnergyTextCase{551, "55,1"}, EnergyTextCase{3001, "300,1"},
                                         EnergyTextCase{7999, "799,9"}, EnergyTextCase{550, "55"},
                                         EnergyTextCase{8000, "800"}));

// Only the magnitude of the angle enters the physics; its sign mirrors the diagram.
TEST(AngleSign, ChangesOnlyTheMirrorSign) {
  // The two ends, their inner neighbours and the start energy stand in for the full energy range,
  // which keeps the double computation per angle short.
  for (const int energy : {550, 551, 3000, 7999, 8000}) {
    for (int angle = 0; angle <= AnglePositionMax; ++angle) {
      const Result positive = Compute(angle, energy);
      const Result negative = Compute(-angle, energy);
      // At angle 0 both calls get the same position, and 0 counts as unmirrored, so the positive
      // side expects 1 there too.
      ASSERT_EQ(positive.state.MirrorSign, angle == 0 ? 1 : -1) << angle;
      ASSERT_EQ(negative.state.MirrorSign, 1) << angle;
      const ScatterState& p = positive.state;
      const ScatterState& n = negative.state;
      // Exact equality is intended: both signs must run through the same arithmetic on the
      // magnitude. MirrorSign is left out because it is the one field that differs. The joined
      // condition does not say which field failed, so the message adds the position.
      ASSERT_TRUE(p.SourceMomentum == n.SourceMomentum && p.PhotonMomentum == n.PhotonMomentum &&
                  p.ElectronMomentum == n.ElectronMomentum &&
                  p.ElectronAngleSin == n.ElectronAngleSin && p.EnergyPercent == n.EnergyPercent &&
                  p.RestEnergyPercent == n.RestEnergyPercent && p.ScatterAngle == n.ScatterAngle &&
                  p.ElectronAngle == n.ElectronAngle)
          << "angle " << angle << ", energy " << energy;
      ASSERT_TRUE(positive.values.PhotonEnergy == negative.values.PhotonEnergy &&
                  positive.values.PrimaryWavelength == negative.values.PrimaryWavelength &&
                  positive.values.ScatteredWavelength == negative.values.ScatteredWavelength)
          << "angle " << angle << ", energy " << energy;
      const ReadOutTexts& pt = positive.texts;
      const ReadOutTexts& nt = negative.texts;
      ASSERT_TRUE(pt.Edit1 == nt.Edit1 && pt.Edit7 == nt.Edit7 && pt.Edit8 == nt.Edit8 &&
                  pt.Edit11 == nt.Edit11 && pt.Edit3 == nt.Edit3 && pt.Edit4 == nt.Edit4 &&
                  pt.Edit2 == nt.Edit2)
          << "angle " << angle << ", energy " << energy;
    }
  }
}

// The angle goes through radians and back; fifteen digits must bring back a whole number.
TEST(AngleReadOut, IsAWholeNumberAtEveryMagnitude) {
  for (int angle = 0; angle <= AnglePositionMax; ++angle) {
    // The negative side is used here; the mirror test ties the positive texts to it.
    const Result r = Compute(-angle, 3000);
    const std::string expected = std::to_string(angle) + " \u00B0";
    ASSERT_EQ(r.texts.Edit1, expected);
    ASSERT_EQ(r.texts.Edit7, expected);
  }
}

// At angle 0 the guards are what keep the numbers finite.
TEST(AngleZero, GivesARightElectronAngleAtEveryEnergy) {
  // The bound is 2e-31 Ns converted to drawing units, the unit of ElectronMomentum. Rounding may
  // leave a residue of that order instead of an exact zero.
  constexpr long double ResidueBound = 2e-31L * MomentumDrawScale;  // drawing units
  for (int energy = EnergyPositionMin; energy <= EnergyPositionMax; ++energy) {
    const Result r = Compute(0, energy);
    ASSERT_EQ(r.texts.Edit2, "90,00 °") << energy;
    // Without scattering the photon keeps its momentum, so both read-outs must agree to the last
    // character.
    ASSERT_EQ(r.texts.Edit3, r.texts.Edit11) << energy;
    // The wavelength shift is proportional to 1 - cos 0 = 0, so the two wavelengths must be
    // identical and not merely close.
    ASSERT_EQ(r.values.ScatteredWavelength, r.values.PrimaryWavelength) << energy;
    // A NaN would fail this comparison too, so the pair of bounds also shows that the value is a
    // number.
    ASSERT_GE(r.state.ElectronMomentum, 0.0L) << energy;
    ASSERT_LT(r.state.ElectronMomentum, ResidueBound) << energy;
    // The two-decimal text shows 90,00 for anything within 0.005 degrees, so this bound is tighter
    // than the read-out check above.
    ASSERT_LT(fabsl(Degrees(r.state.ElectronAngle) - 90.0L), 0.003L) << energy;
  }
}

#ifndef NDEBUG
using KinematicsDeathTest = testing::Test;

// Each call goes one step past a slider end: 171 and -171 degrees, 549 and 8001 tenths of a keV.
// EXPECT_DEATH runs the call in a child process and looks for the parameter's name in its error
// output, so renaming a parameter of ComputeKinematics means changing these strings.
TEST_F(KinematicsDeathTest, PositionsOutsideTheSliderRangesAreProgrammingErrors) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  EXPECT_DEATH(ComputeKinematics(171, 3000, ",", state, values, texts), "anglePosition");
  EXPECT_DEATH(ComputeKinematics(-171, 3000, ",", state, values, texts), "anglePosition");
  EXPECT_DEATH(ComputeKinematics(0, 549, ",", state, values, texts), "energyPosition");
  EXPECT_DEATH(ComputeKinematics(0, 8001, ",", state, values, texts), "energyPosition");
}
#endif

}  // namespace
