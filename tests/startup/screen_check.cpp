// Watches the X screen until the program's window shows its views drawn, then saves a
// screenshot. Finds the window by its dark grey background, since there is no window
// manager under the virtual X server and so no frame or fixed place to rely on.
//
// screen_check --timeout SECONDS --screen OUT.png [--window OUT.png]
// Exit code 0 when the views were found drawn, 1 otherwise (the last screen is saved).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

constexpr QRgb WindowGrey = qRgb(49, 49, 49);
constexpr int LayoutWidth = 1017;
constexpr int LayoutHeight = 713;

// The top-left pixel of the first dark grey area at least 200 pixels wide and 8 rows high:
// the window's client origin, whose 8-pixel margin is the window colour.
std::optional<QPoint> FindWindowOrigin(const QImage& screen) {
  for (int y = 0; y + 8 < screen.height(); ++y) {
    for (int x = 0; x + 200 < screen.width(); ++x) {
      if (screen.pixel(x, y) != WindowGrey) continue;
      bool area = true;
      for (int dx = 0; dx < 200 && area; ++dx) area = screen.pixel(x + dx, y) == WindowGrey;
      for (int dy = 0; dy < 8 && area; ++dy) area = screen.pixel(x, y + dy) == WindowGrey;
      if (area) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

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

QString Option(const QStringList& arguments, const QString& name) {
  const qsizetype index = arguments.indexOf(name);
  return index >= 0 && index + 1 < arguments.size() ? arguments.at(index + 1) : QString();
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

  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long long>(timeout * 1000));
  QImage screen;
  QString problem;
  QPoint origin;
  do {
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
    problem = CheckViews(screen, &origin);
    if (problem.isEmpty()) break;
    QThread::msleep(200);
  } while (std::chrono::steady_clock::now() < deadline);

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
