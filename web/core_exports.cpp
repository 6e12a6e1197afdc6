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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw/series_plot.h"
#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "draw/spectrum_view.h"
#include "draw/view_picture.h"
#include "model/lesson/catalog.h"
#include "model/lesson/colour_profile.h"
#include "model/lesson/measurement_series.h"
#include "model/lesson/prediction.h"
#include "model/lesson/start_address.h"
#include "model/lesson/view_descriptions.h"
#include "model/physics/kinematics.h"
#include "model/physics/scatter_state.h"
#include "pictures/info_picture.h"
#include "pictures/load_picture.h"
#include "pictures/saved_fits/saved_fits.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/changed_rectangles.h"
#include "platform/packed_picture.h"
#include "platform/row_spans.h"
#include "platform/scale.h"

namespace {

// The page reads a bitmap's pixels as a canvas's R, G, B, A bytes, straight from its words.
static_assert(kRedShift == 0 && kGreenShift == 8 && kBlueShift == 16);
static_assert(std::endian::native == std::endian::little);

// The views in the order the page numbers them.
enum View { Diagram = 0, Spectrum = 1, Setup = 2, ViewCount = 3 };

// The views' layout sizes, as the window's paint boxes.
constexpr std::array<int, ViewCount> LayoutWidths = {480, 735, 420};
constexpr std::array<int, ViewCount> LayoutHeights = {340, 241, 419};
constexpr std::array<PictureId, ViewCount> Backgrounds = {PictureId::Diagram, PictureId::Spectrum,
                                                          PictureId::Setup};

// A view's bitmap with the background picture it is drawn over, both at one scale.
struct ViewAtScale {
  PackedPicture picture;
  TBitmap bitmap;
  // Whether gs_view_rgba has handed out the whole bitmap since it was made; until then the
  // next call gives all of it as changed.
  bool handedOut = false;
};

struct Core {
  // For each view two: the present scale's, and the one before it in the language they were
  // drawn in. Turning a phone back, or a window resized back and forth, finds the views of
  // before again instead of drawing their backgrounds anew, which is most of the cost of a
  // new scale; they stay in place, so that their records of what changed since their pixels
  // were last converted stay true. A new language empties them (RedrawAt).
  std::array<std::array<ViewAtScale, 2>, ViewCount> atScales;
  std::array<int, ViewCount> present{};
  // For each view, the rectangles that changed before its last gs_view_rgba, as their count
  // and then x, y, width and height of each: the page puts only those on its canvas. Kept
  // with the tiles they are joined from, so that a step allocates nothing.
  std::array<std::vector<std::int32_t>, ViewCount> converted;
  std::array<ChangedRectangles, ViewCount> changes;
  // The last computation's model values and zoom, and the setup view's angle position:
  // what the views were drawn from, so that their descriptions need no second computation.
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  int zoom = 0;
  int anglePosition = 0;
  int energyPosition = 0;
  int setupAngle = 0;
  bool recalculated = false;
  bool setupDrawn = false;
  std::string cursor;
  // Predict first: whether the last computation hid the answer, and the texts of the last
  // check, as the window's.
  PredictionGate gate;
  bool hidden = false;
  std::string predictionShown;
  std::string predictionSpoken;
  std::string predictionHint;
  // The last text handed out by each of the spoken-text calls below, kept until the next.
  std::string viewDescription;
  std::string sliderText;
  std::string info;
  // The measurement series, its plot and the last text handed out about it.
  MeasurementSeries series;
  TBitmap seriesPlot;
  std::string seriesText;
  // The page address's start positions and notes, and the last query handed out.
  StartAddressReading address;
  std::string query;
  // The last picture to keep ("Bild speichern…") or the info picture drawn last.
  TBitmap picture;
};

Core& TheCore() {
  static Core core;
  return core;
}

ViewAtScale& Present(Core& core, int view) {
  return core.atScales[view][core.present[view]];
}
ViewAtScale& Before(Core& core, int view) {
  return core.atScales[view][1 - core.present[view]];
}

// As the window's creation: a view's bitmap the size of its paint box at the scale, white,
// with its background picture drawn at that scale copied in at (0, 0).
void MakeBitmap(Core& core, int view, double scale) {
  ViewAtScale& present = Present(core, view);
  TBitmap drawn = LoadPictureAt(Backgrounds[view], scale);
  present.picture = PackedPicture(drawn);
  // The drawn background becomes the view's pixels where it has the view's size (a stored
  // picture may be smaller or larger): a new bitmap's canvas, the picture's pixels written
  // once.
  present.bitmap = TBitmap();
  if (drawn.Width() == DeviceLength(LayoutWidths[view], scale) &&
      drawn.Height() == DeviceLength(LayoutHeights[view], scale)) {
    present.bitmap.TakePixelsAsBackground(std::move(drawn), present.picture);
  } else {
    present.bitmap = ViewBitmapOver(LayoutWidths[view], LayoutHeights[view], present.picture);
  }
  // A new size: the next gs_view_rgba hands out everything.
  present.handedOut = false;
}

// The view at a new scale: the bitmap and background of its scale before when that is the
// one asked for, else made afresh in place of those; the present ones become those before.
void TakeScale(Core& core, int view, double scale) {
  const TBitmap& before = Before(core, view).bitmap;
  const bool kept = before.Width() > 0 && before.Scale() == scale;
  core.present[view] = 1 - core.present[view];
  if (!kept) MakeBitmap(core, view, scale);
}

double DrawableScale(double scale) {
  return std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : 1.0;
}

// The momentum diagram and the spectrum from the last computation, and the setup view from
// its last angle, into the present scale's bitmaps.
void DrawRecalculated(Core& core) {
  DrawRecalculatedViews(core.state, core.values, core.zoom, Present(core, Diagram).bitmap,
                        Present(core, Diagram).picture, Present(core, Spectrum).bitmap,
                        Present(core, Spectrum).picture, ScatteredPartsWhen(core.hidden));
}
void DrawSetup(Core& core) {
  DrawSetupView(Present(core, Setup).bitmap, Present(core, Setup).picture, core.setupAngle);
}

// Each view at its own scale; only a view whose scale changes gets a new bitmap, and the
// views are drawn again from the values of their last drawing.
void SetViewScales(Core& core, const std::array<double, ViewCount>& scales) {
  bool recalculatedViewsChanged = false;
  bool setupChanged = false;
  for (int view = 0; view < ViewCount; ++view) {
    const TBitmap& bitmap = Present(core, view).bitmap;
    if (bitmap.Width() > 0 && bitmap.Scale() == scales[view]) continue;
    TakeScale(core, view, scales[view]);
    (view == Setup ? setupChanged : recalculatedViewsChanged) = true;
  }
  if (recalculatedViewsChanged && core.recalculated) DrawRecalculated(core);
  if (setupChanged && core.setupDrawn) DrawSetup(core);
}

// New bitmaps and backgrounds at each view's scale (and in the current language), and the
// views drawn again from the values of their last drawing.
void RedrawAt(Core& core, const std::array<double, ViewCount>& scales) {
  for (int view = 0; view < ViewCount; ++view) {
    MakeBitmap(core, view, scales[view]);
    // The captions of the scale before are in the language before.
    Before(core, view) = ViewAtScale{};
  }
  if (core.recalculated) DrawRecalculated(core);
  if (core.setupDrawn) DrawSetup(core);
}

// The same at the scales the views have now, once they have been made (a new language or
// colour profile).
void RedrawAtPresentScales(Core& core) {
  if (Present(core, Diagram).bitmap.Width() == 0) return;
  RedrawAt(core, {Present(core, Diagram).bitmap.Scale(), Present(core, Spectrum).bitmap.Scale(),
                  Present(core, Setup).bitmap.Scale()});
}

// About 32 layout pixels a side: small enough that a line's tiles hold little besides the
// line, large enough that the tiles cost little to walk and join.
int CopyTileSize(double scale) {
  return std::max(32, static_cast<int>(std::lround(32 * scale)));
}

// What putting a rectangle onto a canvas costs in Chromium, in pixels' worth of copying:
// measured as about 0.6 us a call, 20 ns a row and 0.3 ns a pixel.
constexpr ChangedRectangles::CopyCost CanvasCopyCost{2000, 67};

// A bitmap's pixels as the page reads them: R, G, B, A bytes in rows.
const std::uint8_t* PixelBytes(const TBitmap& bitmap) {
  return reinterpret_cast<const std::uint8_t*>(bitmap.Bits());
}

// The picture kept in the core, its R, G, B, A bytes for the page to read.
const std::uint8_t* KeepPicture(Core& core, TBitmap picture) {
  core.picture = std::move(picture);
  return PixelBytes(core.picture);
}

}  // namespace

extern "C" {

// The views' bitmaps and backgrounds, each at its scale (as gs_set_view_scales takes
// them): the page starts at the scales it shows, so that no background is drawn twice.
EMSCRIPTEN_KEEPALIVE void gs_start(double diagram, double spectrum, double setup) {
  Core& core = TheCore();
  // The captions' fits come with the page: its first pictures at a scale other than 1, or in
  // English, are drawn without searching each caption's size.
  static bool fitsTaken = false;
  if (!fitsTaken) TakeSavedInkFits(SavedFitsOfThisBuild());
  fitsTaken = true;
  const std::array<double, ViewCount> scales = {DrawableScale(diagram), DrawableScale(spectrum),
                                                DrawableScale(setup)};
  for (int view = 0; view < ViewCount; ++view) MakeBitmap(core, view, scales[view]);
}

// The views each at its own scale (each kept within the range the core draws): in the
// fitted window all three at the page's scale (the device pixel ratio times the fit), in
// the one-column layout each as wide as the column, so their three layout widths give
// three scales. Only a view whose scale changes is drawn again, from the values of its last
// drawing; the read-outs and the descriptions stay.
EMSCRIPTEN_KEEPALIVE void gs_set_view_scales(double diagram, double spectrum, double setup) {
  SetViewScales(TheCore(), {DrawableScale(diagram), DrawableScale(spectrum), DrawableScale(setup)});
}

// The scale a view is drawn at.
EMSCRIPTEN_KEEPALIVE double gs_view_scale(int view) {
  return view >= 0 && view < ViewCount ? Present(TheCore(), view).bitmap.Scale() : 0;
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
  if (LanguageGeneration() != before) RedrawAtPresentScales(TheCore());
  return 1;
}
EMSCRIPTEN_KEEPALIVE const char* gs_language() {
  return CurrentLanguage().data();
}

// Makes the colour profile current ("standard", "projektor" or "projector"); the pictures
// and the views are drawn again in its colours. Returns 0 (and changes nothing) for a name
// that names no profile.
EMSCRIPTEN_KEEPALIVE int gs_set_profile(const char* name) {
  const std::optional<ColourProfile> profile = ColourProfileFromName(name);
  if (!profile) return 0;
  if (*profile == CurrentColourProfile()) return 1;
  SetCurrentColourProfile(*profile);
  RedrawAtPresentScales(TheCore());
  return 1;
}
EMSCRIPTEN_KEEPALIVE const char* gs_profile() {
  return ColourProfileName(CurrentColourProfile());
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
  return view >= 0 && view < ViewCount ? Present(TheCore(), view).bitmap.Width() : 0;
}
EMSCRIPTEN_KEEPALIVE int gs_view_height(int view) {
  return view >= 0 && view < ViewCount ? Present(TheCore(), view).bitmap.Height() : 0;
}

// The model alone: the read-outs and the views' descriptions follow it, the views wait for
// the next drawing. A drag passes several positions between two frames; each is computed,
// read out and spoken, and only the last one drawn.
EMSCRIPTEN_KEEPALIVE void gs_compute(int anglePosition, int energyPosition, int zoom,
                                     const char* decimalSeparator) {
  Core& core = TheCore();
  ComputeKinematics(anglePosition, energyPosition, decimalSeparator, core.state, core.values,
                    core.texts);
  core.zoom = zoom;
  core.anglePosition = anglePosition;
  core.energyPosition = energyPosition;
  core.recalculated = true;
  core.hidden = core.gate.HiddenAt(anglePosition, energyPosition);
}

// The model and the two views it redraws, in the window's order: read-outs, momentum
// diagram, spectrum background, samples, curve.
EMSCRIPTEN_KEEPALIVE void gs_recalculate(int anglePosition, int energyPosition, int zoom,
                                         const char* decimalSeparator) {
  gs_compute(anglePosition, energyPosition, zoom, decimalSeparator);
  DrawRecalculated(TheCore());
}

// The setup view's angle, for its description, without drawing it (a drag's positions
// before the last); gs_draw_setup also draws.
EMSCRIPTEN_KEEPALIVE void gs_move_setup(int anglePosition) {
  TheCore().setupAngle = anglePosition;
}

EMSCRIPTEN_KEEPALIVE void gs_draw_setup(int anglePosition) {
  Core& core = TheCore();
  core.setupAngle = anglePosition;
  core.setupDrawn = true;
  DrawSetup(core);
}

// The read-out of the window's edit with that number (1, 2, 3, 4, 7, 8 or 11); empty
// before the first computation.
EMSCRIPTEN_KEEPALIVE const char* gs_read_out(int edit) {
  const ReadOutTexts& texts = TheCore().texts;
  // Predict first: the scattered photon's and the electron's read-outs wait for the check.
  if (TheCore().hidden && (edit == 2 || edit == 3 || edit == 4)) return HiddenReadOut.data();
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

// A view's description as the window gives it to a screen reader, from the values of the
// last computation (gs_compute or gs_recalculate for the diagram and the spectrum,
// gs_move_setup or gs_draw_setup for the setup view).
EMSCRIPTEN_KEEPALIVE const char* gs_view_description(int view, const char* decimalSeparator) {
  Core& core = TheCore();
  std::string& text = core.viewDescription;
  switch (view) {
    case Diagram:
      text = core.hidden
                 ? DescribeMomentumDiagramHidden(core.texts, core.zoom)
                 : DescribeMomentumDiagram(core.state, core.texts, core.zoom, decimalSeparator);
      break;
    case Spectrum:
      text = core.hidden ? DescribeSpectrumHidden(core.values, decimalSeparator)
                         : DescribeSpectrum(core.values, decimalSeparator);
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

// The view's pixels as R, G, B, A bytes in rows, ready for ImageData: the bitmap's own,
// valid until the core next draws or the view takes a new scale. gs_view_converted then
// gives where they changed since the last call: the page puts only that on its canvas.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gs_view_rgba(int view) {
  if (view < 0 || view >= ViewCount) return nullptr;
  Core& core = TheCore();
  ViewAtScale& present = Present(core, view);
  TBitmap& bitmap = present.bitmap;
  std::vector<std::int32_t>& converted = core.converted[view];
  if (!present.handedOut) {
    // A new or resized bitmap: everything.
    converted.assign({1, 0, 0, bitmap.Width(), bitmap.Height()});
    present.handedOut = true;
  } else {
    ChangedRectangles& changes = core.changes[view];
    changes.Reset(bitmap.Width(), bitmap.Height(), CopyTileSize(bitmap.Scale()));
    const RowSpans& changed = bitmap.ChangedArea();
    for (int y = changed.FirstRow(); y < changed.EndRow(); ++y) {
      changed.ForEachRun(y, [&](int left, int right) { changes.Add(y, left, right); });
    }
    changes.Joined(CanvasCopyCost, converted);
    converted.insert(converted.begin(), static_cast<std::int32_t>(converted.size() / 4));
  }
  bitmap.ClearChangedArea();
  return PixelBytes(bitmap);
}

// The rectangles where the view's pixels changed before its last gs_view_rgba: their count, then x,
// y, width and height of each (the whole view after a new size); a count of 0 when nothing changed.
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
  // While predict first hides the answer, the row would show it: refused, and said why.
  if (core.gate.Enabled() && !core.gate.RevealedAt(anglePosition, energyPosition)) {
    core.seriesText = RecordWhileHiddenRefusal();
    return core.seriesText.c_str();
  }
  MeasurementRow row = MakeMeasurementRow(anglePosition, energyPosition, decimalSeparator);
  // A prediction checked at these positions goes with the row.
  if (core.gate.RevealedAt(anglePosition, energyPosition)) {
    AddPrediction(row, core.gate.PredictionPm(), decimalSeparator);
  }
  const std::size_t number = core.series.Add(std::move(row));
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
  return static_cast<int>(TheCore().series.ColumnCount());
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
  return PixelBytes(core.seriesPlot);
}

// Predict first, as the window has it: switched on or off (the next gs_recalculate hides or
// shows), whether the last computation hid the answer, and the check of a typed prediction
// at the last computation's positions, true when it was a number. gs_prediction_text gives
// the last check's line under the field (0) and its spoken sentence (1), also for a refusal,
// the hidden state's line (2) and sentence (3), the field's hint (4), and the line (5) and
// sentence (6) of a measurement refused while the answer is hidden, in the current language.
EMSCRIPTEN_KEEPALIVE void gs_set_predict_first(int on) {
  Core& core = TheCore();
  core.gate.SetEnabled(on != 0);
  core.series.SetPredictionColumns(on != 0);
}
EMSCRIPTEN_KEEPALIVE int gs_predict_first() {
  return TheCore().gate.Enabled() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int gs_scattered_hidden() {
  return TheCore().hidden ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int gs_check_prediction(const char* typed, const char* decimalSeparator) {
  Core& core = TheCore();
  const PredictionReading reading = ReadPrediction(typed, decimalSeparator);
  if (!reading.Valid) {
    core.predictionShown = reading.Shown;
    core.predictionSpoken = reading.Reason;
    return 0;
  }
  const PredictionCheck check =
      CheckPrediction(reading.Pm, core.anglePosition, core.energyPosition);
  core.gate.RevealAt(core.anglePosition, core.energyPosition, reading.Pm);
  core.predictionShown = PredictionShortResultText(check, decimalSeparator);
  core.predictionSpoken = PredictionResultText(check, decimalSeparator);
  return 1;
}
EMSCRIPTEN_KEEPALIVE const char* gs_prediction_text(int which) {
  Core& core = TheCore();
  switch (which) {
    case 0:
      return core.predictionShown.c_str();
    case 1:
      return core.predictionSpoken.c_str();
    case 2:
      core.predictionHint = HiddenLine();
      return core.predictionHint.c_str();
    case 3:
      core.predictionHint = HiddenAnnouncement();
      return core.predictionHint.c_str();
    case 5:
      core.predictionHint = RecordWhileHiddenLine();
      return core.predictionHint.c_str();
    case 6:
      core.predictionHint = RecordWhileHiddenRefusal();
      return core.predictionHint.c_str();
    default:
      core.predictionHint = PredictionFieldHint();
      return core.predictionHint.c_str();
  }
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
  return KeepPicture(
      core, DrawViewPicture(kinds[view], PackedPicture(LoadPictureAt(Backgrounds[view], scale)),
                            StartPositions{anglePosition, energyPosition, zoom}, scale,
                            ScatteredPartsWhen(core.hidden && anglePosition == core.anglePosition &&
                                               energyPosition == core.energyPosition)));
}

// Whether the page shows its stored info picture (the JPEG with the German text) at this
// scale in the current language; where not, gs_info_rgba draws it.
EMSCRIPTEN_KEEPALIVE int gs_info_stored(double scale) {
  return InfoPictureIsStored(DrawableScale(scale)) ? 1 : 0;
}

// The info picture drawn at the scale in the current language, as gs_picture_rgba hands out
// a picture: R, G, B, A bytes until the next call, of gs_picture_width x gs_picture_height.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gs_info_rgba(double scale) {
  return KeepPicture(TheCore(), DrawInfoPicture(DrawableScale(scale)));
}
EMSCRIPTEN_KEEPALIVE int gs_picture_width() {
  return TheCore().picture.Width();
}
EMSCRIPTEN_KEEPALIVE int gs_picture_height() {
  return TheCore().picture.Height();
}

}  // extern "C"
