// Makes the built-in pictures from their descriptions and writes them into the folder
// given on the command line (normally pictures/stored, whose files are committed).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>

#include "pictures/maker/picture_makers.h"
#include "pictures/pictures.h"

namespace {

bool Save(const QImage& picture, const QDir& folder, const char* name, int quality = -1) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!picture.save(path, nullptr, quality)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s (%d x %d)\n", qPrintable(path), picture.width(), picture.height());
  return true;
}

bool SaveIcons(const QDir& folder) {
  for (int size : IconSizes) {
    const QImage icon = size <= 32 ? MakeSmallIconPicture(size) : MakeLargeIconPicture(size);
    if (!Save(icon, folder, QStringLiteral("icon_%1.png").arg(size).toLatin1().constData())) {
      return false;
    }
  }
  QFile svg(folder.filePath(QStringLiteral("icon.svg")));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(MakeIconSvg()) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
    return false;
  }
  std::printf("wrote %s\n", qPrintable(svg.fileName()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Glyphs need a GUI application but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_maker <output folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "no such folder: %s\n", argv[1]);
    return 2;
  }
  try {
    // PNG keeps every pixel exact; the info picture is a photograph-like JPEG.
    const bool written = Save(MakeSetupPicture(), folder, "setup.png") &&
                         Save(MakeSpectrumPicture(), folder, "spectrum.png") &&
                         Save(MakeDiagramPicture(), folder, "diagram.png") &&
                         Save(MakeInfoPicture(), folder, "info.jpg", 92) && SaveIcons(folder);
    return written ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "picture_maker: %s\n", error.what());
    return 1;
  }
}
