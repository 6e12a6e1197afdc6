// Draws the three view pictures in every language of the catalogs, then writes every
// caption's fit that the drawing made as the C++ source of SavedFitsOfThisBuild.
// Usage: write_saved_fits OUTPUT.cpp
// The fits are made in layout pixels, so one drawing at scale 1 finds those of every scale.
#include <cstdio>
#include <string>
#include <string_view>

#include "model/lesson/catalog.h"
#include "pictures/drawing/picture_drawing.h"
#include "platform/ink_text.h"

namespace {

// A C++ string literal of the text's bytes; octal escapes, which take at most three digits,
// keep a following digit out of the escape.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      literal += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      literal += escape;
    }
  }
  return literal + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_saved_fits OUTPUT.cpp\n");
    return 2;
  }
  for (const CatalogLanguage& language : CatalogLanguages()) {
    SetCurrentLanguage(language.Code);
    DrawSetupPicture(1);
    DrawSpectrumPicture(1);
    DrawDiagramPicture(1);
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// Written by write_saved_fits when this build was made; not edited by hand.\n"
               "#include \"pictures/saved_fits/saved_fits.h\"\n\n"
               "namespace {\nconstexpr SavedInkFit kFits[] = {\n");
  for (const SavedInkFit& f : SavedInkFitsMade()) {
    std::fprintf(out, "    {%s, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d},\n",
                 Literal(f.text).c_str(), f.typeface, f.boxWidth, f.boxHeight, f.rule, f.ruleSize,
                 f.pixelSize, f.stretchPercent, f.inkLeft, f.inkTop, f.inkRight, f.inkBottom,
                 f.countedTop, f.lineFillingSize);
  }
  std::fprintf(out,
               "};\n}  // namespace\n\n"
               "std::span<const SavedInkFit> SavedFitsOfThisBuild() {\n  return kFits;\n}\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
