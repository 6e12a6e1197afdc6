// One slider step of the model, the read-out texts and the three views allocates nothing
// on the heap once its buffers have grown: counted by this program's own allocation
// functions around the step, over steps of every slider.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "model/physics/constants.h"
#include "model/physics/kinematics.h"
#include "model/physics/number_format.h"
#include "pictures/load_picture.h"
#include "platform/canvas.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/view_set.h"

namespace {

struct Positions {
  int angle, energy, zoom;
};

// Single steps, jumps and both ends of every slider, and the three together.
std::vector<Positions> Walk() {
  std::vector<Positions> walk;
  for (int angle = AnglePositionMin; angle <= AnglePositionMax; angle += 7) {
    walk.push_back({angle, 3000, 20});
  }
  for (int energy = EnergyPositionMin; energy <= EnergyPositionMax; energy += 331) {
    walk.push_back({-50, energy, 20});
  }
  for (int zoom = ZoomPositionMin; zoom <= ZoomPositionMax; zoom += 9) {
    walk.push_back({50, 8000, zoom});
  }
  walk.push_back({AnglePositionMax, EnergyPositionMin, ZoomPositionMax});
  walk.push_back({0, EnergyPositionMax, ZoomPositionMin});
  walk.push_back({-1, 5110, 150});
  walk.push_back({1, 551, 5});
  return walk;
}

// At scale 1 the exact operations; at 2 the smooth ones, whose buffers are sized when the
// bitmap gets its size and scale.
class CoreStep : public testing::TestWithParam<double> {};

TEST_P(CoreStep, AllocatesNothingInSteadyState) {
  const double scale = GetParam();
  ViewSet views(scale);
  ScatterState state;
  ReadOutTexts texts;
  const std::vector<Positions> walk = Walk();

  auto step = [&](const Positions& p) {
    ScatterCallValues values;
    ComputeKinematics(p.angle, p.energy, ",", state, values, texts);
    DrawRecalculatedViews(state, values, p.zoom, views.diagram, views.diagramPicture,
                          views.spectrum, views.spectrumPicture);
    DrawSetupView(views.setup, views.setupPicture, p.angle);
  };

  // The first walk renders the labels once and lets the fill's buffers grow.
  for (const Positions& p : walk) step(p);

  for (const Positions& p : walk) {
    allocation_counter::Start();
    step(p);
    const std::uint64_t allocations = allocation_counter::Stop();
    ASSERT_EQ(allocations, 0u) << "scale " << scale << ", angle " << p.angle << ", energy "
                               << p.energy << ", zoom " << p.zoom;
  }
  // The step did run: the last position's texts are there.
  EXPECT_EQ(texts.Edit8, "55,1");
}

INSTANTIATE_TEST_SUITE_P(OneAndTwo, CoreStep, testing::Values(1.0, 2.0));

// The counter itself sees allocations, and the text wrappers for other callers do allocate
// where their result is longer than a short string.
TEST(AllocationCounter, SeesAllocations) {
  allocation_counter::Start();
  std::vector<int>* numbers = new std::vector<int>(100);
  const std::string text = FormatGeneral(123456.789012345L, ",") + " and more than fifteen";
  const std::uint64_t allocations = allocation_counter::Stop();
  delete numbers;
  EXPECT_GE(allocations, 2u);
  EXPECT_EQ(text, "123456,789012345 and more than fifteen");
}

}  // namespace
