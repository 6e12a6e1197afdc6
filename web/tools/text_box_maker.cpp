// Renders the text box of every label the views draw with the desktop's glyph source and
// writes them as a C++ source for the web build, which has no QtGui. Its output,
// platform/prerendered_text_boxes_web.cpp, is committed; a test checks that it is what
// this program writes today.
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "draw/view_labels.h"
#include "platform/text_boxes.h"

namespace {

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08Xu", static_cast<unsigned>(value));
  return text;
}

std::string Quoted(const std::string& text) {
  std::string result = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      result += '\\';
      result += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", c);
      result += escaped;
    } else {
      result += static_cast<char>(c);
    }
  }
  return result + "\"";
}

std::string Source() {
  std::ostringstream out;
  out << "// Written by web/tools/text_box_maker from the views' label list (draw/view_labels.h)\n"
         "// with the desktop's glyphs; do not edit. Run it again when a label or the fonts "
         "change.\n"
         "// clang-format off\n"
         "#include \"platform/prerendered_text_boxes.h\"\n\nnamespace {\n";
  for (std::size_t i = 0; i < AllViewLabels.size(); ++i) {
    const ViewLabel& label = *AllViewLabels[i];
    const TBitmap box = RenderTextBox(label.Font, label.BrushColor, label.Text);
    out << "\nconst std::uint32_t Box" << i << "[] = {";
    const std::size_t count = static_cast<std::size_t>(box.Width()) * box.Height();
    for (std::size_t p = 0; p < count; ++p) {
      out << (p % 6 == 0 ? "\n    " : " ") << Hex(box.Bits()[p]) << ",";
    }
    out << "\n};\n";
  }
  out << "\n}  // namespace\n\nextern const PrerenderedTextBox PrerenderedTextBoxes[] = {\n";
  for (std::size_t i = 0; i < AllViewLabels.size(); ++i) {
    const ViewLabel& label = *AllViewLabels[i];
    const TPoint size = MeasureTextBox(label.Font, label.Text);
    out << "    {" << Quoted(label.Font.Name) << ", " << label.Font.Size << ", "
        << (label.Font.Style.Bold ? "true" : "false") << ", "
        << (label.Font.Style.Italic ? "true" : "false") << ", "
        << Hex(ResolveColor(label.Font.Color)) << ", " << Hex(ResolveColor(label.BrushColor))
        << ", " << Quoted(label.Text) << ", " << size.X << ", " << size.Y << ", Box" << i << "},\n";
  }
  out << "};\nextern const std::size_t PrerenderedTextBoxCount = " << AllViewLabels.size() << ";\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  // Glyphs need a GUI application but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: text_box_maker <output .cpp>\n");
    return 2;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << Source();
  file.close();
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
