// The views redrawn step by step, restoring the background only where the previous drawing
// touched it, against the same steps each drawn over a full fresh copy of the background:
// the pixels must be the same after every step, and every pixel that a step changed must
// lie in the area the bitmap reports as changed (what the window repaints). The steps
// cover every slider with single steps, jumps, both ends and changes of direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "model/physics/constants.h"
#include "model/physics/kinematics.h"
#include "pictures/load_picture.h"
#include "platform/canvas.h"
#include "tests/support/bitmap_fixture.h"

namespace {

// An upper limit on the steps of one slider. StepsFor makes fewer than the normal limit, so
// only the sanitizer build's limit cuts them short: to the single steps both ways.
#ifdef GAMMASTREU_SHORT_SWEEPS
constexpr std::size_t StepsPerSlider = 12;
#else
constexpr std::size_t StepsPerSlider = 1000;
#endif
// At other scales each step costs several times more, and the 1x sweep has already walked
// every kind of step: the walk is cut to its first single steps, the ends and some jumps.
constexpr std::size_t StepsPerSliderScaled = std::min<std::size_t>(StepsPerSlider, 30);

struct Positions {
  int angle = -50;
  int energy = 3000;
  int zoom = 20;
};

enum class Slider { Angle, Energy, Zoom };

int& PositionOf(Positions& p, Slider slider) {
  return slider == Slider::Angle ? p.angle : slider == Slider::Energy ? p.energy : p.zoom;
}

struct Range {
  int min, max, largeStep;
};

Range RangeOf(Slider slider) {
  switch (slider) {
    case Slider::Angle:
      return {AnglePositionMin, AnglePositionMax, 1};
    case Slider::Energy:
      return {EnergyPositionMin, EnergyPositionMax, 10};
    case Slider::Zoom:
      return {ZoomPositionMin, ZoomPositionMax, 1};
  }
  return {};
}

// For one slider, from the start positions: single steps up and back, the large step,
// End, single steps down from the end, Home, a run of single steps up, jumps across the
// range in both directions, and back to the start. The other sliders sit at positions that
// the earlier sliders' walks left them in.
std::vector<Positions> StepsFor(Slider slider, Positions start, std::size_t limit) {
  const Range r = RangeOf(slider);
  std::vector<Positions> steps;
  Positions p = start;
  auto go = [&](int position) {
    PositionOf(p, slider) = std::clamp(position, r.min, r.max);
    steps.push_back(p);
  };
  for (int i = 0; i < 6; ++i) go(PositionOf(p, slider) + 1);
  for (int i = 0; i < 9; ++i) go(PositionOf(p, slider) - 1);
  for (int i = 0; i < 3; ++i) go(PositionOf(p, slider) + r.largeStep);
  go(r.max);
  for (int i = 0; i < 5; ++i) go(PositionOf(p, slider) - 1);
  go(r.min);
  for (int i = 0; i < 12; ++i) go(PositionOf(p, slider) + 1);
  const int span = r.max - r.min;
  for (int k = 1; k <= 12; ++k) go(r.min + (k * 7919) % (span + 1));
  go(r.max);
  go(r.min);
  go(PositionOf(start, slider));
  if (steps.size() > limit) steps.resize(limit);
  return steps;
}

struct ViewBitmaps {
  TBitmap diagram;
  TBitmap spectrum;
  TBitmap setup;
};

class IncrementalViewsAt : public testing::Test {
 protected:
  explicit IncrementalViewsAt(double scale)
      : diagramFull_(LoadPictureAt(PictureId::Diagram, scale)),
        spectrumFull_(LoadPictureAt(PictureId::Spectrum, scale)),
        setupFull_(LoadPictureAt(PictureId::Setup, scale)),
        diagramPicture_(diagramFull_),
        spectrumPicture_(spectrumFull_),
        setupPicture_(setupFull_) {}

  ViewBitmaps Fresh() const {
    return {ViewBitmapOver(480, 340, diagramPicture_), ViewBitmapOver(735, 241, spectrumPicture_),
            ViewBitmapOver(420, 419, setupPicture_)};
  }

  void SweepEverySlider(std::size_t stepsPerSlider);
  void ExpectSmallChangedAreas();

  // One step as the window runs it: Recalculate's views, and DrawSetup for the angle.
  void Step(ViewBitmaps& views, const Positions& p, bool angleMoved) const {
    ScatterState state;
    ScatterCallValues values;
    ReadOutTexts texts;
    ComputeKinematics(p.angle, p.energy, ",", state, values, texts);
    DrawRecalculatedViews(state, values, p.zoom, views.diagram, diagramPicture_, views.spectrum,
                          spectrumPicture_);
    if (angleMoved) DrawSetupView(views.setup, setupPicture_, p.angle);
  }

  // The same step over a full copy of every background, as if nothing were known about
  // where the previous drawing lay.
  void FullStep(ViewBitmaps& views, const Positions& p, bool angleMoved) const {
    views.diagram.Canvas().Draw(0, 0, diagramFull_);
    views.spectrum.Canvas().Draw(0, 0, spectrumFull_);
    if (angleMoved) views.setup.Canvas().Draw(0, 0, setupFull_);
    Step(views, p, angleMoved);
  }

  // The pictures as drawn, for the full copies, and packed, as the views restore from them.
  TBitmap diagramFull_;
  TBitmap spectrumFull_;
  TBitmap setupFull_;
  PackedPicture diagramPicture_;
  PackedPicture spectrumPicture_;
  PackedPicture setupPicture_;
};

class IncrementalViews : public IncrementalViewsAt {
 protected:
  IncrementalViews() : IncrementalViewsAt(1) {}
};

class IncrementalViewsScaled : public IncrementalViewsAt,
                               public testing::WithParamInterface<double> {
 protected:
  IncrementalViewsScaled() : IncrementalViewsAt(GetParam()) {}
};

std::string PixelName(int x, int y) {
  std::ostringstream name;
  name << "(" << x << ", " << y << ")";
  return name.str();
}

// The first pixel where two bitmaps differ, or "" when they are equal.
std::string FirstDifference(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) {
        return PixelName(x, y);
      }
    }
  }
  return "";
}

// The first pixel that differs between before and after but lies outside the changed area.
std::string ChangeOutsideArea(const std::vector<std::uint32_t>& before, const TBitmap& after) {
  const RowSpans& changed = after.ChangedArea();
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) {
      const bool differs =
          before[static_cast<std::size_t>(y) * after.Width() + x] != after.ScanLine(y)[x];
      const bool inArea = changed.Covers(y, x);
      if (differs && !inArea) return PixelName(x, y);
    }
  }
  return "";
}

std::vector<std::uint32_t> PixelsOf(const TBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + static_cast<std::size_t>(bitmap.Width()) *
                                             static_cast<std::size_t>(bitmap.Height())};
}

void ClearChanged(ViewBitmaps& views) {
  views.diagram.ClearChangedArea();
  views.spectrum.ClearChangedArea();
  views.setup.ClearChangedArea();
}

void IncrementalViewsAt::SweepEverySlider(std::size_t stepsPerSlider) {
  ViewBitmaps incremental = Fresh();
  ViewBitmaps full = Fresh();
  Positions at;
  Step(incremental, at, true);
  FullStep(full, at, true);
  ClearChanged(incremental);

  for (const Slider slider : {Slider::Angle, Slider::Energy, Slider::Zoom}) {
    for (const Positions& p : StepsFor(slider, at, stepsPerSlider)) {
      const bool angleMoved = p.angle != at.angle;
      const std::vector<std::uint32_t> diagramBefore = PixelsOf(incremental.diagram);
      const std::vector<std::uint32_t> spectrumBefore = PixelsOf(incremental.spectrum);
      const std::vector<std::uint32_t> setupBefore = PixelsOf(incremental.setup);
      Step(incremental, p, angleMoved);
      FullStep(full, p, angleMoved);
      std::ostringstream whereText;
      whereText << "angle " << p.angle << ", energy " << p.energy << ", zoom " << p.zoom;
      const std::string where = whereText.str();

      ASSERT_EQ(FirstDifference(incremental.diagram, full.diagram), "") << "diagram at " << where;
      ASSERT_EQ(FirstDifference(incremental.spectrum, full.spectrum), "")
          << "spectrum at " << where;
      ASSERT_EQ(FirstDifference(incremental.setup, full.setup), "") << "setup at " << where;

      ASSERT_EQ(ChangeOutsideArea(diagramBefore, incremental.diagram), "")
          << "diagram at " << where;
      ASSERT_EQ(ChangeOutsideArea(spectrumBefore, incremental.spectrum), "")
          << "spectrum at " << where;
      ASSERT_EQ(ChangeOutsideArea(setupBefore, incremental.setup), "") << "setup at " << where;
      ClearChanged(incremental);
      at = p;
    }
  }
}

TEST_F(IncrementalViews, EqualAFullRedrawAfterEveryStepOfEverySlider) {
  SweepEverySlider(StepsPerSlider);
}

TEST_P(IncrementalViewsScaled, EqualAFullRedrawAfterEveryStep) {
  SweepEverySlider(StepsPerSliderScaled);
}

INSTANTIATE_TEST_SUITE_P(OneAndAHalfAndTwo, IncrementalViewsScaled, testing::Values(1.5, 2.0));

// The areas stay small: a step restores and repaints a fraction of each view, not all.
void IncrementalViewsAt::ExpectSmallChangedAreas() {
  ViewBitmaps views = Fresh();
  Step(views, {-50, 3000, 20}, true);
  ClearChanged(views);
  Step(views, {-51, 3001, 20}, true);
  const auto share = [](const TBitmap& b) {
    return static_cast<double>(b.ChangedArea().PixelCount()) / (b.Width() * b.Height());
  };
  EXPECT_LT(share(views.diagram), 0.35);
  EXPECT_LT(share(views.spectrum), 0.35);
  EXPECT_LT(share(views.setup), 0.35);
  EXPECT_GT(share(views.spectrum), 0.0);
}

TEST_F(IncrementalViews, RestoreAndRepaintOnlyPartOfEachView) {
  ExpectSmallChangedAreas();
}

TEST_P(IncrementalViewsScaled, RestoreAndRepaintOnlyPartOfEachView) {
  ExpectSmallChangedAreas();
}

// Drawing through the canvas is recorded; writing through the pixel words is not known
// in detail, so the whole bitmap counts as drawn and the next restore copies all of it.
TEST_F(IncrementalViews, DirectPixelWritesMakeTheNextRestoreCopyEverything) {
  ViewBitmaps views = Fresh();
  Step(views, {-50, 3000, 20}, true);
  views.setup.ScanLine(400)[10] = 0xFF123456u;  // far from anything the view draws
  Step(views, {-50, 3000, 20}, true);
  EXPECT_EQ(views.setup.ScanLine(400)[10], setupFull_.ScanLine(400)[10]);
}

// At other scales a step draws again only the spectrum's columns whose stroke moved; a
// write between two steps (through the pixel words, or a step drawn on another bitmap)
// must not leave its trace or a stale column behind.
TEST_P(IncrementalViewsScaled, TheSpectrumsKeptColumnsSurviveWritesBetweenSteps) {
  ViewBitmaps views = Fresh();
  ViewBitmaps other = Fresh();
  Step(views, {-50, 3000, 20}, true);
  Step(views, {-51, 3000, 20}, true);
  views.spectrum.ScanLine(3)[views.spectrum.Width() - 3] = 0xFF123456u;
  Step(other, {10, 5000, 20}, true);
  Step(views, {-52, 3000, 20}, true);
  ViewBitmaps full = Fresh();
  FullStep(full, {-52, 3000, 20}, true);
  EXPECT_EQ(FirstDifference(views.spectrum, full.spectrum), "");
}

// Another background picture than the last one restored from is copied in full.
TEST_F(IncrementalViews, ARestoreFromAnotherPictureCopiesAllOfIt) {
  TBitmap bitmap = ViewBitmapOver(480, 340, diagramPicture_);
  bitmap.RestoreBackground(diagramPicture_);
  TBitmap other = SizedBitmap(480, 340);
  bitmap.RestoreBackground(PackedPicture(other));
  EXPECT_EQ(bitmap.ScanLine(170)[158], PixelFromColor(clWhite));
  EXPECT_EQ(FirstDifference(bitmap, other), "");
}

}  // namespace
