// The two routines that tie the model to the views, and the state they share.
#include <QLocale>
#include <QString>

#include "app/redraw_listener.h"
#include "app/unit1.h"
#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "model/physics/kinematics.h"

std::unique_ptr<TBitmap> DiagramBitmap;
std::unique_ptr<TBitmap> SpectrumBitmap;
std::unique_ptr<TBitmap> SetupBitmap;
ScatterState CurrentScatterState;
ReadOutTexts CurrentReadOutTexts;
PredictionGate CurrentPredictionGate;

namespace {
std::uint64_t recalculateRuns = 0;
std::uint64_t drawSetupRuns = 0;
RedrawListener* redrawListener = nullptr;
bool scatteredHidden = false;
}  // namespace

bool ScatteredHidden() {
  return scatteredHidden;
}

void SetRedrawListener(RedrawListener* listener) {
  redrawListener = listener;
}

std::uint64_t RecalculateRunCount() {
  return recalculateRuns;
}
std::uint64_t DrawSetupRunCount() {
  return drawSetupRuns;
}

// Read once: asking the locale costs more than a slider step's arithmetic.
const std::string& ReadOutDecimalSeparator() {
  static const std::string separator = QLocale::system().decimalPoint().toStdString();
  return separator;
}

void Recalculate() {
  ++recalculateRuns;
  TForm1& form = *Form1;

  const int zoom = form.ScrollBar3->Position();

  // The kinematics and the seven read-out texts; a read-out whose text stays the same is
  // not set again.
  ScatterCallValues values;
  ReadOutTexts& texts = CurrentReadOutTexts;
  const int angle = form.ScrollBar1->Position();
  const int energy = form.ScrollBar2->Position();
  ComputeKinematics(angle, energy, ReadOutDecimalSeparator(), CurrentScatterState, values, texts);
  // Predict first hides the answer until the prediction is checked.
  scatteredHidden = CurrentPredictionGate.HiddenAt(angle, energy);
  form.Edit1->ShowReadOut(texts.Edit1.View());
  form.Edit7->ShowReadOut(texts.Edit7.View());
  form.Edit8->ShowReadOut(texts.Edit8.View());
  form.Edit11->ShowReadOut(texts.Edit11.View());
  form.Edit3->ShowReadOut(scatteredHidden ? HiddenReadOut : texts.Edit3.View());
  form.Edit4->ShowReadOut(scatteredHidden ? HiddenReadOut : texts.Edit4.View());
  form.Edit2->ShowReadOut(scatteredHidden ? HiddenReadOut : texts.Edit2.View());

  // The momentum diagram, then the spectrum: a fresh background, the samples, the curve.
  DrawRecalculatedViews(CurrentScatterState, values, zoom, *DiagramBitmap,
                        form.Image3->Background(), *SpectrumBitmap, form.Image2->Background(),
                        ScatteredPartsWhen(scatteredHidden));

  // Onto the screen at once, only where the pictures changed. A repaint paints everything
  // the window has pending, so one pass (and one copy to the screen) takes both views and
  // the read-outs along: the diagram is marked and goes with the spectrum's repaint.
  if (SpectrumBitmap->ChangedArea().Empty()) {
    form.PaintBox1->RepaintChanged(*DiagramBitmap);
  } else {
    form.PaintBox1->UpdateChanged(*DiagramBitmap);
    form.PaintBox3->RepaintChanged(*SpectrumBitmap);
  }
  if (redrawListener != nullptr) redrawListener->Recalculated(form);
}

void DrawSetup() {
  ++drawSetupRuns;
  TForm1& form = *Form1;
  DrawSetupView(*SetupBitmap, form.Image1->Background(), form.ScrollBar1->Position());
  form.PaintBox2->RepaintChanged(*SetupBitmap);
  if (redrawListener != nullptr) redrawListener->SetupDrawn(form);
}

void RedrawViews() {
  TForm1& form = *Form1;
  ScatterCallValues values;
  ComputeKinematics(form.ScrollBar1->Position(), form.ScrollBar2->Position(),
                    ReadOutDecimalSeparator(), CurrentScatterState, values, CurrentReadOutTexts);
  DrawRecalculatedViews(CurrentScatterState, values, form.ScrollBar3->Position(), *DiagramBitmap,
                        form.Image3->Background(), *SpectrumBitmap, form.Image2->Background(),
                        ScatteredPartsWhen(scatteredHidden));
  DrawSetupView(*SetupBitmap, form.Image1->Background(), form.ScrollBar1->Position());
}
