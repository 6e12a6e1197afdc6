/*
 * Builds the command line that reproduces the sliders' positions and the predict-first mode, and
 * copies it as text.
 */
#include "app/menu/setting_command.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/lesson_tools/predict_first.h"
#include "app/unit1.h"
#include "model/lesson/start_values.h"

QString CommandForSetting(const TForm1& form) {
  const StartPositions positions{form.ScrollBar1->Position(), form.ScrollBar2->Position(),
                                 form.ScrollBar3->Position()};
  // Positions are read afresh on each call, so the text matches the sliders at that moment.
  QString command = QString::fromStdString(StartCommandLine(positions));
  // The mode the lesson runs in goes with the setting.
  if (PredictFirstOn()) command += QStringLiteral(" --vorhersage");
  return command;
}

void CopyCommandForSetting(const TForm1& form) {
  QGuiApplication::clipboard()->setText(CommandForSetting(form));
}
