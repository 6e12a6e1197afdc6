// Text. A text box is opaque and its glyphs carry no anti-aliasing, so its pixels depend
// on the font, the two colours and the text alone, not on what lies under it: each box is
// rendered once and copied from then on, which keeps the labels of the views off the cost
// of a slider step. Looking a box up compares in place and allocates nothing.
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
  TBitmap box;

  bool Matches(const TFont& font, TColor brush, std::string_view label) const {
    return size == font.Size && style == font.Style && fontColor == ResolveColor(font.Color) &&
           brushColor == ResolveColor(brush) && text == label && family == font.Name;
  }
};

// The program draws a handful of different labels, so a short list searched in order is
// both the smallest and the fastest store.
const TBitmap& TextBox(const TFont& font, TColor brushColor, std::string_view text) {
  static std::vector<RenderedBox> rendered;
  for (const RenderedBox& known : rendered) {
    if (known.Matches(font, brushColor, text)) return known.box;
  }
  rendered.push_back({font.Name, font.Size, font.Style, ResolveColor(font.Color),
                      ResolveColor(brushColor), std::string(text),
                      RenderTextBox(font, brushColor, text)});
  return rendered.back().box;
}

}  // namespace

TPoint TCanvas::TextExtent(std::string_view text) const {
  return MeasureTextBox(Font, text);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  Draw(x, y, TextBox(Font, Brush.Color, text));
}
