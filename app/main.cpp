// Program entry: the application object, the main window, the message loop.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include "app/display_check.h"
#include "app/unit1.h"
#include "pictures/pictures.h"

int main(int argc, char** argv) {
  ExitCleanlyWithoutDisplay();
  QApplication application(argc, argv);
  if (QFile::exists(IconPicturePath)) QApplication::setWindowIcon(QIcon(IconPicturePath));
  TForm1 form;
  form.showMaximized();
  // The program's first window takes the keyboard focus, which starts the first drawing;
  // without a window manager (a kiosk, a virtual X server) nobody else would give it.
  form.activateWindow();
  return QApplication::exec();
}
