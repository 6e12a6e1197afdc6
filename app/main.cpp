// Program entry: the command line, the application object, the main window, the message loop.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/classroom/classroom_window.h"
#include "app/input_timing/key_flood.h"
#include "app/language/language_choice.h"
#include "app/lesson_tools/predict_first.h"
#include "app/settings/colour_profile_choice.h"
#include "app/startup/application_id.h"
#include "app/startup/command_line.h"
#include "app/startup/display_check.h"
#include "app/unit1.h"
#include "app/zoom/window_zoom.h"
#include "pictures/pictures.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Every size the picture maker draws, so each place picks the one made for it.
QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : IconSizes) icon.addFile(IconPicturePathFor(size), QSize(size, size));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  // The remembered language, else the desktop's; --sprache on the command line overrides
  // it for this run. Chosen first, so that answers and refusals speak it.
  SwitchLanguage(StartLanguage(), false);
  // Answers and refusals come before any contact with the display, so they need none.
  const CommandLineDecision decision = ReadCommandLine(ArgumentsOf(argc, argv));
  if (!decision.StartWindow) {
    std::fputs(decision.Text.toUtf8().constData(), decision.ExitStatus == 0 ? stdout : stderr);
    return decision.ExitStatus;
  }

  // The remembered colour profile, else the standard one; --profil overrides it for this run.
  SetCurrentColourProfile(decision.Profile.value_or(StartColourProfile()));
  ExitCleanlyWithoutDisplay();
  QApplication application(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(GAMMASTREU_VERSION));
  KeyFlood keyFlood;
  application.installNativeEventFilter(&keyFlood);
  // The application id names the window for the desktop, which matches it with the
  // installed menu entry to show its icon and group the window under it: the Wayland app
  // id, and the X11 window class, which Qt takes from the application name when the first
  // window is made. The name then goes back to the program's own, which screen readers
  // announce.
  QApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
  const QString programName = QApplication::applicationName();
  QApplication::setApplicationName(QString::fromLatin1(ApplicationId));
  QApplication::setWindowIcon(ApplicationIcon());
  ClassroomWindow form(decision.Positions);
  form.winId();
  QApplication::setApplicationName(programName);
  form.Zooming().SetPercent(decision.ZoomPercent);
  // Predict first as remembered, or for this run from the command line.
  if (decision.PredictFirst || RememberedPredictFirst()) SetPredictFirst(form, true, false);
  if (decision.FullScreen) {
    // Leaving full screen gives the window it would have started with.
    form.Zooming().ShowFullScreen(Qt::WindowMaximized);
  } else {
    form.showMaximized();
  }
  // The program's first window takes the keyboard focus, which starts the first drawing;
  // without a window manager (a kiosk, a virtual X server) nobody else would give it.
  form.activateWindow();
  return QApplication::exec();
}
