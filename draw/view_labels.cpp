#include "draw/view_labels.h"

#include <vector>

#include "platform/text_boxes.h"

TFont FittedLabelFont(const ViewLabel& label) {
  // Every slider step draws a label: its text, a catalog's lasting string, is measured once.
  struct Known {
    const ViewLabel* label;
    const char* text;
    TFont font;
  };
  static std::vector<Known> known;
  const char* text = ShownText(label);
  for (const Known& k : known) {
    if (k.label == &label && k.text == text) return k.font;
  }
  TFont font = label.Font;
  while (font.Size > ViewLabelSmallestSize && MeasureTextBox(font, text).X > label.BoxWidth) {
    --font.Size;
  }
  known.push_back({&label, text, font});
  return font;
}
