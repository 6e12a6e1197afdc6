// The core as the page sees it: plain C functions over the same model and view code the
// desktop window runs. The page passes slider positions in and takes the read-out texts,
// the three view bitmaps (as RGBA bytes for a canvas's ImageData) and the words a screen
// reader speaks for the sliders and the views out. One page, one
// window: the bitmaps and the model state live here for the page's whole life, as the
// desktop's do for the window's.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "draw/series_plot.h"
#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "draw/spectrum_view.h"
#include "draw/view_picture.h"
#include "model/lesson/catalog.h"
#include "model/lesson/measurement_series.h"
#include "model/lesson/start_address.h"
#include "model/lesson/view_descriptions.h"
#include "model/physics/kinematics.h"
#include "model/physics/scatter_state.h"
#include "pictures/load_picture.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"
#include "platform/row_spans.h"
#include "platform/scale.h"

namespace {

// The views in the order the page numbers them.
enum View { Diagram = 0, Spectrum = 1, Setup = 2, ViewCount = 3 };

// The views' layout sizes, as the window's paint boxes.
constexpr std::array<int, ViewCount> LayoutWidths = {480, 735, 420};
constexpr std::array<int, ViewCount> LayoutHeights = {340, 241, 419};
constexpr std::array<PictureId, ViewCount> Backgrounds = {PictureId::Diagram, PictureId::Spectrum,
                                                          PictureId::Setup};

struct Core {
  std::array<PackedPicture, ViewCount> pictures;
  std::array<TBitmap, ViewCount> bitmaps;
  std::array<std::vector<std::uint8_t>, ViewCount> rgba;
  // For each view, the rectangle (x, y, width, height) of the bytes that its last
  // gs_view_rgba changed: the page puts only that on its canvas.
  std::array<std::array<std::int32_t, 4>, ViewCount> converted{};
  // The last computation's model values and zoom, and the setup view's angle position:
  // what the views were drawn from, so that their descriptions need no second computation.
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  int zoom = 0;
  int setupAngle = 0;
  bool recalculated = false;
  bool setupDrawn = false;
  std::string cursor;
  // The last text handed out by each of the spoken-text calls below, kept until the next.
  std::string viewDescription;
  std::string sliderText;
  std::string info;
  // The measurement series, its plot and the last text handed out about it.
  MeasurementSeries series;
  TBitmap seriesPlot;
  std::vector<std::uint8_t> seriesPlotRgba;
  std::string seriesText;
  // The page address's start positions and notes, and the last query handed out.
  StartAddressReading address;
  std::string query;
  // The last picture to keep ("Bild speichern…"), as R, G, B, A bytes, and its size.
  std::vector<std::uint8_t> picture;
  int pictureWidth = 0;
  int pictureHeight = 0;
};

Core& TheCore() {
  static Core core;
  return core;
}

// As the window's creation: a view's bitmap the size of its paint box at the scale, white,
// with its background picture drawn at that scale copied in at (0, 0).
void MakeBitmap(Core& core, int view, double scale) {
  core.pictures[view] = PackedPicture(LoadPictureAt(Backgrounds[view], scale));
  core.bitmaps[view] = ViewBitmapOver(LayoutWidths[view], LayoutHeights[view], core.pictures[view]);
  // A new size: the next gs_view_rgba converts everything.
  core.rgba[view].clear();
}

void MakeBitmaps(Core& core, double scale) {
  for (int view = 0; view < ViewCount; ++view) MakeBitmap(core, view, scale);
}

double DrawableScale(double scale) {
  return std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : 1.0;
}

// Each view at its own scale; only a view whose scale changes gets a new bitmap, and the
// views are drawn again from the values of their last drawing.
void SetViewScales(Core& core, const std::array<double, ViewCount>& scales) {
  bool recalculatedViewsChanged = false;
  bool setupChanged = false;
  for (int view = 0; view < ViewCount; ++view) {
    const TBitmap& bitmap = core.bitmaps[view];
    if (bitmap.Width() > 0 && bitmap.Scale() == scales[view]) continue;
    MakeBitmap(core, view, scales[view]);
    (view == Setup ? setupChanged : recalculatedViewsChanged) = true;
  }
  if (recalculatedViewsChanged && core.recalculated) {
    DrawRecalculatedViews(core.state, core.values, core.zoom, core.bitmaps[Diagram],
                          core.pictures[Diagram], core.bitmaps[Spectrum], core.pictures[Spectrum]);
  }
  if (setupChanged && core.setupDrawn) {
    DrawSetupView(core.bitmaps[Setup], core.pictures[Setup], core.setupAngle);
  }
}

// New bitmaps and backgrounds at each view's scale (and in the current language), and the
// views drawn again from the values of their last drawing.
void RedrawAt(Core& core, const std::array<double, ViewCount>& scales) {
  for (int view = 0; view < ViewCount; ++view) MakeBitmap(core, view, scales[view]);
  if (core.recalculated) {
    DrawRecalculatedViews(core.state, core.values, core.zoom, core.bitmaps[Diagram],
                          core.pictures[Diagram], core.bitmaps[Spectrum], core.pictures[Spectrum]);
  }
  if (core.setupDrawn) DrawSetupView(core.bitmaps[Setup], core.pictures[Setup], core.setupAngle);
}

// The R, G, B, A bytes of two pixel words (0xFFRRGGBB, the first in the low half), as
// one little-endian double word: two pixels for the price of one.
std::uint64_t RgbaWords(std::uint64_t pixels) {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t Blue = 0x000000FF000000FF;
  return 0xFF000000FF000000 | ((pixels >> 16) & Blue) | (pixels & 0x0000FF000000FF00) |
         ((pixels & Blue) << 16);
}

// Columns [left, right) of row y as R, G, B, A bytes into the view's buffer. Reads through
// the const bitmap, which leaves its records of changes alone. Returns the columns [first,
// end) whose bytes differ from what the buffer held (first >= end if none): a step's
// changed area is where it may have drawn, and much of that often ends as it was, which
// the page then need not put on its canvas.
std::pair<int, int> ConvertToRgba(const TBitmap& bitmap, int y, int left, int right,
                                  std::vector<std::uint8_t>& rgba) {
  const std::uint32_t* pixel = bitmap.ScanLine(y);
  std::uint8_t* out = rgba.data() + static_cast<std::size_t>(y) * bitmap.Width() * 4;
  // Two pixels at x, and their bytes in the buffer.
  const auto pixels = [&](int x) {
    std::uint64_t words;
    std::memcpy(&words, pixel + x, 8);
    return words;
  };
  const auto held = [&](int x) {
    std::uint64_t words;
    std::memcpy(&words, out + static_cast<std::size_t>(x) * 4, 8);
    return words;
  };
  const auto same = [&](int x) {  // one pixel
    std::uint32_t word;
    std::memcpy(&word, out + static_cast<std::size_t>(x) * 4, 4);
    return word == static_cast<std::uint32_t>(RgbaWords(pixel[x]));
  };
  int first = left;
  while (first + 2 <= right && held(first) == RgbaWords(pixels(first))) first += 2;
  while (first < right && same(first)) ++first;
  int end = right;
  while (end - 2 >= first && held(end - 2) == RgbaWords(pixels(end - 2))) end -= 2;
  while (end > first && same(end - 1)) --end;
  int x = first;
  for (; x + 2 <= end; x += 2) {
    const std::uint64_t words = RgbaWords(pixels(x));
    std::memcpy(out + static_cast<std::size_t>(x) * 4, &words, 8);
  }
  if (x < end) {
    const auto word = static_cast<std::uint32_t>(RgbaWords(pixel[x]));
    std::memcpy(out + static_cast<std::size_t>(x) * 4, &word, 4);
  }
  return {first, end};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void gs_start() {
  MakeBitmaps(TheCore(), 1);
}

// The views at `scale` device pixels per layout pixel (the page's device pixel ratio, kept
// within the range the core draws): new bitmaps and backgrounds at that scale, and the
// views drawn again from the values of their last drawing. The read-outs and the
// descriptions stay. Returns the scale taken.
EMSCRIPTEN_KEEPALIVE double gs_set_scale(double scale) {
  scale = DrawableScale(scale);
  SetViewScales(TheCore(), {scale, scale, scale});
  return scale;
}

// The views each at its own scale (each kept within the range the core draws), as the
// page's one-column layout shows them: every view as wide as the column, so their three
// layout widths give three scales. Only a view whose scale changes is drawn again.
EMSCRIPTEN_KEEPALIVE void gs_set_view_scales(double diagram, double spectrum, double setup) {
  SetViewScales(TheCore(), {DrawableScale(diagram), DrawableScale(spectrum), DrawableScale(setup)});
}

// The scale a view is drawn at.
EMSCRIPTEN_KEEPALIVE double gs_view_scale(int view) {
  return view >= 0 && view < ViewCount ? TheCore().bitmaps[view].Scale() : 0;
}

// The languages compiled in from po/*.po, by index: code and name in itself.
EMSCRIPTEN_KEEPALIVE int gs_language_count() {
  return static_cast<int>(CatalogLanguages().size());
}
EMSCRIPTEN_KEEPALIVE const char* gs_language_code(int index) {
  return CatalogLanguages()[static_cast<std::size_t>(index)].Code;
}
EMSCRIPTEN_KEEPALIVE const char* gs_language_name(int index) {
  return CatalogLanguages()[static_cast<std::size_t>(index)].Name;
}

// The first of the browser's languages (comma-separated tags, navigator.languages) that
// the catalogs have, else German.
EMSCRIPTEN_KEEPALIVE const char* gs_preferred_language(const char* tags) {
  std::vector<std::string> preferred;
  std::string rest = tags;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    preferred.push_back(rest.substr(0, comma));
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
  }
  return PreferredCatalogLanguage(preferred).data();
}

// Makes the language current; the views' labels and the pictures' captions are drawn again
// in it. Returns 0 (and changes nothing) for a code no catalog has.
EMSCRIPTEN_KEEPALIVE int gs_set_language(const char* code) {
  const unsigned before = LanguageGeneration();
  if (!SetCurrentLanguage(code)) return 0;
  Core& core = TheCore();
  if (LanguageGeneration() != before && core.bitmaps[Diagram].Width() > 0) {
    RedrawAt(core, {core.bitmaps[Diagram].Scale(), core.bitmaps[Spectrum].Scale(),
                    core.bitmaps[Setup].Scale()});
  }
  return 1;
}
EMSCRIPTEN_KEEPALIVE const char* gs_language() {
  return CurrentLanguage().data();
}

// The page's own texts from the same catalogs: the text for an English message id, in a
// context ("" for none), and the plural form for a count.
EMSCRIPTEN_KEEPALIVE const char* gs_text(const char* context, const char* english) {
  return TrIn(context, english);
}
EMSCRIPTEN_KEEPALIVE const char* gs_text_plural(const char* singular, const char* plural,
                                                double count) {
  return TrPlural(singular, plural, static_cast<unsigned long>(count));
}

// A view bitmap's size in device pixels, the size of its canvas's backing store.
EMSCRIPTEN_KEEPALIVE int gs_view_width(int view) {
  return view >= 0 && view < ViewCount ? TheCore().bitmaps[view].Width() : 0;
}
EMSCRIPTEN_KEEPALIVE int gs_view_height(int view) {
  return view >= 0 && view < ViewCount ? TheCore().bitmaps[view].Height() : 0;
}

// The model and the two views it redraws, in the window's order: read-outs, momentum
// diagram, spectrum background, samples, curve.
EMSCRIPTEN_KEEPALIVE void gs_recalculate(int anglePosition, int energyPosition, int zoom,
                                         const char* decimalSeparator) {
  Core& core = TheCore();
  ComputeKinematics(anglePosition, energyPosition, decimalSeparator, core.state, core.values,
                    core.texts);
  core.zoom = zoom;
  core.recalculated = true;
  DrawRecalculatedViews(core.state, core.values, zoom, core.bitmaps[Diagram],
                        core.pictures[Diagram], core.bitmaps[Spectrum], core.pictures[Spectrum]);
}

EMSCRIPTEN_KEEPALIVE void gs_draw_setup(int anglePosition) {
  Core& core = TheCore();
  core.setupAngle = anglePosition;
  core.setupDrawn = true;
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

// A view's description as the window gives it to a screen reader, from the values of its
// last drawing (gs_recalculate for the diagram and the spectrum, gs_draw_setup for the
// setup view).
EMSCRIPTEN_KEEPALIVE const char* gs_view_description(int view, const char* decimalSeparator) {
  Core& core = TheCore();
  std::string& text = core.viewDescription;
  switch (view) {
    case Diagram:
      text = DescribeMomentumDiagram(core.state, core.texts, core.zoom, decimalSeparator);
      break;
    case Spectrum:
      text = DescribeSpectrum(core.values, decimalSeparator);
      break;
    case Setup:
      text = DescribeSetupView(core.setupAngle, decimalSeparator);
      break;
    default:
      text.clear();
  }
  return text.c_str();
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

// The view's pixels as R, G, B, A bytes in rows, ready for ImageData; the buffer stays
// valid until the next call for the same view. Only what the drawing touched since the
// last call is converted: the buffer keeps the rest from then.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gs_view_rgba(int view) {
  if (view < 0 || view >= ViewCount) return nullptr;
  Core& core = TheCore();
  TBitmap& bitmap = core.bitmaps[view];
  std::vector<std::uint8_t>& rgba = core.rgba[view];
  std::array<std::int32_t, 4>& converted = core.converted[view];
  const std::size_t size = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 4;
  if (rgba.size() != size) {
    // A new or resized bitmap: everything.
    rgba.resize(size);
    for (int y = 0; y < bitmap.Height(); ++y) ConvertToRgba(bitmap, y, 0, bitmap.Width(), rgba);
    converted = {0, 0, bitmap.Width(), bitmap.Height()};
  } else {
    const RowSpans& changed = bitmap.ChangedArea();
    const int endRow = changed.EndRow();
    int left = bitmap.Width();
    int right = 0;
    int top = endRow;
    int bottom = 0;
    for (int y = changed.FirstRow(); y < endRow; ++y) {
      if (changed.RowEmpty(y)) continue;
      const auto [first, end] = ConvertToRgba(bitmap, y, changed.Left(y), changed.Right(y), rgba);
      if (first >= end) continue;
      left = std::min(left, first);
      right = std::max(right, end);
      top = std::min(top, y);
      bottom = y + 1;
    }
    converted = left < right ? std::array<std::int32_t, 4>{left, top, right - left, bottom - top}
                             : std::array<std::int32_t, 4>{0, 0, 0, 0};
  }
  bitmap.ClearChangedArea();
  return rgba.data();
}

// The rectangle around the bytes that the view's last gs_view_rgba changed, as x, y,
// width, height (the whole view after a new size); all 0 when nothing changed.
EMSCRIPTEN_KEEPALIVE const std::int32_t* gs_view_converted(int view) {
  if (view < 0 || view >= ViewCount) return nullptr;
  return TheCore().converted[view].data();
}

// The measurement series, as the window keeps it. Each text call returns a buffer that stays
// valid until the next of them.

// Records the row for the slider positions and returns its announcement.
EMSCRIPTEN_KEEPALIVE const char* gs_series_record(int anglePosition, int energyPosition,
                                                  const char* decimalSeparator) {
  Core& core = TheCore();
  const std::size_t number =
      core.series.Add(MakeMeasurementRow(anglePosition, energyPosition, decimalSeparator));
  core.seriesText = RecordedAnnouncement(core.series, number);
  return core.seriesText.c_str();
}

// Removes row `index` (0-based) and returns its announcement; out of range, "".
EMSCRIPTEN_KEEPALIVE const char* gs_series_remove(int index) {
  Core& core = TheCore();
  core.seriesText.clear();
  if (index >= 0 && static_cast<std::size_t>(index) < core.series.Size()) {
    core.series.Remove(static_cast<std::size_t>(index));
    core.seriesText = RemovedAnnouncement(static_cast<std::size_t>(index) + 1);
  }
  return core.seriesText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gs_series_clear() {
  Core& core = TheCore();
  core.series.Clear();
  core.seriesText = ClearedAnnouncement();
  return core.seriesText.c_str();
}

EMSCRIPTEN_KEEPALIVE int gs_series_size() {
  return static_cast<int>(TheCore().series.Size());
}

EMSCRIPTEN_KEEPALIVE int gs_series_column_count() {
  return static_cast<int>(SeriesColumnCount);
}

// A column's heading, or with row >= 0 the cell's text.
EMSCRIPTEN_KEEPALIVE const char* gs_series_cell(int row, int column) {
  Core& core = TheCore();
  core.seriesText.clear();
  if (column < 0 || static_cast<std::size_t>(column) >= SeriesColumnCount) {
    return core.seriesText.c_str();
  }
  if (row < 0) {
    core.seriesText = SeriesColumnTitles()[static_cast<std::size_t>(column)];
  } else if (static_cast<std::size_t>(row) < core.series.Size()) {
    core.seriesText =
        core.series.Cell(static_cast<std::size_t>(row), static_cast<SeriesColumn>(column));
  }
  return core.seriesText.c_str();
}

// The spreadsheet file's text; `german` picks ";" and decimal commas.
EMSCRIPTEN_KEEPALIVE const char* gs_series_csv(int german) {
  Core& core = TheCore();
  core.seriesText = SeriesCsv(core.series, german != 0);
  return core.seriesText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gs_series_tab_separated() {
  Core& core = TheCore();
  core.seriesText = SeriesTabSeparated(core.series);
  return core.seriesText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gs_series_plot_description(const char* decimalSeparator) {
  Core& core = TheCore();
  core.seriesText = DescribeSeriesPlot(core.series, decimalSeparator);
  return core.seriesText.c_str();
}

// Draws the plot and returns its pixels as R, G, B, A bytes, SeriesPlotWidth by
// SeriesPlotHeight; valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gs_series_plot_rgba(const char* decimalSeparator) {
  Core& core = TheCore();
  DrawSeriesPlot(core.seriesPlot, core.series, decimalSeparator);
  const TBitmap& plot = core.seriesPlot;
  core.seriesPlotRgba.resize(static_cast<std::size_t>(plot.Width()) * plot.Height() * 4);
  for (int y = 0; y < plot.Height(); ++y)
    ConvertToRgba(plot, y, 0, plot.Width(), core.seriesPlotRgba);
  return core.seriesPlotRgba.data();
}

// Reads the query of the page's address ("?winkel=90&energie=661,7&zoom=40"): the start
// positions and the notes on what could not be used are then asked for one by one.
EMSCRIPTEN_KEEPALIVE void gs_read_address(const char* query) {
  TheCore().address = ReadStartAddress(query);
}

// The start position of slider 0 (the angle), 1 (the energy) or 2 (the zoom).
EMSCRIPTEN_KEEPALIVE int gs_address_position(int slider) {
  if (slider < 0 || slider > 2) return 0;
  return PositionOf(TheCore().address.Positions, AllStartOptions[slider]);
}

// The note with that number, or an empty text after the last one.
EMSCRIPTEN_KEEPALIVE const char* gs_address_note(int index) {
  const std::vector<std::string>& notes = TheCore().address.Notes;
  if (index < 0 || static_cast<std::size_t>(index) >= notes.size()) return "";
  return notes[static_cast<std::size_t>(index)].c_str();
}

// The query, without "?", that opens the page at these slider positions.
EMSCRIPTEN_KEEPALIVE const char* gs_address_query(int anglePosition, int energyPosition, int zoom) {
  Core& core = TheCore();
  core.query = StartAddressQuery({anglePosition, energyPosition, zoom});
  return core.query.c_str();
}

// A view drawn afresh for a picture to keep, at any scale, from the given positions: R, G,
// B, A bytes valid until the next call; gs_picture_width and gs_picture_height give its size.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gs_picture_rgba(int view, int anglePosition,
                                                         int energyPosition, int zoom,
                                                         double scale) {
  if (view < 0 || view >= ViewCount) return nullptr;
  constexpr std::array<ViewPictureKind, ViewCount> kinds = {
      ViewPictureKind::Diagram, ViewPictureKind::Spectrum, ViewPictureKind::Setup};
  Core& core = TheCore();
  scale = std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : 1.0;
  const TBitmap picture =
      DrawViewPicture(kinds[view], PackedPicture(LoadPictureAt(Backgrounds[view], scale)),
                      StartPositions{anglePosition, energyPosition, zoom}, scale);
  core.pictureWidth = picture.Width();
  core.pictureHeight = picture.Height();
  core.picture.resize(static_cast<std::size_t>(picture.Width()) * picture.Height() * 4);
  for (int y = 0; y < picture.Height(); ++y) {
    ConvertToRgba(picture, y, 0, picture.Width(), core.picture);
  }
  return core.picture.data();
}
EMSCRIPTEN_KEEPALIVE int gs_picture_width() {
  return TheCore().pictureWidth;
}
EMSCRIPTEN_KEEPALIVE int gs_picture_height() {
  return TheCore().pictureHeight;
}

}  // extern "C"
