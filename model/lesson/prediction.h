// Predict first ("Erst vorhersagen"): while the mode is on, every change of the angle or the
// energy hides the scattered photon's and the electron's read-outs, the spectrum's Compton
// line and the diagram's scattered arrows, until the student's prediction of the Compton
// shift is checked. The rules, the reading of the prediction and the texts shown and spoken,
// the same for both editions.
#pragma once

#include <string>
#include <string_view>

#include "model/lesson/view_descriptions.h"
#include "model/physics/extended.h"
#include "model/physics/scatter_state.h"

// What a hidden read-out shows.
inline constexpr std::string_view HiddenReadOut = "?";

// Whether the views and read-outs of a recalculation hide the answer. A check reveals the
// answer for the positions it was made at; the next recalculation at other positions hides
// it again, and coming back to them later does not undo that.
class PredictionGate {
 public:
  bool Enabled() const { return enabled_; }
  // Switching on hides from the next recalculation on; switching off shows everything.
  void SetEnabled(bool on) {
    enabled_ = on;
    revealed_ = false;
  }
  // Called by every recalculation with its slider positions: true while hidden.
  bool HiddenAt(int anglePosition, int energyPosition) {
    if (!enabled_) return false;
    if (revealed_ && anglePosition == revealedAngle_ && energyPosition == revealedEnergy_) {
      return false;
    }
    revealed_ = false;
    return true;
  }
  // A checked prediction reveals the answer at the positions it was checked at.
  void RevealAt(int anglePosition, int energyPosition, Extended predictionPm) {
    revealed_ = true;
    revealedAngle_ = anglePosition;
    revealedEnergy_ = energyPosition;
    predictionPm_ = predictionPm;
  }
  // Whether a check revealed the answer at these positions, and its prediction.
  bool RevealedAt(int anglePosition, int energyPosition) const {
    return enabled_ && revealed_ && anglePosition == revealedAngle_ &&
           energyPosition == revealedEnergy_;
  }
  Extended PredictionPm() const { return predictionPm_; }

 private:
  bool enabled_ = false;
  bool revealed_ = false;
  int revealedAngle_ = 0;
  int revealedEnergy_ = 0;
  Extended predictionPm_ = 0;
};

// The student's prediction as typed: a number of picometres with a comma or a point as its
// decimal separator (either, so that a German "1,5" and an English "1.5" both read), an
// optional sign, spaces around it and an optional "pm" after it. Anything else is refused
// with a sentence that says what to type; its example uses the read-outs' separator.
struct PredictionReading {
  bool Valid = false;
  Extended Pm = 0;
  std::string Reason;  // when not valid: the sentence a screen reader hears
  std::string Shown;   // when not valid: the same, short enough for the line under the field
};
PredictionReading ReadPrediction(std::string_view text, std::string_view decimalSeparator);

// A checked prediction against the model's shift at the positions.
struct PredictionCheck {
  Extended PredictionPm = 0;
  Extended ShiftPm = 0;           // λ′ − λ, as the measurement series has it
  bool HasDeviation = false;      // false at a shift of 0 (angle 0), where no percent exists
  Extended DeviationPercent = 0;  // (prediction − shift) / shift · 100
};
PredictionCheck CheckPrediction(Extended predictionPm, int anglePosition, int energyPosition);
// The same check against a known shift.
PredictionCheck CheckPredictionAgainst(Extended predictionPm, Extended shiftPm);

// The deviation as a signed number with one decimal ("+3,2", "−10,0"), and the same as a
// spreadsheet's cell reads it ("3,2", "-10,0").
std::string SignedDeviationText(Extended percent, std::string_view decimalSeparator);
std::string DeviationCellText(Extended percent, std::string_view decimalSeparator);
// The prediction with the series' three decimals.
std::string PredictionCellText(Extended pm, std::string_view decimalSeparator);

// The result line under the field and what a screen reader hears after a check:
// "Δλ = 1,678 pm, Vorhersage 1,5 pm: Abweichung −10,6 %".
std::string PredictionResultText(const PredictionCheck& check, std::string_view decimalSeparator);
// The same, short enough for that line: "Δλ = 1,678 pm, Abweichung −10,6 %".
std::string PredictionShortResultText(const PredictionCheck& check,
                                      std::string_view decimalSeparator);

// Said when the answer is hidden again, the field's hint, and the short line under the field
// while the answer is hidden.
std::string HiddenAnnouncement();
std::string PredictionFieldHint();
std::string HiddenLine();
// While the answer is hidden a measurement is not recorded, as the series would show it: the
// short line under the field, and the sentence a screen reader hears.
std::string RecordWhileHiddenLine();
std::string RecordWhileHiddenRefusal();

// The views' descriptions while hidden: only what stays drawn.
std::string DescribeMomentumDiagramHidden(const ReadOutTexts& texts, int zoomPosition);
std::string DescribeSpectrumHidden(const ScatterCallValues& values,
                                   std::string_view decimalSeparator);

// All three views' descriptions for the slider positions while the answer is hidden.
ViewDescriptions DescribeViewsHidden(int anglePosition, int energyPosition, int zoomPosition,
                                     std::string_view decimalSeparator);
