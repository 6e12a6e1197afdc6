// Costs of the canvas operations that every slider step uses most.
#include <benchmark/benchmark.h>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"
#include "platform/text_boxes.h"

namespace {

TBitmap MakeBitmap(int width, int height) {
  TBitmap bitmap;
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  return bitmap;
}

// The spectrum's background restored before every redraw.
void BM_DrawSpectrumBackground(benchmark::State& state) {
  TBitmap picture = MakeBitmap(735, 241);
  for (int y = 0; y < 241; ++y)
    for (int x = 0; x < 735; ++x) picture.Canvas().SetPixel(x, y, RGBColor(x, y, x ^ y));
  TBitmap target = MakeBitmap(735, 241);
  for (auto _ : state) {
    target.Canvas().Draw(0, 0, picture);
    benchmark::DoNotOptimize(target.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawSpectrumBackground);

// The largest ball: a 2-pixel rim of radius 24, filled from its centre (the fill timed).
void BM_FloodFillBallOfRadius24(benchmark::State& state) {
  TBitmap bitmap = MakeBitmap(480, 340);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen.Color = clBlue;
  canvas.Pen.Width = 2;
  bool silver = false;
  for (auto _ : state) {
    state.PauseTiming();
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(30 - 24, 120 - 24, 30 + 24, 120 + 24);
    canvas.Brush.Color = silver ? clSilver : clWhite;
    silver = !silver;
    state.ResumeTiming();
    canvas.FloodFill(30, 120, clBlue, TFillStyle::fsBorder);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFillBallOfRadius24);

// The same ball's ellipse on its own.
void BM_EllipseBallOfRadius24(benchmark::State& state) {
  TBitmap bitmap = MakeBitmap(480, 340);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen.Width = 2;
  for (auto _ : state) {
    canvas.Ellipse(30 - 24, 120 - 24, 30 + 24, 120 + 24);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EllipseBallOfRadius24);

// The "Spektrometer" label of the setup view.
void BM_TextOutLabel(benchmark::State& state) {
  TBitmap bitmap = MakeBitmap(420, 419);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Font.Size = 10;
  canvas.Font.Style.Bold = true;
  for (auto _ : state) {
    canvas.TextOut(200, 100, "Spektrometer");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOutLabel);

// Rendering that label's box from the embedded font, once per scale (TextOut caches it):
// the cost a scale change adds. The argument is the scale in percent.
void BM_RenderTextBoxLabel(benchmark::State& state) {
  TFont font;
  font.Size = 10;
  font.Style.Bold = true;
  const double scale = static_cast<double>(state.range(0)) / 100;
  for (auto _ : state) {
    BitmapPixels box = RenderTextBox(font, clWhite, "Spektrometer", scale);
    benchmark::DoNotOptimize(box.Bits());
  }
}
BENCHMARK(BM_RenderTextBoxLabel)->Arg(100)->Arg(150)->Arg(200)->Arg(400);

// The smooth shapes of the views at 200 %, each on the diagram's bitmap, restored between
// runs as a slider step restores it.
TBitmap MakeBitmapAt(int width, int height, double scale) {
  TBitmap bitmap = WhiteBitmapAt(width, height, scale);
  return bitmap;
}

enum class SmoothShape { LongVector, Ring, Disc, Arc };

void SmoothShapeAt2(benchmark::State& state, SmoothShape shape) {
  const PackedPicture picture(MakeBitmapAt(480, 340, 2));
  TBitmap bitmap = MakeBitmapAt(480, 340, 2);
  TCanvas& canvas = bitmap.Canvas();
  for (auto _ : state) {
    bitmap.RestoreBackground(picture);
    switch (shape) {
      case SmoothShape::LongVector:  // the photon vector at a large angle
        canvas.StrokeSegment(160.5, 170.5, 20.5, 30.5, 2, clRed);
        break;
      case SmoothShape::Ring:  // the largest ball's rim
        canvas.StrokeCircle(60, 120, 24, 2, clBlue);
        break;
      case SmoothShape::Disc:  // and its inside
        canvas.FillDisc(60, 120, 23, clSilver);
        break;
      case SmoothShape::Arc:  // the angle's arc of the setup view
        canvas.StrokeArc(210.5, 210.5, 40, 1, 2.5, -0.8011436155469337, 0.5984721441039565, 1,
                         clGray);
        break;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(SmoothShapeAt2, long_vector, SmoothShape::LongVector);
BENCHMARK_CAPTURE(SmoothShapeAt2, ring, SmoothShape::Ring);
BENCHMARK_CAPTURE(SmoothShapeAt2, disc, SmoothShape::Disc);
BENCHMARK_CAPTURE(SmoothShapeAt2, arc, SmoothShape::Arc);

}  // namespace
