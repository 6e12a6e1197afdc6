// Watches a virtual X screen until the program's window, started at a screen scale and a
// slider position, shows its views as the core draws them at that scale, device pixel for
// device pixel; then checks that they are not a 1x picture blown up. Reads the screen's own
// pixels (run without Qt's scaling).
//
// scaled_screen_check --scale S --position ANGLE,ENERGY,ZOOM --timeout SECONDS --screen OUT.png
//                     [--window OUT.png] [--centred]
// --window saves the window's layout area (the README's screenshot). --centred looks for the
// layout in the middle of the screen (a window in full screen, whose grey fills the screen)
// instead of at the first grey area. Exit code 0 when the views
// were found as drawn, 1 otherwise (the last screen is saved).
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <optional>

#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "model/physics/kinematics.h"
#include "pictures/load_picture.h"
#include "platform/canvas.h"
#include "platform/scale.h"
#include "tests/support/screen_watch.h"
#include "tests/support/steep_columns.h"

namespace {

struct View {
  const char* name;
  QPoint layoutPlace;  // the paint box's top-left corner in the window's client area
  QRect covered;       // layout pixels of the box under another control, not compared
  TBitmap bitmap;
};

TBitmap ViewBitmap(PictureId picture, int width, int height, double scale,
                   PackedPicture& background) {
  background = PackedPicture(LoadPictureAt(picture, scale));
  return ViewBitmapOver(width, height, background);
}

QString Compare(const QImage& screen, QPoint origin, const View& view, double scale) {
  const QPoint at = origin + QPoint(static_cast<int>(std::lround(view.layoutPlace.x() * scale)),
                                    static_cast<int>(std::lround(view.layoutPlace.y() * scale)));
  const TBitmap& bitmap = view.bitmap;
  if (!screen.rect().contains(QRect(at, QSize(bitmap.Width(), bitmap.Height())))) {
    return QStringLiteral("%1 lies off the screen").arg(view.name);
  }
  const QRect covered(static_cast<int>(std::floor(view.covered.left() * scale)) - 1,
                      static_cast<int>(std::floor(view.covered.top() * scale)) - 1,
                      static_cast<int>(std::ceil(view.covered.width() * scale)) + 3,
                      static_cast<int>(std::ceil(view.covered.height() * scale)) + 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
    for (int x = 0; x < bitmap.Width(); ++x) {
      if ((row[x] & 0xFFFFFF) != (bitmap.ScanLine(y)[x] & 0xFFFFFF) && !covered.contains(x, y)) {
        return QStringLiteral("%1 differs at device pixel (%2, %3)").arg(view.name).arg(x).arg(y);
      }
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const double scale = Option(arguments, QStringLiteral("--scale")).toDouble();
  const QStringList position = Option(arguments, QStringLiteral("--position")).split(',');
  const double timeout = Option(arguments, QStringLiteral("--timeout")).toDouble();
  const QString screenPath = Option(arguments, QStringLiteral("--screen"));
  const QString windowPath = Option(arguments, QStringLiteral("--window"));
  const bool centred = arguments.contains(QStringLiteral("--centred"));
  if (scale < kMinScale || scale > kMaxScale || position.size() != 3 || screenPath.isEmpty()) {
    std::fputs(
        "usage: scaled_screen_check --scale S --position ANGLE,ENERGY,ZOOM "
        "--timeout SECONDS --screen OUT.png\n",
        stderr);
    return 2;
  }
  const int angle = position[0].toInt();
  const int energy = position[1].toInt();
  const int zoom = position[2].toInt();

  // The views as the core draws them at the scale, in the window's order.
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(angle, energy, ",", state, values, texts);
  PackedPicture diagramPicture;
  PackedPicture spectrumPicture;
  PackedPicture setupPicture;
  View views[] = {
      {"diagram", {520, 16}, {}, ViewBitmap(PictureId::Diagram, 480, 340, scale, diagramPicture)},
      {"spectrum",
       {265, 456},
       {675, 186, 45, 19},
       ViewBitmap(PictureId::Spectrum, 735, 241, scale, spectrumPicture)},
      {"setup", {16, 16}, {}, ViewBitmap(PictureId::Setup, 420, 419, scale, setupPicture)},
  };
  DrawRecalculatedViews(state, values, zoom, views[0].bitmap, diagramPicture, views[1].bitmap,
                        spectrumPicture);
  DrawSetupView(views[2].bitmap, setupPicture, angle);

  QString problem;
  QPoint origin;
  const QImage screen = GrabScreenUntilRight(
      timeout,
      [&](const QImage& grabbed) {
        const std::optional<QPoint> found =
            centred
                ? std::optional<QPoint>(QPoint((grabbed.width() - DeviceLength(1017, scale)) / 2,
                                               (grabbed.height() - DeviceLength(713, scale)) / 2))
                : FindWindowOrigin(grabbed);
        if (!found) return QStringLiteral("no window found on the screen");
        origin = *found;
        for (const View& view : views) {
          const QString difference = Compare(grabbed, origin, view, scale);
          if (!difference.isEmpty()) return difference;
        }
        return QString();
      },
      problem);
  screen.save(screenPath);
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "views not shown as drawn at scale %g: %s\n", scale, qPrintable(problem));
    return 1;
  }
  std::printf("window at (%d, %d), views shown as drawn at scale %g\n", origin.x(), origin.y(),
              scale);
  // The layout's extent: the panels reach (1009, 705), with the same margin on every side.
  if (!windowPath.isEmpty()) {
    screen.copy(QRect(origin, QSize(DeviceLength(1017, scale), DeviceLength(713, scale))))
        .save(windowPath);
  }

  // What the screen shows: the red strokes' steep columns must not repeat their neighbours.
  int status = 0;
  for (const View* view : {&views[0], &views[1]}) {
    const QPoint at = origin + QPoint(static_cast<int>(std::lround(view->layoutPlace.x() * scale)),
                                      static_cast<int>(std::lround(view->layoutPlace.y() * scale)));
    const SteepColumns columns = MeasureSteepColumns(
        screen, QRect(at, QSize(view->bitmap.Width(), view->bitmap.Height())), scale);
    std::printf("%s: %d of %d steep columns repeat their neighbour\n", view->name, columns.repeated,
                columns.steep);
    if (columns.steep < 10 || columns.Share() >= 0.08) status = 1;
  }
  return status;
}
