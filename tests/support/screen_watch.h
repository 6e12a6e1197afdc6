// What the checks of the real program's screen share: finding its window on a grabbed X
// screen by its dark grey background, reading their options, and grabbing the screen until
// a check passes or the time is up.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <functional>
#include <optional>

inline constexpr QRgb WindowGrey = qRgb(49, 49, 49);

// The top-left pixel of the first dark grey area at least 200 pixels wide and 8 rows high:
// the window's client origin, whose margin is the window colour.
inline std::optional<QPoint> FindWindowOrigin(const QImage& screen) {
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

// The value after `name` on the command line, empty if there is none.
inline QString Option(const QStringList& arguments, const QString& name) {
  const qsizetype index = arguments.indexOf(name);
  return index >= 0 && index + 1 < arguments.size() ? arguments.at(index + 1) : QString();
}

// Grabs the whole screen every 200 ms until `problemIn` finds nothing wrong with it or
// `timeoutSeconds` have passed. Returns the last screen; `problem` is what was wrong with
// it, empty when it passed.
inline QImage GrabScreenUntilRight(double timeoutSeconds,
                                   const std::function<QString(const QImage&)>& problemIn,
                                   QString& problem) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000));
  QImage screen;
  do {
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
    problem = problemIn(screen);
    if (problem.isEmpty()) break;
    QThread::msleep(200);
  } while (std::chrono::steady_clock::now() < deadline);
  return screen;
}
