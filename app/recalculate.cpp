// The two routines that tie the model to the views, and the state they share.
#include <QLocale>
#include <QString>

#include "app/accessibility.h"
#include "app/unit1.h"
#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/spectrum_view.h"
#include "model/kinematics.h"
#include "model/spectrum.h"
#include "platform/canvas.h"

std::unique_ptr<TBitmap> DiagramBitmap;
std::unique_ptr<TBitmap> SpectrumBitmap;
std::unique_ptr<TBitmap> SetupBitmap;
ScatterState CurrentScatterState;

namespace {
std::uint64_t recalculateRuns = 0;
std::uint64_t drawSetupRuns = 0;
}  // namespace

std::uint64_t RecalculateRunCount() {
  return recalculateRuns;
}
std::uint64_t DrawSetupRunCount() {
  return drawSetupRuns;
}

std::string ReadOutDecimalSeparator() {
  return QLocale::system().decimalPoint().toStdString();
}

void Recalculate() {
  ++recalculateRuns;
  TForm1& form = *Form1;

  const int zoom = form.ScrollBar3->Position();

  // The kinematics and the seven read-out texts.
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(form.ScrollBar1->Position(), form.ScrollBar2->Position(),
                    ReadOutDecimalSeparator(), CurrentScatterState, values, texts);
  form.Edit1->SetText(QString::fromStdString(texts.Edit1));
  form.Edit7->SetText(QString::fromStdString(texts.Edit7));
  form.Edit8->SetText(QString::fromStdString(texts.Edit8));
  form.Edit11->SetText(QString::fromStdString(texts.Edit11));
  form.Edit3->SetText(QString::fromStdString(texts.Edit3));
  form.Edit4->SetText(QString::fromStdString(texts.Edit4));
  form.Edit2->SetText(QString::fromStdString(texts.Edit2));

  DrawMomentumDiagram(*DiagramBitmap, form.Image3->Picture(), CurrentScatterState, zoom);

  // The spectrum: a fresh background, the samples, the curve.
  SpectrumBitmap->Canvas().Draw(0, 0, form.Image2->Picture());
  values.SpectrumPeak = SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength,
                                       values.PhotonEnergy, CurrentScatterState.SpectrumSamples);
  DrawSpectrumCurve(SpectrumBitmap->Canvas(), CurrentScatterState.SpectrumSamples,
                    values.SpectrumPeak);

  // Onto the screen at once, the diagram first.
  form.PaintBox1->repaint();
  form.PaintBox3->repaint();
  AnnounceRecalculated(form);
}

void DrawSetup() {
  ++drawSetupRuns;
  TForm1& form = *Form1;
  DrawSetupView(*SetupBitmap, form.Image1->Picture(), form.ScrollBar1->Position());
  form.PaintBox2->repaint();
  AnnounceSetupDrawn(form);
}
