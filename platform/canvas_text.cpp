// Text. A text box is opaque and its glyphs carry no anti-aliasing, so its pixels depend
// on the font, the two colours and the text alone, not on what lies under it: each box is
// rendered once and copied from then on, which keeps the labels of the views off the cost
// of a slider step. Looking a box up compares in place and allocates nothing.
#include <cmath>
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
  std::string text;
  double scale;
  TBitmap box;

  bool Matches(const TFont& font, TColor brush, std::string_view label, double at) const {
    return scale == at && size == font.Size && style == font.Style &&
           fontColor == ResolveColor(font.Color) && brushColor == ResolveColor(brush) &&
           text == label && family == font.Name;
  }
};

// A change of scale makes the boxes of the old scale useless; beyond this many boxes they
// are dropped, so that zooming through many scales does not grow the store for ever.
constexpr std::size_t kBoxesKept = 32;

// The program draws a handful of different labels, so a short list searched in order is
// both the smallest and the fastest store.
const TBitmap& TextBox(const TFont& font, TColor brushColor, std::string_view text, double scale) {
  static std::vector<RenderedBox> rendered;
  for (const RenderedBox& known : rendered) {
    if (known.Matches(font, brushColor, text, scale)) return known.box;
  }
  if (rendered.size() >= kBoxesKept) {
    std::erase_if(rendered, [scale](const RenderedBox& box) { return box.scale != scale; });
  }
  rendered.push_back({font.Name, font.Size, font.Style, ResolveColor(font.Color),
                      ResolveColor(brushColor), std::string(text), scale,
                      scale == 1 ? RenderTextBox(font, brushColor, text)
                                 : RenderTextBox(font, brushColor, text, scale)});
  return rendered.back().box;
}

}  // namespace

TPoint TCanvas::TextExtent(std::string_view text) const {
  return MeasureTextBox(Font, text);
}

// At scale s the box is rendered at device resolution and its top-left corner lands on
// the device pixel nearest to s times the layout corner.
void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (bitmap_.Scale() == 1) {
    Draw(x, y, TextBox(Font, Brush.Color, text, 1));
    return;
  }
  TextOutAt(x, y, text);
}

void TCanvas::TextOutAt(double x, double y, std::string_view text) {
  const double scale = bitmap_.Scale();
  Draw(static_cast<int>(std::nearbyint(x * scale)), static_cast<int>(std::nearbyint(y * scale)),
       TextBox(Font, Brush.Color, text, scale));
}
