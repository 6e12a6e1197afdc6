// The info picture's layout, from the top: the title centred in rows 18-57, a rule on row
// 68, the body from row 84 between margins of 36 columns, a rule on row 442 and the credit
// at the lower right. A language whose body runs longer sets it smaller until it ends
// above the second rule.
#include "pictures/drawing/info_drawing.h"

#include <string>
#include <vector>

#include "model/lesson/catalog.h"
#include "pictures/drawing/text_layout.h"
#include "platform/canvas.h"

namespace {

struct InfoInks {
  TColor text, accent, rule, credit, formulaGround, formulaFrame;
};
constexpr InfoInks kInks{.text = RGBColor(20, 20, 20),
                         .accent = RGBColor(0, 40, 130),
                         .rule = RGBColor(110, 110, 110),
                         .credit = RGBColor(90, 90, 90),
                         .formulaGround = RGBColor(0xEE, 0xF2, 0xFA),
                         .formulaFrame = RGBColor(0xC5, 0xD0, 0xE6)};

// Columns of the margins and of the notes' indent, rows of the rules and of the body's top,
// and the body's sizes from the largest down to the smallest a long language may take.
struct InfoLayout {
  int margin, bulletIndent, firstRule, secondRule, bodyTop, largestBody, smallestBody;
};
constexpr InfoLayout kLayout{.margin = 36,
                             .bulletIndent = 20,
                             .firstRule = 68,
                             .secondRule = 442,
                             .bodyTop = 84,
                             .largestBody = 16,
                             .smallestBody = 11};
constexpr int kMargin = kLayout.margin;
constexpr int kBodyWidth = kInfoPictureWidth - 2 * kMargin;

// The rules reach 12 columns into the margins.
void PutRule(TCanvas& canvas, int row) {
  canvas.FillRect(kMargin - 12, row, kInfoPictureWidth - kMargin + 13, row + 1, kInks.rule);
}

// Centred in a band of rows, as a line of the look stands in it.
double BaselineInBand(const TextLook& look, int top, int height) {
  const int ascent = LineAscent(look);
  return top + (height - ascent - LineDescent(look)) / 2 + ascent;
}

}  // namespace

// Δλ = λC·(1 − cos α) with λC = h/(me·c) = 2.4263·10⁻¹² m: the indices set smaller and
// lowered, the exponent smaller and raised, the number with the language's decimal mark.
TextLine InfoFormula(int size) {
  const TextLook main{Typeface::SerifRegular, size, kInks.accent};
  const TextLook index{Typeface::SerifRegular, size * 5 / 7, kInks.accent, -size / 5};
  const TextLook exponent{Typeface::SerifRegular, size * 2 / 3, kInks.accent, size * 2 / 5};
  // TRANSLATORS: the word between the two formulas of the info picture.
  const std::string with = TrIn("info picture", "with");
  // TRANSLATORS: the decimal mark of your language in running text, as in "2.4263".
  const std::string mark = TrIn("decimal mark in running text", ".");
  TextLine line;
  AppendPiece(line, "Δλ = λ", main);
  AppendPiece(line, "C", index);
  AppendPiece(line, " · (1 − cos α)      " + with + "      λ", main);
  AppendPiece(line, "C", index);
  AppendPiece(line, " = h / (m", main);
  AppendPiece(line, "e", index);
  AppendPiece(line, " · c) = 2" + mark + "4263 · 10", main);
  AppendPiece(line, "−12", exponent);
  AppendPiece(line, " m", main);
  return line;
}

namespace {

// The body at a size, drawn where `target` is given; returns the row below its last line.
int PutBody(TBitmap* target, int size) {
  const TextLook text{Typeface::SansRegular, size, kInks.text};
  const int lineHeight = LineAscent(text) + LineDescent(text) + 2;
  int top = kLayout.bodyTop;
  const auto put = [&](const std::vector<TextLine>& lines, int left) {
    for (const TextLine& line : lines) {
      if (target != nullptr) PutTextLine(*target, line, left, top + LineAscent(text));
      top += lineHeight;
    }
  };

  const char* const explanation = TrIn(
      "info picture",
      // TRANSLATORS: the info picture's explanation, a justified paragraph above the formula;
      // keep it about as long, the picture has no room for more.
      "When gamma radiation of high energy "
      "strikes a scatterer, its photons are scattered by the weakly bound, almost free electrons "
      "of the scatterer. In each collision the photon gives part of its energy and momentum to "
      "the electron, which flies off as a recoil electron. The scattered photon therefore has a "
      "lower energy, and so a longer wavelength, than the incident one. The increase in "
      "wavelength depends only on the scattering angle α, not on the energy of the radiation "
      "and not on the material of the scatterer:");
  put(WrapWords(MarkedWords(explanation, text, Typeface::SansBold), text, kBodyWidth, true),
      kMargin);

  // The formula, centred in its tinted box with a frame of one pixel.
  int formulaSize = size * 21 / 16;
  TextLine formula = InfoFormula(formulaSize);
  while (formula.width + 24 > kBodyWidth && formulaSize > size)
    formula = InfoFormula(--formulaSize);
  const TextLook formulaLook{Typeface::SerifRegular, formulaSize, kInks.accent};
  const int boxWidth = static_cast<int>(formula.width) + 24;
  const int boxLeft = (kInfoPictureWidth - boxWidth) / 2;
  const int boxTop = top + 12;
  const int boxHeight = 16 + LineAscent(formulaLook) + LineDescent(formulaLook);
  if (target != nullptr) {
    TCanvas& canvas = target->Canvas();
    canvas.FillRect(boxLeft, boxTop, boxLeft + boxWidth, boxTop + boxHeight, kInks.formulaFrame);
    canvas.FillRect(boxLeft + 1, boxTop + 1, boxLeft + boxWidth - 1, boxTop + boxHeight - 1,
                    kInks.formulaGround);
    PutTextLine(*target, formula, boxLeft + 12, boxTop + 8 + LineAscent(formulaLook));
  }
  top = boxTop + boxHeight + 16;

  const TextLook heading{Typeface::SansBold, size, kInks.text};
  TextLine headingLine;
  // TRANSLATORS: the info picture's heading above its notes on using the program.
  AppendPiece(headingLine, TrIn("info picture", "Using the program"), heading);
  put({headingLine}, kMargin);
  top += 6;

  const char* const notes[] = {
      TrIn("info picture",
           // TRANSLATORS: the first of the info picture's three notes on using the program;
           // <b>...</b> marks the words set in bold.
           "The sliders change the <b>scattering angle</b> and the <b>energy "
           "of the gamma radiation</b>."),
      TrIn("info picture",
           // TRANSLATORS: the second note; <b>...</b> marks the words set in bold.
           "The program shows the <b>experimental setup</b>, the <b>momentum "
           "diagram</b> of the collision and the <b>spectrum</b> of the "
           "scattered radiation."),
      TrIn("info picture",
           // TRANSLATORS: the third note.
           "Point the mouse at the spectrum to read the wavelength at that point, "
           "in picometres, in the field to the right of the axis label."),
  };
  TextLine bullet;
  AppendPiece(bullet, "•", text);
  for (const char* note : notes) {
    top += 3;
    if (target != nullptr) PutTextLine(*target, bullet, kMargin + 3, top + LineAscent(text));
    put(WrapWords(MarkedWords(note, text, Typeface::SansBold), text,
                  kBodyWidth - kLayout.bulletIndent, false),
        kMargin + kLayout.bulletIndent);
    top += 3;
  }
  return top;
}

}  // namespace

TBitmap DrawInfoPicture(double scale) {
  TBitmap picture = WhiteBitmapAt(kInfoPictureWidth, kInfoPictureHeight, scale);
  TCanvas& canvas = picture.Canvas();

  TextLook title{Typeface::SansBold, 30, kInks.accent};
  TextLine titleLine;
  AppendPiece(titleLine, Tr("The Compton effect"), title);
  while (titleLine.width > kInfoPictureWidth - 2 * kMargin && title.size > 12) {
    --title.size;
    titleLine = {};
    AppendPiece(titleLine, Tr("The Compton effect"), title);
  }
  PutTextLine(picture, titleLine, (kInfoPictureWidth - titleLine.width) / 2,
              BaselineInBand(title, 18, 40));
  PutRule(canvas, kLayout.firstRule);

  int size = kLayout.largestBody;
  while (size > kLayout.smallestBody && PutBody(nullptr, size) > kLayout.secondRule - 8) --size;
  PutBody(&picture, size);

  PutRule(canvas, kLayout.secondRule);
  const TextLook credit{Typeface::SansItalic, 12, kInks.credit};
  TextLine creditLine;
  const char* const creditText =
      TrIn("info picture",
           // TRANSLATORS: the info picture's credit line at its lower right, in small italics.
           "Gammastreu – a simulation of the "
           "Compton scattering of gamma radiation");
  AppendPiece(creditLine, creditText, credit);
  PutTextLine(picture, creditLine, kInfoPictureWidth - kMargin + 12 - creditLine.width,
              BaselineInBand(credit, kLayout.secondRule + 8, 20));
  return picture;
}
