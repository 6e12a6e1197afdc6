// Watches the X screen until the program's window shows its views drawn, then saves a
// screenshot. Finds the window by its dark grey background, since there is no window
// manager under the virtual X server and so no frame or fixed place to rely on.
//
// screen_check --timeout SECONDS --screen OUT.png [--window OUT.png]
// Exit code 0 when the views were found drawn, 1 otherwise (the last screen is saved).
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "tests/support/screen_watch.h"

namespace {

constexpr int LayoutWidth = 1017;
constexpr int LayoutHeight = 713;

struct Probe {
  const char* what;
  QPoint atClient;
  QRgb expected;
};

// Pixels that only the first computation puts on the screen: the top of the spectrum's
// highest line, the axis 200 rows below it, and the last point of the setup view's arc.
const Probe Probes[] = {
    {"spectrum peak (sample 103, row 20)", {256 + 9 + 103, 448 + 8 + 20}, qRgb(206, 64, 64)},
    {"spectrum axis under the peak (row 220)", {256 + 9 + 103, 448 + 8 + 220}, qRgb(1, 1, 1)},
    {"last point of the angle arc (248, 163)", {8 + 8 + 248, 8 + 8 + 163}, qRgb(128, 128, 128)},
};

QString CheckViews(const QImage& screen, QPoint* origin) {
  const std::optional<QPoint> found = FindWindowOrigin(screen);
  if (!found) return QStringLiteral("no window found on the screen");
  *origin = *found;
  for (const Probe& probe : Probes) {
    const QPoint at = *found + probe.atClient;
    if (!screen.rect().contains(at))
      return QStringLiteral("%1 lies off the screen").arg(probe.what);
    const QRgb seen = screen.pixel(at);
    if (seen != probe.expected) {
      return QStringLiteral("%1: RGB(%2,%3,%4) instead of RGB(%5,%6,%7)")
          .arg(probe.what)
          .arg(qRed(seen))
          .arg(qGreen(seen))
          .arg(qBlue(seen))
          .arg(qRed(probe.expected))
          .arg(qGreen(probe.expected))
          .arg(qBlue(probe.expected));
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const double timeout = Option(arguments, QStringLiteral("--timeout")).toDouble();
  const QString screenPath = Option(arguments, QStringLiteral("--screen"));
  const QString windowPath = Option(arguments, QStringLiteral("--window"));
  if (screenPath.isEmpty()) {
    std::fputs("usage: screen_check --timeout SECONDS --screen OUT.png [--window OUT.png]\n",
               stderr);
    return 2;
  }

  QString problem;
  QPoint origin;
  const QImage screen = GrabScreenUntilRight(
      timeout, [&](const QImage& grabbed) { return CheckViews(grabbed, &origin); }, problem);

  screen.save(screenPath);
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "views not drawn: %s\n", qPrintable(problem));
    return 1;
  }
  if (!windowPath.isEmpty())
    screen.copy(QRect(origin, QSize(LayoutWidth, LayoutHeight))).save(windowPath);
  std::printf("window at (%d, %d), views drawn\n", origin.x(), origin.y());
  return 0;
}
