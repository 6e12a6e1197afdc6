// The core as the page sees it: plain C functions over the same model and view code the
// desktop window runs. The page passes slider positions in and takes the read-out texts,
// the three view bitmaps (as RGBA bytes for a canvas's ImageData) and the words a screen
// reader speaks for the sliders and the views out. One page, one
// window: the bitmaps and the model state live here for the page's whole life, as the
// desktop's do for the window's.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "draw/spectrum_view.h"
#include "model/kinematics.h"
#include "model/scatter_state.h"
#include "model/spectrum.h"
#include "model/view_descriptions.h"
#include "pictures/load_picture.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

// The views in the order the page numbers them.
enum View { Diagram = 0, Spectrum = 1, Setup = 2, ViewCount = 3 };

struct Core {
  std::array<TBitmap, ViewCount> pictures;
  std::array<TBitmap, ViewCount> bitmaps;
  std::array<std::vector<std::uint8_t>, ViewCount> rgba;
  ScatterState state;
  ReadOutTexts texts;
  std::string cursor;
  // The last text handed out by each of the spoken-text calls below, kept until the next.
  ViewDescriptions views;
  std::string sliderText;
  std::string info;
};

Core& TheCore() {
  static Core core;
  return core;
}

// As the window's creation: each bitmap the size of its paint box, white, with its
// background picture copied in at (0, 0).
void MakeBitmap(Core& core, View view, PictureId picture, int width, int height) {
  core.pictures[view] = LoadPicture(picture);
  TBitmap& bitmap = core.bitmaps[view];
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  bitmap.Canvas().Draw(0, 0, core.pictures[view]);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void gs_start() {
  Core& core = TheCore();
  MakeBitmap(core, Diagram, PictureId::Diagram, 480, 340);
  MakeBitmap(core, Spectrum, PictureId::Spectrum, 735, 241);
  MakeBitmap(core, Setup, PictureId::Setup, 420, 419);
}

// The model and the two views it redraws, in the window's order: read-outs, momentum
// diagram, spectrum background, samples, curve.
EMSCRIPTEN_KEEPALIVE void gs_recalculate(int anglePosition, int energyPosition, int zoom,
                                         const char* decimalSeparator) {
  Core& core = TheCore();
  ScatterCallValues values;
  ComputeKinematics(anglePosition, energyPosition, decimalSeparator, core.state, values,
                    core.texts);
  DrawRecalculatedViews(core.state, values, zoom, core.bitmaps[Diagram], core.pictures[Diagram],
                        core.bitmaps[Spectrum], core.pictures[Spectrum]);
}

EMSCRIPTEN_KEEPALIVE void gs_draw_setup(int anglePosition) {
  Core& core = TheCore();
  DrawSetupView(core.bitmaps[Setup], core.pictures[Setup], anglePosition);
}

// The read-out of the window's edit with that number (1, 2, 3, 4, 7, 8 or 11); empty
// before the first computation.
EMSCRIPTEN_KEEPALIVE const char* gs_read_out(int edit) {
  const ReadOutTexts& texts = TheCore().texts;
  switch (edit) {
    case 1:
      return texts.Edit1.c_str();
    case 2:
      return texts.Edit2.c_str();
    case 3:
      return texts.Edit3.c_str();
    case 4:
      return texts.Edit4.c_str();
    case 7:
      return texts.Edit7.c_str();
    case 8:
      return texts.Edit8.c_str();
    case 11:
      return texts.Edit11.c_str();
    default:
      return "";
  }
}

EMSCRIPTEN_KEEPALIVE const char* gs_cursor_read_out(int x, const char* decimalSeparator) {
  Core& core = TheCore();
  core.cursor = SpectrumCursorReadOut(x, decimalSeparator);
  return core.cursor.c_str();
}

// The three views in words for the slider positions, as the window describes them to a
// screen reader; gs_view_description then hands out one of them.
EMSCRIPTEN_KEEPALIVE void gs_describe_views(int anglePosition, int energyPosition, int zoom,
                                            const char* decimalSeparator) {
  TheCore().views = DescribeViews(anglePosition, energyPosition, zoom, decimalSeparator);
}

EMSCRIPTEN_KEEPALIVE const char* gs_view_description(int view) {
  const ViewDescriptions& views = TheCore().views;
  switch (view) {
    case Diagram:
      return views.MomentumDiagram.c_str();
    case Spectrum:
      return views.Spectrum.c_str();
    case Setup:
      return views.SetupView.c_str();
    default:
      return "";
  }
}

// A slider's spoken value ("50 °", "300 keV", "Zoom 20") or, with `describe` set, its
// description; slider 0 is the angle, 1 the energy, 2 the zoom.
EMSCRIPTEN_KEEPALIVE const char* gs_slider_text(int slider, int position, int describe,
                                                const char* decimalSeparator) {
  std::string& text = TheCore().sliderText;
  switch (slider) {
    case 0:
      text = describe != 0 ? AngleSliderDescription(position, decimalSeparator)
                           : AngleSliderValueText(position, decimalSeparator);
      break;
    case 1:
      text = describe != 0 ? EnergySliderDescription(position, decimalSeparator)
                           : EnergySliderValueText(position, decimalSeparator);
      break;
    case 2:
      text = describe != 0 ? ZoomSliderDescription(position, decimalSeparator)
                           : ZoomSliderValueText(position);
      break;
    default:
      text.clear();
  }
  return text.c_str();
}

// The info picture's text, read aloud in the order it stands on the picture.
EMSCRIPTEN_KEEPALIVE const char* gs_info_text(const char* decimalSeparator) {
  Core& core = TheCore();
  core.info = InfoPictureText(decimalSeparator);
  return core.info.c_str();
}

EMSCRIPTEN_KEEPALIVE int gs_view_width(int view) {
  return view >= 0 && view < ViewCount ? TheCore().bitmaps[view].Width() : 0;
}

EMSCRIPTEN_KEEPALIVE int gs_view_height(int view) {
  return view >= 0 && view < ViewCount ? TheCore().bitmaps[view].Height() : 0;
}

// The view's pixels as R, G, B, A bytes in rows, ready for ImageData; the buffer stays
// valid until the next call for the same view.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gs_view_rgba(int view) {
  if (view < 0 || view >= ViewCount) return nullptr;
  Core& core = TheCore();
  const TBitmap& bitmap = core.bitmaps[view];
  std::vector<std::uint8_t>& rgba = core.rgba[view];
  const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
  rgba.resize(count * 4);
  const std::uint32_t* pixel = bitmap.Bits();
  std::uint8_t* out = rgba.data();
  for (std::size_t i = 0; i < count; ++i, out += 4) {
    out[0] = static_cast<std::uint8_t>(pixel[i] >> 16);
    out[1] = static_cast<std::uint8_t>(pixel[i] >> 8);
    out[2] = static_cast<std::uint8_t>(pixel[i]);
    out[3] = 0xFF;
  }
  return rgba.data();
}

}  // extern "C"
