// Saves a rectangle of the X screen as a PNG, for the soak script's check that the window
// ends showing the last position.
//
// screen_grab X Y WIDTH HEIGHT OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 6) {
    std::fputs("usage: screen_grab X Y WIDTH HEIGHT OUT.png\n", stderr);
    return 2;
  }
  const QImage shot = QGuiApplication::primaryScreen()
                          ->grabWindow(0, std::atoi(argv[1]), std::atoi(argv[2]),
                                       std::atoi(argv[3]), std::atoi(argv[4]))
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
  return shot.save(QString::fromLocal8Bit(argv[5])) ? 0 : 1;
}
