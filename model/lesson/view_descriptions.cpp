#include "model/lesson/view_descriptions.h"

#include <cstdlib>

#include "model/physics/constants.h"
#include "model/physics/kinematics.h"
#include "model/physics/number_format.h"
#include "model/physics/spectrum.h"

namespace {

constexpr std::string_view Degrees = " \u00B0";
constexpr std::string_view Picometres = " pm";

// Below this distance the two lines' peaks run into one hump on the plot: each Gaussian
// falls to 1/e within about 0.2 pm of its centre.
constexpr double MergedLinesDistancePm = 0.4;

std::string Whole(Extended value, std::string_view separator) {
  return FormatGeneral(value, separator);
}

std::string PicometreText(double wavelength, std::string_view separator) {
  return FormatFixed2(wavelength, separator) + std::string(Picometres);
}

// Where the spectrometer stands, as one sentence; the setup view's angle is -position.
std::string SpectrometerPlace(int anglePosition, std::string_view separator) {
  const int angle = -anglePosition;
  const int magnitude = std::abs(angle);
  if (angle == 0) {
    return "Das Spektrometer steht in Vorw\u00E4rtsrichtung hinter dem Streuk\u00F6rper auf dem "
           "Strahl.";
  }
  std::string sentence = "Das Spektrometer steht unter " + Whole(magnitude, separator) +
                         std::string(Degrees) + " zur Vorw\u00E4rtsrichtung " +
                         (angle > 0 ? "oberhalb" : "unterhalb") + " des Strahls";
  if (magnitude == 90) {
    sentence += ", senkrecht zum Strahl";
  } else if (magnitude > 90) {
    sentence += ", also r\u00FCckw\u00E4rts zur Quelle hin";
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

std::string EnergySliderValueText(int energyPosition, std::string_view decimalSeparator) {
  return FormatGeneral(Extended(energyPosition) / 10, decimalSeparator) + " keV";
}

std::string ZoomSliderValueText(int zoomPosition) {
  return "Zoom " + std::to_string(zoomPosition);
}

std::string AngleSliderDescription(int anglePosition, std::string_view decimalSeparator) {
  return "Streuwinkel " + AngleSliderValueText(anglePosition, decimalSeparator) + ". " +
         SpectrometerPlace(anglePosition, decimalSeparator) +
         " Positive Winkel liegen oberhalb, negative unterhalb des Strahls, von 170" +
         std::string(Degrees) + " bis -170" + std::string(Degrees) +
         ". Pfeil nach oben dreht das Spektrometer nach oben, Pfeil nach unten nach unten.";
}

std::string EnergySliderDescription(int energyPosition, std::string_view decimalSeparator) {
  return "Energie der Gammastrahlung " + EnergySliderValueText(energyPosition, decimalSeparator) +
         ". Von " + EnergySliderValueText(EnergyPositionMin, decimalSeparator) + " bis " +
         EnergySliderValueText(EnergyPositionMax, decimalSeparator) + " in Schritten von " +
         EnergySliderValueText(1, decimalSeparator) +
         "; Bild auf und Bild ab: " + EnergySliderValueText(10, decimalSeparator) + ".";
}

std::string ZoomSliderDescription(int zoomPosition, std::string_view /*decimalSeparator*/) {
  return ZoomSliderValueText(zoomPosition) + ". Vergr\u00F6\u00DFerung der Impulspfeile im " +
         "Impulsdiagramm, von " + std::to_string(ZoomPositionMin) + " bis " +
         std::to_string(ZoomPositionMax) + ".";
}

std::string DescribeSetupView(int anglePosition, std::string_view decimalSeparator) {
  return "Versuchsaufbau von oben: Die Strahlungsquelle links sendet Gammastrahlung nach "
         "rechts auf den Streuk\u00F6rper. " +
         SpectrometerPlace(anglePosition, decimalSeparator);
}

std::string DescribeMomentumDiagram(const ScatterState& state, const ReadOutTexts& texts,
                                    int zoomPosition, std::string_view decimalSeparator) {
  // The scattered photon goes up and the electron down unless the diagram is mirrored.
  const bool mirrored = state.MirrorSign < 0;
  const char* photonSide = mirrored ? "unten" : "oben";
  const char* electronSide = mirrored ? "oben" : "unten";
  // The read-outs live in fixed storage; the sentence is built as a string.
  const std::string sourceMomentum(texts.Edit11.View());
  const std::string photonMomentum(texts.Edit3.View());
  const std::string electronMomentum(texts.Edit4.View());
  const std::string photonAngle(texts.Edit1.View());
  const std::string electronAngle(texts.Edit2.View());

  std::string text = "Impulsdiagramm: Das Quellphoton hat den Impuls " + sourceMomentum +
                     ", sein Pfeil zeigt nach rechts. ";
  if (state.ScatterAngle == 0) {
    text += "Das gestreute Photon hat den Impuls " + photonMomentum +
            " und fliegt ungestreut geradeaus weiter. Das Elektron erh\u00E4lt praktisch keinen "
            "Impuls (" +
            electronMomentum + ").";
  } else {
    text += "Das gestreute Photon hat den Impuls " + photonMomentum + ", um " + photonAngle +
            " gegen die Einfallsrichtung nach " + photonSide +
            " gedreht. Das Elektron hat den Impuls " + electronMomentum + " und fliegt unter " +
            electronAngle + " gegen die Einfallsrichtung nach " + electronSide +
            ". Die Pfeile des gestreuten Photons und des Elektrons ergeben zusammen den Pfeil des "
            "Quellphotons.";
  }
  // Appended piece by piece: a literal put in front of a temporary string trips GCC 12's
  // overlap warning.
  text += ' ';
  text += ZoomSliderValueText(zoomPosition);
  text += ": Der Pfeil des Quellphotons ist ";
  text += Whole(DrawnLength(state.SourceMomentum, zoomPosition), decimalSeparator);
  text += " Pixel lang";
  // The diagram's origin is the middle of a 480-pixel picture.
  if (DrawnLength(state.SourceMomentum, zoomPosition) > 240) text += " und ragt aus dem Bild";
  return text + ".";
}

std::string DescribeSpectrum(const ScatterCallValues& values, std::string_view decimalSeparator) {
  const double primary = values.PrimaryWavelength;
  const double scattered = values.ScatteredWavelength;
  std::string text = "Spektrum der gestreuten Strahlung: ";
  if (primary == scattered) {
    return text + "Die unverschobene Linie und die Compton-Linie liegen \u00FCbereinander bei " +
           PicometreText(primary, decimalSeparator) + "; es gibt keine Verschiebung.";
  }
  text += "Die unverschobene Linie liegt bei " + PicometreText(primary, decimalSeparator) +
          ", die Compton-Linie bei " + PicometreText(scattered, decimalSeparator) + ". ";

  const double unshiftedHeight =
      SpectrumIntensity(primary, primary, scattered, values.PhotonEnergy);
  const double comptonHeight =
      SpectrumIntensity(scattered, primary, scattered, values.PhotonEnergy);
  const bool unshiftedHigher = unshiftedHeight >= comptonHeight;
  const double higher = unshiftedHigher ? unshiftedHeight : comptonHeight;
  const double lower = unshiftedHigher ? comptonHeight : unshiftedHeight;
  const Extended percent = RoundToEven((Extended(higher) / lower - 1) * 100);
  if (percent == 0) {
    text += "Beide Linien sind gleich hoch. ";
  } else {
    text += std::string(unshiftedHigher ? "Die unverschobene Linie" : "Die Compton-Linie") +
            " ist um " + Whole(percent, decimalSeparator) + " % h\u00F6her. ";
  }
  text += "Verschiebung: " + PicometreText(scattered - primary, decimalSeparator) + ".";
  if (scattered - primary < MergedLinesDistancePm) {
    text += " Die beiden Linien \u00FCberlappen sich zu einem Gipfel.";
  }
  return text;
}

ViewDescriptions DescribeViews(int anglePosition, int energyPosition, int zoomPosition,
                               std::string_view decimalSeparator) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(anglePosition, energyPosition, decimalSeparator, state, values, texts);
  return {DescribeSetupView(anglePosition, decimalSeparator),
          DescribeMomentumDiagram(state, texts, zoomPosition, decimalSeparator),
          DescribeSpectrum(values, decimalSeparator)};
}

std::string InfoPictureText(std::string_view decimalSeparator) {
  const std::string s(decimalSeparator);
  return "Der Compton-Effekt. "
         "Trifft Gammastrahlung hoher Energie auf einen Streuk\u00F6rper, so werden ihre "
         "Photonen an den schwach gebundenen, nahezu freien Elektronen des Streuk\u00F6rpers "
         "gestreut. Bei jedem Sto\u00DF gibt das Photon einen Teil seiner Energie und seines "
         "Impulses an das Elektron ab, das als R\u00FCcksto\u00DFelektron davonfliegt. Das "
         "gestreute Photon hat daher eine kleinere Energie und folglich eine gr\u00F6\u00DFere "
         "Wellenl\u00E4nge als das einfallende. Die Zunahme der Wellenl\u00E4nge h\u00E4ngt "
         "allein vom Streuwinkel Alpha ab, nicht von der Energie der Strahlung und nicht vom "
         "Stoff des Streuk\u00F6rpers: "
         "Delta Lambda gleich Lambda C mal (1 minus cos Alpha), mit Lambda C gleich h durch "
         "(m e mal c) gleich 2" +
         s +
         "4263 mal 10 hoch minus 12 Meter. "
         "Zur Bedienung des Programms: "
         "Mit den Schiebereglern lassen sich der Streuwinkel und die Energie der "
         "Gammastrahlung ver\u00E4ndern. "
         "Das Programm zeigt den Versuchsaufbau, das Impulsdiagramm des Sto\u00DFes und das "
         "Spektrum der gestreuten Strahlung. "
         "Zeigt man mit der Maus in das Spektrum, so erscheint die Wellenl\u00E4nge an dieser "
         "Stelle in Pikometern im Feld rechts neben der Achsenbeschriftung. "
         "Gammastreu \u2013 eine Simulation der Compton-Streuung von Gammastrahlung.";
}
