// Stand-ins for the text at scales other than 1 until the embedded font's rasterizer is
// in: the 1x text box blown up to device size, and captions left out. Built into the
// platform library (see platform/CMakeLists.txt), which the canvas's TextOut needs.
#include <algorithm>

#include "platform/ink_text.h"
#include "platform/scale.h"
#include "platform/text_boxes.h"

TBitmap RenderTextBox(const TFont& font, TColor brushColor, std::string_view text, double scale) {
  const TBitmap layoutBox = RenderTextBox(font, brushColor, text);
  TBitmap box;
  box.SetWidth(DeviceLength(layoutBox.Width(), scale));
  box.SetHeight(DeviceLength(layoutBox.Height(), scale));
  box.SetScale(scale);
  for (int y = 0; y < box.Height(); ++y) {
    const int sourceY = std::min(static_cast<int>(y / scale), layoutBox.Height() - 1);
    std::uint32_t* row = box.ScanLine(y);
    for (int x = 0; x < box.Width(); ++x) {
      const int sourceX = std::min(static_cast<int>(x / scale), layoutBox.Width() - 1);
      row[x] = layoutBox.ScanLine(sourceY)[sourceX];
    }
  }
  return box;
}

void PutInkText(TBitmap&, std::string_view, InkLook, InkBox, TColor) {}
