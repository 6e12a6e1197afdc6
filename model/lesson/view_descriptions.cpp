/*
 * Turns slider positions and model results into the sentences spoken for the sliders, the three
 * views and the info picture. Sentence patterns pass through Tr for the reader's language and
 * FillIn puts the formatted values into their numbered places, so numbers, units and signs are
 * worked out here and wording stays in the patterns. DescribeViews runs the model once and hands
 * its results to the diagram and spectrum texts; the slider texts need only a position. The angle
 * slider and the setup view share one sentence about the spectrometer, which keeps the two in
 * agreement.
 */
#include "model/lesson/view_descriptions.h"

#include <cstdlib>

#include "model/lesson/catalog.h"
#include "model/physics/constants.h"
#include "model/physics/kinematics.h"
#include "model/physics/number_format.h"
#include "model/physics/spectrum.h"

namespace {

// The units carry their own leading space, so they are appended directly to a number.
constexpr std::string_view Degrees = " \u00B0";
constexpr std::string_view Picometres = " pm";

// Below this distance the two lines' peaks run into one hump on the plot: each Gaussian
// falls to 1/e within about 0.2 pm of its centre.
constexpr double MergedLinesDistancePm = 0.4;

// Does not round: a fraction would be spoken with its decimals. Callers pass integers or results
// of RoundToEven, for which no decimal separator is written.
std::string Whole(Extended value, std::string_view separator) {
  return FormatGeneral(value, separator);
}

// Two decimals, so 2.426 is spoken as "2,43 pm" with a comma as separator.
std::string PicometreText(double wavelength, std::string_view separator) {
  return FormatFixed2(wavelength, separator) + std::string(Picometres);
}

// Where the spectrometer stands, as one sentence; the setup view's angle is -position.
std::string SpectrometerPlace(int anglePosition, std::string_view separator) {
  // The slider runs against the angle: position -50 is 50 degrees, above the beam.
  const int angle = -anglePosition;
  // The side is told in words, so the number is spoken without its sign.
  const int magnitude = std::abs(angle);
  // Straight ahead is neither above nor below the beam, so zero needs a sentence of its own.
  if (angle == 0) {
    return Tr("The spectrometer stands straight ahead behind the scatterer, in the beam.");
  }
  const std::string degrees = Whole(magnitude, separator) + std::string(Degrees);
  // TRANSLATORS: %1 is an angle such as "50 °"; a clause from the list below and a full
  // stop follow.
  std::string sentence =
      FillIn(angle > 0 ? Tr("The spectrometer stands at %1 from the forward direction, above "
                            "the beam")
                       : Tr("The spectrometer stands at %1 from the forward direction, below "
                            "the beam"),
             {degrees});
  // Below 90 degrees no clause is added. Position -120 gives magnitude 120 and a positive angle:
  // "at 120 ° from the forward direction, above the beam, that is, backwards towards the source."
  if (magnitude == 90) {
    sentence += Tr(", at right angles to the beam");
  } else if (magnitude > 90) {
    sentence += Tr(", that is, backwards towards the source");
  }
  return sentence + ".";
}

Extended DrawnLength(Extended drawingUnits, int zoomPosition) {
  return RoundToEven(Extended(zoomPosition) * drawingUnits);
}

}  // namespace

std::string AngleSliderValueText(int anglePosition, std::string_view decimalSeparator) {
  return Whole(-anglePosition, decimalSeparator) + std::string(Degrees);
}

// The position becomes Extended before the division; dividing the integers would turn 6617 into
// 661 instead of 661.7. Trailing zeros are dropped, so 3000 reads "300 keV".
std::string EnergySliderValueText(int energyPosition, std::string_view decimalSeparator) {
  return FormatGeneral(Extended(energyPosition) / 10, decimalSeparator) + " keV";
}

std::string ZoomSliderValueText(int zoomPosition) {
  // TRANSLATORS: the zoom slider's spoken value, "Zoom 20".
  return FillIn(Tr("Zoom %1"), {std::to_string(zoomPosition)});
}

// The range ends are given as slider positions and negated like the value itself, so -170 comes
// first to speak "170 °" and 170 then gives "-170 °". The literals equal AnglePositionMin and
// AnglePositionMax and have to follow any change of those. %2 is a complete sentence with its own
// full stop, which is why the pattern puts none after it.
std::string AngleSliderDescription(int anglePosition, std::string_view decimalSeparator) {
  // TRANSLATORS: %1 the angle ("50 °"), %2 the sentence where the spectrometer stands, %3 and
  // %4 the ends of the range ("170 °", "-170 °").
  return FillIn(
      Tr("Scattering angle %1. %2 Positive angles lie above the beam, negative ones "
         "below, from %3 to %4. Arrow up turns the spectrometer upwards, arrow down "
         "downwards."),
      {AngleSliderValueText(anglePosition, decimalSeparator),
       SpectrometerPlace(anglePosition, decimalSeparator),
       AngleSliderValueText(-170, decimalSeparator), AngleSliderValueText(170, decimalSeparator)});
}

// The steps are formatted as if they were positions: 1 reads "0,1 keV" and 10 reads "1 keV". The
// range ends 550 and 8000 become "55 keV" and "800 keV" in the same way.
std::string EnergySliderDescription(int energyPosition, std::string_view decimalSeparator) {
  // TRANSLATORS: %1 the energy ("300 keV"), %2 and %3 the range, %4 the small step, %5 the
  // large step.
  return FillIn(
      Tr("Energy of the gamma radiation %1. From %2 to %3 in steps of %4; Page Up "
         "and Page Down: %5."),
      {EnergySliderValueText(energyPosition, decimalSeparator),
       EnergySliderValueText(EnergyPositionMin, decimalSeparator),
       EnergySliderValueText(EnergyPositionMax, decimalSeparator),
       EnergySliderValueText(1, decimalSeparator), EnergySliderValueText(10, decimalSeparator)});
}

// Zoom positions are spoken as whole numbers, so the decimal separator has no use here.
std::string ZoomSliderDescription(int zoomPosition, std::string_view /*decimalSeparator*/) {
  return FillIn(Tr("%1. Magnification of the momentum arrows in the momentum diagram, from %2 "
                   "to %3."),
                {ZoomSliderValueText(zoomPosition), std::to_string(ZoomPositionMin),
                 std::to_string(ZoomPositionMax)});
}

std::string DescribeSetupView(int anglePosition, std::string_view decimalSeparator) {
  return FillIn(Tr("Setup seen from above: the radiation source on the left sends gamma "
                   "radiation to the right onto the scatterer. %1"),
                {SpectrometerPlace(anglePosition, decimalSeparator)});
}

// The state chooses the wording while the numbers are quoted from the read-out texts, so both must
// come from the same recalculation; otherwise the sentence could pair one setting's direction with
// another's values.
std::string DescribeMomentumDiagram(const ScatterState& state, const ReadOutTexts& texts,
                                    int zoomPosition, std::string_view decimalSeparator) {
  // The read-outs live in fixed storage; the sentence is built as a string.
  const std::string sourceMomentum(texts.Edit11.View());
  const std::string photonMomentum(texts.Edit3.View());
  const std::string electronMomentum(texts.Edit4.View());
  const std::string photonAngle(texts.Edit1.View());
  const std::string electronAngle(texts.Edit2.View());

  std::string text = FillIn(Tr("Momentum diagram: the source photon has the momentum %1; its "
                               "arrow points to the right."),
                            {sourceMomentum});
  text += ' ';
  // Without a deflection there is no side to name, so this case leaves out both angle texts.
  if (state.ScatterAngle == 0) {
    text += FillIn(Tr("The scattered photon has the momentum %1 and flies straight on, "
                      "unscattered. The electron receives practically no momentum (%2)."),
                   {photonMomentum, electronMomentum});
  } else {
    // The scattered photon goes up and the electron down unless the diagram is mirrored.
    // TRANSLATORS: %1 and %3 are momenta ("1,602E-22 Ns"), %2 and %4 angles ("50 °").
    const char* pattern =
        state.MirrorSign < 0
            ? Tr("The scattered photon has the momentum %1, turned through %2 downwards from "
                 "the direction of incidence. The recoil electron has the momentum %3 and "
                 "flies off at %4 upwards from the direction of incidence. The arrows of the "
                 "scattered photon and of the electron add up to the arrow of the source "
                 "photon.")
            : Tr("The scattered photon has the momentum %1, turned through %2 upwards from "
                 "the direction of incidence. The recoil electron has the momentum %3 and "
                 "flies off at %4 downwards from the direction of incidence. The arrows of the "
                 "scattered photon and of the electron add up to the arrow of the source "
                 "photon.");
    // Both patterns number their places alike, so one argument list serves either direction; a
    // change of order in one pattern must be made in the other and here.
    text += FillIn(pattern, {photonMomentum, photonAngle, electronMomentum, electronAngle});
  }
  text += ' ';
  // Rounding comes before the comparison with 240, so the two statements cannot contradict each
  // other: 240.5 becomes 240 and counts as fitting, while 241 reaches beyond.
  const Extended drawn = DrawnLength(state.SourceMomentum, zoomPosition);
  // The diagram's origin is the middle of a 480-pixel picture.
  // TRANSLATORS: %1 is "Zoom 20", %2 a whole number of pixels.
  text += FillIn(drawn > 240 ? Tr("%1: the arrow of the source photon is %2 pixels long and "
                                  "reaches beyond the picture.")
                             : Tr("%1: the arrow of the source photon is %2 pixels long."),
                 {ZoomSliderValueText(zoomPosition), Whole(drawn, decimalSeparator)});
  return text;
}

std::string DescribeSpectrum(const ScatterCallValues& values, std::string_view decimalSeparator) {
  const double primary = values.PrimaryWavelength;
  const double scattered = values.ScatteredWavelength;
  // Equal wavelengths end the description here; everything below relies on two distinct lines.
  if (primary == scattered) {
    return FillIn(Tr("Spectrum of the scattered radiation: the unshifted line and the Compton "
                     "line lie on top of each other at %1; there is no shift."),
                  {PicometreText(primary, decimalSeparator)});
  }
  std::string text = FillIn(
      Tr("Spectrum of the scattered radiation: the unshifted line lies "
         "at %1, the Compton line at %2."),
      {PicometreText(primary, decimalSeparator), PicometreText(scattered, decimalSeparator)});
  text += ' ';

  // Both heights come from the same curve, taken once at each line's own wavelength with the other
  // arguments unchanged.
  const double unshiftedHeight =
      SpectrumIntensity(primary, primary, scattered, values.PhotonEnergy);
  const double comptonHeight =
      SpectrumIntensity(scattered, primary, scattered, values.PhotonEnergy);
  const bool unshiftedHigher = unshiftedHeight >= comptonHeight;
  const double higher = unshiftedHigher ? unshiftedHeight : comptonHeight;
  const double lower = unshiftedHigher ? comptonHeight : unshiftedHeight;
  // Dividing the higher by the lower keeps the result from going negative; the lower height must
  // not be zero. Heights of 1.25 and 1 give 25 per cent, while 1.004 and 1 give 0.4, which rounds
  // to 0 and is spoken as equally high.
  const Extended percent = RoundToEven((Extended(higher) / lower - 1) * 100);
  if (percent == 0) {
    text += Tr("Both lines are equally high.");
  } else {
    // TRANSLATORS: %1 is a whole number of per cent.
    text += FillIn(unshiftedHigher ? Tr("The unshifted line is %1 % higher.")
                                   : Tr("The Compton line is %1 % higher."),
                   {Whole(percent, decimalSeparator)});
  }
  text += ' ';
  // The shift is taken from the unrounded wavelengths, so it can differ in the last digit from the
  // spoken ones: 2.004 and 3.006 read "2,00" and "3,01", but their shift reads "1,00".
  text += FillIn(Tr("Shift: %1."), {PicometreText(scattered - primary, decimalSeparator)});
  // With a shift of 2.4263 pm times (1 minus cos alpha), 33 degrees gives about 0.39 pm and still
  // counts as one peak; 34 degrees gives about 0.41 pm and does not.
  if (scattered - primary < MergedLinesDistancePm) {
    text += ' ';
    text += Tr("The two lines overlap into one peak.");
  }
  return text;
}

ViewDescriptions DescribeViews(int anglePosition, int energyPosition, int zoomPosition,
                               std::string_view decimalSeparator) {
  // The separator is needed already here, because the read-out texts come out of this call as
  // finished strings.
  const Kinematics at = KinematicsAt(anglePosition, energyPosition, decimalSeparator);
  // The order must match the fields of ViewDescriptions: all three are strings, so swapped entries
  // would still compile.
  return {DescribeSetupView(anglePosition, decimalSeparator),
          DescribeMomentumDiagram(at.State, at.Texts, zoomPosition, decimalSeparator),
          DescribeSpectrum(at.Values, decimalSeparator)};
}

std::string InfoPictureText(std::string_view decimalSeparator) {
  // Appended piece by piece: a literal put in front of a temporary string trips GCC 12's
  // overlap warning.
  std::string comptonWavelength = "2";
  // The digits are those of ComptonWavelength cut to four decimals; FormatFixed2 would leave only
  // two.
  comptonWavelength += decimalSeparator;
  comptonWavelength += "4263";
  // The info picture's text in reading order, its formula spelt out as it is spoken.
  // TRANSLATORS: %1 is the number 2.4263 with the reader's decimal mark.
  std::string text = Tr("The Compton effect");
  // The heading gets a full stop so that it is spoken as a sentence apart from the text that
  // follows.
  text += ". ";
  text += FillIn(Tr("When gamma radiation of high energy strikes a scatterer, its photons are "
                    "scattered by the weakly bound, almost free electrons of the scatterer. In "
                    "each collision the photon passes part of its energy and of its momentum to "
                    "the electron, which flies off as a recoil electron. The scattered photon "
                    "therefore has a lower energy and hence a longer wavelength than the "
                    "incident one. The increase in wavelength depends only on the scattering "
                    "angle alpha, not on the energy of the radiation and not on the material of "
                    "the scatterer: delta lambda equals lambda C times (1 minus cos alpha), with "
                    "lambda C equal to h over (m e times c) equals %1 times 10 to the minus 12 "
                    "metres."),
                 {comptonWavelength});
  text += ' ';
  text +=
      Tr("Using the program: the sliders change the scattering angle and the energy of the "
         "gamma radiation. The program shows the experimental setup, the momentum diagram "
         "of the collision and the spectrum of the scattered radiation. Pointing with the "
         "mouse into the spectrum shows the wavelength at that place, in picometres, in the "
         "field to the right of the axis label.");
  text += ' ';
  text += Tr("Gammastreu – a simulation of the Compton scattering of gamma radiation.");
  return text;
}
