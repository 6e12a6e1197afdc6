// Text boxes without QtGui: copies of the boxes that the desktop rendered ahead of time
// for every label the views draw, so the web page shows the desktop's glyph pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/prerendered_text_boxes.h"
#include "platform/text_boxes.h"

namespace {

const PrerenderedTextBox* FindBox(const TFont& font, TColor brushColor, std::string_view text) {
  const PrerenderedTextBox* end = PrerenderedTextBoxes + PrerenderedTextBoxCount;
  const PrerenderedTextBox* found =
      std::find_if(PrerenderedTextBoxes, end, [&](const PrerenderedTextBox& box) {
        return font.Name == box.FontName && font.Size == box.FontSize &&
               font.Style.Bold == box.Bold && font.Style.Italic == box.Italic &&
               ResolveColor(font.Color) == box.FontColor &&
               ResolveColor(brushColor) == box.BrushColor && text == box.Text;
      });
  return found == end ? nullptr : found;
}

}  // namespace

// A text missing from the list draws nothing; the list is the views' own, so that cannot
// happen unless a view bypasses it, which the native-versus-web pixel tests would show.
TBitmap RenderTextBox(const TFont& font, TColor brushColor, std::string_view text) {
  TBitmap result;
  const PrerenderedTextBox* box = FindBox(font, brushColor, text);
  if (box == nullptr) return result;
  result.SetWidth(box->Width);
  result.SetHeight(box->Height);
  std::uint32_t* pixels = result.Bits();
  for (int y = 0; y < box->Height; ++y) {
    const std::size_t offset = static_cast<std::size_t>(y) * box->Width;
    std::copy_n(box->Pixels + offset, box->Width, pixels + offset);
  }
  return result;
}

TPoint MeasureTextBox(const TFont& font, std::string_view text) {
  // The extent does not depend on the brush; any box of this font and text will do.
  for (std::size_t i = 0; i < PrerenderedTextBoxCount; ++i) {
    const PrerenderedTextBox& box = PrerenderedTextBoxes[i];
    if (font.Name == box.FontName && font.Size == box.FontSize && font.Style.Bold == box.Bold &&
        font.Style.Italic == box.Italic && text == box.Text) {
      return {box.Width, box.Height};
    }
  }
  return {0, 0};
}
