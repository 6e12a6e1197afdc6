// Writes the built-in pictures into the folder given on the command line: the four pictures
// as pictures/drawing draws them, in a language and at a scale, and the application icon at
// every size (the icons in pictures/stored are its output). Everything comes from the
// embedded fonts and the program's own drawing code, so the same command writes the same
// bytes on every machine, whatever fonts it has installed.
//
//   picture_maker FOLDER [LANGUAGE [SCALE]]   German and 1 unless given
//
// The pictures are named after both, "setup-de-1x.png", so that they never replace the
// stored German pictures, which the window shows at 1x and the tests take as the
// expectation of the drawing code.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "model/lesson/catalog.h"
#include "pictures/drawing/info_drawing.h"
#include "pictures/drawing/picture_drawing.h"
#include "pictures/maker/icon_design.h"
#include "pictures/pictures.h"
#include "platform/scale.h"

namespace {

bool Save(const QImage& picture, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (!picture.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s (%d x %d)\n", qPrintable(path), picture.width(), picture.height());
  return true;
}

QImage ImageOf(const TBitmap& bitmap) {
  // The bitmap's words are Format_RGB32's; the copy outlives the bitmap.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                bitmap.Width() * 4, QImage::Format_RGB32)
      .copy();
}

bool SavePictures(const QDir& folder, const QString& language, double scale) {
  const QString suffix = QStringLiteral("-%1-%2x.png").arg(language).arg(scale);
  return Save(ImageOf(DrawSetupPicture(scale)), folder, "setup" + suffix) &&
         Save(ImageOf(DrawSpectrumPicture(scale)), folder, "spectrum" + suffix) &&
         Save(ImageOf(DrawDiagramPicture(scale)), folder, "diagram" + suffix) &&
         Save(ImageOf(DrawInfoPicture(scale)), folder, "info" + suffix);
}

bool SaveIcons(const QDir& folder) {
  for (int size : IconSizes) {
    const QImage icon = size <= 32 ? MakeSmallIconPicture(size) : MakeLargeIconPicture(size);
    if (!Save(icon, folder, QStringLiteral("icon_%1.png").arg(size))) return false;
  }
  QFile svg(folder.filePath(QStringLiteral("icon.svg")));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(MakeIconSvg()) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
    return false;
  }
  std::printf("wrote %s\n", qPrintable(svg.fileName()));
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: picture_maker FOLDER [LANGUAGE [SCALE]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The icons' painter needs a GUI application but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc < 2 || argc > 4) return Usage();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "no such folder: %s\n", argv[1]);
    return 2;
  }
  const std::string language = argc > 2 ? argv[2] : "de";
  if (!SetCurrentLanguage(language)) {
    std::fprintf(stderr, "no such language: %s\n", language.c_str());
    return 2;
  }
  char* end = nullptr;
  const double scale = argc > 3 ? std::strtod(argv[3], &end) : 1.0;
  if (argc > 3 && (end == argv[3] || *end != '\0' || !(scale >= kMinScale && scale <= kMaxScale))) {
    std::fprintf(stderr, "the scale must lie between %g and %g: %s\n", kMinScale, kMaxScale,
                 argv[3]);
    return 2;
  }
  try {
    const bool written =
        SavePictures(folder, QString::fromStdString(language), scale) && SaveIcons(folder);
    return written ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "picture_maker: %s\n", error.what());
    return 1;
  }
}
