// The captions' fits that the build writes down and a front end takes at its start: they
// are what the search finds, and pictures drawn from them are the searched pictures.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/lesson/catalog.h"
#include "pictures/drawing/picture_drawing.h"
#include "pictures/saved_fits/saved_fits.h"
#include "platform/ink_text.h"
#include "tests/support/bitmap_fixture.h"

namespace {

std::array<TBitmap, 3> DrawnPictures(double scale) {
  return {DrawSetupPicture(scale), DrawSpectrumPicture(scale), DrawDiagramPicture(scale)};
}

// A fit's fields as one line, so that a difference names the caption and the field.
std::string Line(const SavedInkFit& f) {
  return std::string(f.text) + " face " + std::to_string(f.typeface) + " box " +
         std::to_string(f.boxWidth) + "x" + std::to_string(f.boxHeight) + " rule " +
         std::to_string(f.rule) + "/" + std::to_string(f.ruleSize) + " size " +
         std::to_string(f.pixelSize) + " stretch " + std::to_string(f.stretchPercent) + " ink " +
         std::to_string(f.inkLeft) + "," + std::to_string(f.inkTop) + "," +
         std::to_string(f.inkRight) + "," + std::to_string(f.inkBottom) + " top " +
         std::to_string(f.countedTop) + " filling " + std::to_string(f.lineFillingSize);
}

std::vector<std::string> Lines(std::span<const SavedInkFit> fits) {
  std::vector<std::string> lines;
  for (const SavedInkFit& fit : fits) lines.push_back(Line(fit));
  return lines;
}

class SavedFits : public testing::Test {
 protected:
  void TearDown() override {
    ForgetInkFits();
    SetCurrentLanguage("de");
  }
};

TEST_F(SavedFits, AreWhatTheSearchFindsInEveryLanguage) {
  ForgetInkFits();
  for (const CatalogLanguage& language : CatalogLanguages()) {
    SetCurrentLanguage(language.Code);
    DrawnPictures(1);
  }
  EXPECT_EQ(Lines(SavedInkFitsMade()), Lines(SavedFitsOfThisBuild()));
}

// At a scale other than 1, where the captions are smooth, in every language: the same pixels,
// and no caption searched again.
TEST_F(SavedFits, DrawThePicturesTheSearchDraws) {
  for (const CatalogLanguage& language : CatalogLanguages()) {
    SCOPED_TRACE(language.Code);
    SetCurrentLanguage(language.Code);
    ForgetInkFits();
    const std::array<TBitmap, 3> searched = DrawnPictures(1.5);
    ForgetInkFits();
    TakeSavedInkFits(SavedFitsOfThisBuild());
    const std::array<TBitmap, 3> taken = DrawnPictures(1.5);
    for (int picture = 0; picture < 3; ++picture) {
      EXPECT_TRUE(SamePixels(searched[picture], taken[picture])) << "picture " << picture;
    }
    EXPECT_EQ(SavedInkFitsMade().size(), SavedFitsOfThisBuild().size());
  }
}

}  // namespace
