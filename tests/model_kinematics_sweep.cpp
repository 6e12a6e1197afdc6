// Every angle magnitude at every energy position: the numbers stay finite and in their
// ranges, and every read-out is well formed. (A negative angle gives the same numbers, which
// model_kinematics.cpp checks, so the sweep runs over the magnitudes 0..170.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <unordered_set>

#include "model/constants.h"
#include "model/kinematics.h"

namespace {

// A read-out pattern. The texts repeat a lot across the sweep, so each distinct text is
// matched once.
class TextShape {
 public:
  explicit TextShape(const char* pattern) : pattern_(pattern) {}

  bool Accepts(const std::string& text) {
    if (accepted_.count(text) != 0) return true;
    if (!std::regex_match(text, pattern_)) return false;
    accepted_.insert(text);
    return true;
  }

 private:
  std::regex pattern_;
  std::unordered_set<std::string> accepted_;
};

bool AllFinite(const ScatterState& s, const ScatterCallValues& v) {
  const long double values[] = {s.SourceMomentum,    s.PhotonMomentum,     s.ElectronMomentum,
                                s.ElectronAngleSin,  s.EnergyPercent,      s.RestEnergyPercent,
                                s.ScatterAngle,      s.ElectronAngle,      v.PhotonEnergy,
                                v.PrimaryWavelength, v.ScatteredWavelength};
  for (const long double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// The electron angle read-out as a number, "53,50 °" -> 53.5.
double ElectronAngleReadOut(std::string text) {
  text[text.find(',')] = '.';
  return std::strtod(text.c_str(), nullptr);
}

TEST(KinematicsSweep, EveryPositionGivesFiniteValuesAndWellFormedTexts) {
  TextShape angleShape("(0|[1-9][0-9]*) \u00B0");
  TextShape energyShape("[1-9][0-9]*(,[0-9]*[1-9])?");
  TextShape momentumShape("([1-9],[0-9]{3}E[-+][1-9][0-9]*|0,000E\\+0) Ns");
  TextShape electronAngleShape("(0|[1-9][0-9]*),[0-9]{2} \u00B0");

  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  for (int angle = 0; angle <= AnglePositionMax; ++angle) {
    for (int energy = EnergyPositionMin; energy <= EnergyPositionMax; ++energy) {
      ComputeKinematics(angle, energy, ",", state, values, texts);
      const auto where = [&] {
        std::string text("angle ");
        text += std::to_string(angle);
        text += ", energy ";
        text += std::to_string(energy);
        return text;
      };
      ASSERT_TRUE(AllFinite(state, values)) << where();
      if (angle != 0) {
        // Equivalent to 0 <= k < 1 for the arc cosine's argument.
        ASSERT_GT(state.ElectronAngle, 0.0L) << where();
        ASSERT_LE(state.ElectronAngle, Pi / 2) << where();
      }
      ASSERT_TRUE(angleShape.Accepts(texts.Edit1)) << where() << ": " << texts.Edit1;
      ASSERT_EQ(texts.Edit7, texts.Edit1) << where();
      ASSERT_TRUE(energyShape.Accepts(texts.Edit8)) << where() << ": " << texts.Edit8;
      ASSERT_TRUE(momentumShape.Accepts(texts.Edit11)) << where() << ": " << texts.Edit11;
      ASSERT_TRUE(momentumShape.Accepts(texts.Edit3)) << where() << ": " << texts.Edit3;
      ASSERT_TRUE(momentumShape.Accepts(texts.Edit4)) << where() << ": " << texts.Edit4;
      ASSERT_TRUE(electronAngleShape.Accepts(texts.Edit2)) << where() << ": " << texts.Edit2;
      const double electronAngle = ElectronAngleReadOut(texts.Edit2);
      ASSERT_GE(electronAngle, 0.0) << where() << ": " << texts.Edit2;
      ASSERT_LE(electronAngle, 90.0) << where() << ": " << texts.Edit2;
    }
  }
}

}  // namespace
