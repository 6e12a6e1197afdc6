// Text. A text box is opaque, so its pixels depend on the font, the two colours, the text
// and the scale alone, not on what lies under it: each box is rendered once and copied
// from then on, which keeps the labels of the views off the cost of a slider step.
// Looking a box up compares in place and allocates nothing.
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/canvas.h"
#include "platform/text_boxes.h"

namespace {

struct RenderedBox {
  std::string family;
  int size;
  TFontStyles style;
  TColor fontColor;
  TColor brushColor;
  double scale;
  std::string text;
  BitmapPixels box;

  bool Matches(const TFont& font, TColor brush, double atScale, std::string_view label) const {
    return size == font.Size && style == font.Style && fontColor == ResolveColor(font.Color) &&
           brushColor == ResolveColor(brush) && scale == atScale && text == label &&
           family == font.Name;
  }
};

// The program draws a handful of different labels, so a short list searched in order is
// both the smallest and the fastest store.
const BitmapPixels& TextBox(const TFont& font, TColor brushColor, double scale,
                            std::string_view text) {
  static std::vector<RenderedBox> rendered;
  for (const RenderedBox& known : rendered) {
    if (known.Matches(font, brushColor, scale, text)) return known.box;
  }
  // Boxes of scales left behind (a zoom passing through many) must not pile up.
  constexpr std::size_t kKept = 32;
  if (rendered.size() >= kKept) rendered.erase(rendered.begin());
  rendered.push_back({font.Name, font.Size, font.Style, ResolveColor(font.Color),
                      ResolveColor(brushColor), scale, std::string(text),
                      RenderTextBox(font, brushColor, text, scale)});
  return rendered.back().box;
}

}  // namespace

TPoint TCanvas::TextExtent(std::string_view text) const {
  return MeasureTextBox(Font, text);
}

// (x, y) is in layout pixels; the box lands on the device pixel nearest to it.
void TCanvas::TextOut(int x, int y, std::string_view text) {
  TextOutAt(x, y, text);
}

// The same for a corner between layout pixels, as the views give it at other scales.
void TCanvas::TextOutAt(double x, double y, std::string_view text) {
  const double scale = bitmap_.Scale();
  Draw(static_cast<int>(std::nearbyint(x * scale)), static_cast<int>(std::nearbyint(y * scale)),
       TextBox(Font, Brush.Color, scale, text));
}
