#include "app/lesson_tools/reset_all.h"

#include <QSignalBlocker>

#include "app/language/qt_text.h"
#include "app/lesson_tools/lesson_announcer.h"
#include "app/lesson_tools/predict_first.h"
#include "app/lesson_tools/source_menu.h"
#include "app/unit1.h"
#include "model/lesson/start_values.h"

void ResetAll(TForm1& form) {
  const StartPositions& start = form.StartValues();
  {
    // One computation for all three sliders rather than one per slider that moves.
    const QSignalBlocker angle(form.ScrollBar1);
    const QSignalBlocker energy(form.ScrollBar2);
    const QSignalBlocker zoom(form.ScrollBar3);
    form.ScrollBar1->setValue(start.Angle);
    form.ScrollBar2->setValue(start.Energy);
    form.ScrollBar3->setValue(start.Zoom);
  }
  ForgetPrediction(form);
  Recalculate();
  DrawSetup();
  form.Edit12->SetText(QTrIn("read-out", "Cursor"));
  ShowNuclideOfEnergy(form);
  // TRANSLATORS: what a screen reader hears after "Reset all": %1 the angle with its unit,
  // %2 the energy in keV, %3 the zoom.
  AnnounceLesson(form,
                 QTr("Everything reset: %1, %2 keV, zoom %3")
                     .arg(QString::fromStdString(StartValueText(StartOption::Angle, start.Angle)) +
                              QStringLiteral(" \u00B0"),
                          QString::fromStdString(StartValueText(StartOption::Energy, start.Energy)),
                          QString::number(start.Zoom)));
}
