/*
 * Puts a filter in front of Qt's message handler: a fatal message becomes one line and exit status
 * 1, "qt.qpa" messages are dropped, and others go to the previous handler.
 */
#include "app/startup/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

QByteArray DisplayName() {
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return qgetenv("WAYLAND_DISPLAY");
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) return qgetenv("DISPLAY");
  return {};
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  // The category may be null; comparing six characters also matches subcategories such as
  // "qt.qpa.plugin".
  const bool platformMessage = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
  if (type == QtFatalMsg || platformMessage) {
    if (type == QtFatalMsg) {
      const QByteArray display = DisplayName();
      if (display.isEmpty()) {
        std::fputs("gammastreu: no graphical display: DISPLAY is not set\n", stderr);
      } else {
        std::fprintf(stderr, "gammastreu: cannot open the graphical display %s\n",
                     display.constData());
      }
      // Ends at once, without exit handlers or static destructors, and before Qt's own abort after
      // a fatal message.
      std::_Exit(1);
    }
    return;  // the platform's own warnings about the display say the same at length
  }
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void ExitCleanlyWithoutDisplay() {
  previousHandler = qInstallMessageHandler(StartupMessageHandler);
}
