// Text. A text box is opaque and its glyphs carry no anti-aliasing, so its pixels depend
// on the font, the two colours and the text alone, not on what lies under it: each box is
// rendered once and copied from then on, which keeps the labels of the views off the cost
// of a slider step.
#include <map>
#include <tuple>

#include "platform/canvas.h"
#include "platform/text_boxes.h"

namespace {

struct TextBoxKey {
  std::string family;
  int size;
  bool bold;
  bool italic;
  TColor fontColor;
  TColor brushColor;
  std::string text;
  // Spelled out: the web build's standard library has no <=> for strings yet.
  friend bool operator<(const TextBoxKey& a, const TextBoxKey& b) {
    return std::tie(a.family, a.size, a.bold, a.italic, a.fontColor, a.brushColor, a.text) <
           std::tie(b.family, b.size, b.bold, b.italic, b.fontColor, b.brushColor, b.text);
  }
};

// The program draws a handful of different labels, so the store stays small.
const TBitmap& TextBox(const TFont& font, TColor brushColor, const std::string& text) {
  static std::map<TextBoxKey, TBitmap> rendered;
  TextBoxKey key{font.Name,
                 font.Size,
                 font.Style.Bold,
                 font.Style.Italic,
                 ResolveColor(font.Color),
                 ResolveColor(brushColor),
                 text};
  const auto known = rendered.find(key);
  if (known != rendered.end()) return known->second;
  TBitmap box = RenderTextBox(font, brushColor, text);
  return rendered.emplace(std::move(key), std::move(box)).first->second;
}

}  // namespace

TPoint TCanvas::TextExtent(const std::string& text) const {
  return MeasureTextBox(Font, text);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Draw(x, y, TextBox(Font, Brush.Color, text));
}
