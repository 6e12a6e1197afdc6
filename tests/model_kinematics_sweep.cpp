// Every angle magnitude at every energy position: the numbers stay finite and in their
// ranges, and every read-out is well formed. (A negative angle gives the same numbers, which
// model_kinematics.cpp checks, so the sweep runs over the magnitudes 0..170.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/physics/constants.h"
#include "model/physics/kinematics.h"

namespace {

// Shape checks of the read-outs, hand-written rather than with std::regex, which does not
// build warning-free in the sanitizer build. The Consume functions take one part off the
// front of the text.

bool Consume(std::string_view& text, std::string_view part) {
  if (!text.starts_with(part)) return false;
  text.remove_prefix(part.size());
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "0" or digits without a leading zero.
bool ConsumeWholeNumber(std::string_view& text) {
  if (text.empty() || !IsDigit(text[0])) return false;
  if (Consume(text, "0")) return true;
  while (!text.empty() && IsDigit(text[0])) text.remove_prefix(1);
  return true;
}

bool ConsumeDigits(std::string_view& text, std::size_t count) {
  if (text.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsDigit(text[i])) return false;
  }
  text.remove_prefix(count);
  return true;
}

// General of a whole number: "0", "50".
bool IsWholeAngle(std::string_view text) {
  return ConsumeWholeNumber(text) && Consume(text, " \u00B0") && text.empty();
}

// General of 55..800 in steps of 0.1: "300", "55,1".
bool IsEnergy(std::string_view text) {
  if (text.starts_with("0") || !ConsumeWholeNumber(text)) return false;
  if (text.empty()) return true;
  return Consume(text, ",") && text.size() == 1 && IsDigit(text[0]) && text[0] != '0';
}

// Exponent4: "1,603E-22 Ns", "0,000E+0 Ns".
bool IsMomentum(std::string_view text) {
  if (text == "0,000E+0 Ns") return true;
  if (text.empty() || text[0] == '0') return false;
  return ConsumeDigits(text, 1) && Consume(text, ",") && ConsumeDigits(text, 3) &&
         Consume(text, "E") && (Consume(text, "-") || Consume(text, "+")) &&
         !text.starts_with("0") && ConsumeWholeNumber(text) && Consume(text, " Ns") && text.empty();
}

// Fixed2: "53,50 °".
bool IsElectronAngle(std::string_view text) {
  return ConsumeWholeNumber(text) && Consume(text, ",") && ConsumeDigits(text, 2) &&
         Consume(text, " \u00B0") && text.empty();
}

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
      ASSERT_TRUE(IsWholeAngle(texts.Edit1.View())) << where() << ": " << texts.Edit1;
      ASSERT_EQ(texts.Edit7, texts.Edit1) << where();
      ASSERT_TRUE(IsEnergy(texts.Edit8.View())) << where() << ": " << texts.Edit8;
      ASSERT_TRUE(IsMomentum(texts.Edit11.View())) << where() << ": " << texts.Edit11;
      ASSERT_TRUE(IsMomentum(texts.Edit3.View())) << where() << ": " << texts.Edit3;
      ASSERT_TRUE(IsMomentum(texts.Edit4.View())) << where() << ": " << texts.Edit4;
      ASSERT_TRUE(IsElectronAngle(texts.Edit2.View())) << where() << ": " << texts.Edit2;
      const double electronAngle = ElectronAngleReadOut(std::string(texts.Edit2.View()));
      ASSERT_GE(electronAngle, 0.0) << where() << ": " << texts.Edit2;
      ASSERT_LE(electronAngle, 90.0) << where() << ": " << texts.Edit2;
    }
  }
}

}  // namespace
