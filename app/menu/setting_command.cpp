#include "app/menu/setting_command.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/unit1.h"
#include "model/lesson/start_values.h"

QString CommandForSetting(const TForm1& form) {
  const StartPositions positions{form.ScrollBar1->Position(), form.ScrollBar2->Position(),
                                 form.ScrollBar3->Position()};
  return QString::fromStdString(StartCommandLine(positions));
}

void CopyCommandForSetting(const TForm1& form) {
  QGuiApplication::clipboard()->setText(CommandForSetting(form));
}
