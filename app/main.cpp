// Program entry: the application object, the main window, the message loop.
#include <QApplication>
#include <QWidget>

#include "app/display_check.h"

int main(int argc, char** argv) {
  ExitCleanlyWithoutDisplay();
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Gammastreu"));
  window.showMaximized();
  return QApplication::exec();
}
