// The words spoken for the sliders and the three views: the values in the read-outs'
// formats, the sides and directions as the pictures show them, the special cases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "model/lesson/view_descriptions.h"
#include "model/physics/kinematics.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Angles are passed as slider positions in degrees and energies in tenths of a keV, so 551 is
// spoken as 55,1 keV. A whole number of keV drops its decimal: 8000 gives "800 keV", not "800,0
// keV". The exact comparison at 0 also rules out a negated zero spoken as "-0 °". The second
// argument is the decimal separator, and both kinds are covered.
TEST(SliderValueTexts, SpeakTheSettingWithItsUnit) {
  struct Case {
    std::string spoken;
    std::string expected;
  };
  const Case cases[] = {
      // The setup view's angle is -position: the start position shows the arm above.
      {AngleSliderValueText(-50, ","), "50 \u00B0"},
      {AngleSliderValueText(50, ","), "-50 \u00B0"},
      {AngleSliderValueText(0, ","), "0 \u00B0"},
      {AngleSliderValueText(-170, ","), "170 \u00B0"},
      {EnergySliderValueText(3000, ","), "300 keV"},
      {EnergySliderValueText(551, ","), "55,1 keV"},
      {EnergySliderValueText(7999, "."), "799.9 keV"},
      {EnergySliderValueText(8000, ","), "800 keV"},
      {ZoomSliderValueText(20), "Zoom 20"},
      {ZoomSliderValueText(150), "Zoom 150"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.spoken, c.expected);
}

// The signed value and the place are worded differently: position 50 reads as -50 °, but the
// spectrometer's place is given as an unsigned 50 ° plus the side, "unterhalb".
TEST(SliderDescriptions, CarryTheValueTheSideAndTheRange) {
  const std::string above = AngleSliderDescription(-50, ",");
  EXPECT_THAT(above, HasSubstr("Streuwinkel 50 \u00B0."));
  EXPECT_THAT(above, HasSubstr("oberhalb des Strahls."));
  EXPECT_THAT(AngleSliderDescription(50, ","), HasSubstr("Streuwinkel -50 \u00B0. Das "
                                                         "Spektrometer steht unter 50 \u00B0 "
                                                         "zur Vorw\u00E4rtsrichtung unterhalb"));
  EXPECT_EQ(EnergySliderDescription(3001, ","),
            "Energie der Gammastrahlung 300,1 keV. Von 55 keV bis 800 keV in Schritten von "
            "0,1 keV; Bild auf und Bild ab: 1 keV.");
  // The full stop and space after the number keep a longer one, such as "Zoom 50", from matching.
  EXPECT_THAT(ZoomSliderDescription(5, ","), HasSubstr("Zoom 5. "));
}

TEST(SetupViewDescription, SaysTheAngleAndTheSideOfTheBeam) {
  struct Case {
    int position;
    // The part of the sentence that varies with the position; the loop puts the fixed opening in
    // front of it.
    const char* place;
  };
  // Besides one plain angle on either side, these are the positions with wording of their own:
  // straight ahead names no angle or side, 90 ° adds that it is perpendicular, and 170 ° adds that
  // it points back towards the source.
  const Case cases[] = {
      {-50, "unter 50 \u00B0 zur Vorw\u00E4rtsrichtung oberhalb des Strahls."},
      {50, "unter 50 \u00B0 zur Vorw\u00E4rtsrichtung unterhalb des Strahls."},
      {0, "in Vorw\u00E4rtsrichtung hinter dem Streuk\u00F6rper auf dem Strahl."},
      {-90,
       "unter 90 \u00B0 zur Vorw\u00E4rtsrichtung oberhalb des Strahls, senkrecht zum "
       "Strahl."},
      {170,
       "unter 170 \u00B0 zur Vorw\u00E4rtsrichtung unterhalb des Strahls, also "
       "r\u00FCckw\u00E4rts zur Quelle hin."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeSetupView(c.position, ","),
              std::string("Versuchsaufbau von oben: Die Strahlungsquelle links sendet "
                          "Gammastrahlung nach rechts auf den Streuk\u00F6rper. Das Spektrometer "
                          "steht ") +
                  c.place)
        << c.position;
  }
}

TEST(ViewDescriptions, AtTheStartPositionsInFull) {
  // The arguments are the angle position, the energy in tenths of a keV, the zoom and the decimal
  // separator: 50 ° above the beam, 300 keV, zoom 20.
  const ViewDescriptions views = DescribeViews(-50, 3000, 20, ",");
  // The numbers belong together: 300 keV divided by the speed of light is 1,603E-22 Ns, and the
  // two outgoing momenta add up to it as vectors, not as lengths.
  EXPECT_EQ(views.MomentumDiagram,
            "Impulsdiagramm: Das Quellphoton hat den Impuls 1,603E-22 Ns, sein Pfeil zeigt nach "
            "rechts. Das gestreute Photon hat den Impuls 1,325E-22 Ns, um 50 \u00B0 gegen die "
            "Einfallsrichtung nach oben gedreht. Das Elektron hat den Impuls 1,263E-22 Ns und "
            "fliegt unter 53,50 \u00B0 gegen die Einfallsrichtung nach unten. Die Pfeile des "
            "gestreuten Photons und des Elektrons ergeben zusammen den Pfeil des Quellphotons. "
            "Zoom 20: Der Pfeil des Quellphotons ist 118 Pixel lang.");
  // The shift is 2,4263 pm times (1 - cos 50 °), about 0,87 pm, which takes the line from 4,13 pm
  // to 5,00 pm.
  EXPECT_EQ(views.Spectrum,
            "Spektrum der gestreuten Strahlung: Die unverschobene Linie liegt bei 4,13 pm, die "
            "Compton-Linie bei 5,00 pm. Die unverschobene Linie ist um 30 % h\u00F6her. "
            "Verschiebung: 0,87 pm.");
  EXPECT_EQ(views.SetupView, DescribeSetupView(-50, ","));
}

TEST(MomentumDiagramDescription, FollowsTheMirrorTheZeroAngleAndTheZoom) {
  // Above 0 the diagram is mirrored: the photon goes down, the electron up.
  const std::string mirrored = DescribeViews(50, 3000, 20, ",").MomentumDiagram;
  EXPECT_THAT(mirrored, HasSubstr("Einfallsrichtung nach unten gedreht"));
  EXPECT_THAT(mirrored, HasSubstr("53,50 \u00B0 gegen die Einfallsrichtung nach oben."));

  // Without scattering the photon keeps its whole momentum and the electron gets none, so the text
  // needs a wording without directions of deflection.
  const std::string straight = DescribeViews(0, 3000, 20, ",").MomentumDiagram;
  EXPECT_THAT(straight, HasSubstr("ungestreut geradeaus weiter"));
  EXPECT_THAT(straight, HasSubstr("praktisch keinen Impuls (0,000E+0 Ns)"));
  // The electron angle read-out (a right angle by the guard) means nothing here.
  EXPECT_THAT(straight, Not(HasSubstr("90,00")));

  // The arrow's length grows with energy times zoom. From about 117,7 pixels at 300 keV and zoom
  // 20, 55 keV at zoom 5 gives 117,7 * 55/300 * 5/20, about 5,4, spoken as 5.
  EXPECT_THAT(DescribeViews(-50, 550, 5, ",").MomentumDiagram,
              HasSubstr("Zoom 5: Der Pfeil des Quellphotons ist 5 Pixel lang."));
  // By the same proportion 800 keV at zoom 150 gives 2354 pixels, and the text adds that the arrow
  // leaves the picture.
  EXPECT_THAT(DescribeViews(-50, 8000, 150, ",").MomentumDiagram,
              HasSubstr("Zoom 150: Der Pfeil des Quellphotons ist 2354 Pixel lang und ragt aus "
                        "dem Bild."));
}

TEST(SpectrumDescription, SaysWhichLineIsHigherAndTheShift) {
  // At 55 keV the Compton line is the higher one.
  EXPECT_THAT(DescribeViews(-50, 550, 20, ",").Spectrum,
              HasSubstr("liegt bei 22,54 pm, die Compton-Linie bei 23,41 pm. Die Compton-Linie "
                        "ist um 2 % h\u00F6her. Verschiebung: 0,87 pm."));
  // The shift depends on the angle alone.
  EXPECT_THAT(DescribeViews(-50, 8000, 20, ",").Spectrum, HasSubstr("Verschiebung: 0,87 pm."));
  // Near backscattering the shift is close to its maximum of twice 2,4263 pm: 1 - cos 170 ° is
  // about 1,985, which gives 4,82 pm.
  EXPECT_THAT(DescribeViews(170, 8000, 20, ".").Spectrum,
              HasSubstr("bei 1.55 pm, die Compton-Linie bei 6.37 pm. Die unverschobene Linie ist "
                        "um 138 % h\u00F6her. Verschiebung: 4.82 pm."));
  // Close lines run into one hump on the plot.
  EXPECT_THAT(DescribeViews(-20, 3000, 20, ",").Spectrum,
              HasSubstr("Verschiebung: 0,15 pm. Die beiden Linien \u00FCberlappen sich"));
  // At 0 ° the factor 1 - cos is 0 and the lines coincide. Comparing the full text also shows that
  // no height comparison or overlap remark is added.
  EXPECT_EQ(DescribeViews(0, 3000, 20, ",").Spectrum,
            "Spektrum der gestreuten Strahlung: Die unverschobene Linie und die Compton-Linie "
            "liegen \u00FCbereinander bei 4,13 pm; es gibt keine Verschiebung.");
}

TEST(InfoPictureText, ReadsTheFormulaWithTheLocalesSeparator) {
  // The same constant is read with both separators, so a separator fixed in the text would fail
  // one of the two checks.
  EXPECT_THAT(InfoPictureText(","), HasSubstr("gleich 2,4263 mal 10 hoch minus 12 Meter."));
  EXPECT_THAT(InfoPictureText("."), HasSubstr("gleich 2.4263 mal 10"));
  EXPECT_THAT(InfoPictureText(","), testing::StartsWith("Der Compton-Effekt. "));
}

}  // namespace
