// Test entry: a Qt application on the offscreen platform around the GoogleTest run,
// so that glyph rendering and widgets work without a display, and a settings folder of the
// run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Each test program remembers its choices (language, colour profile, predict first) in a
  // folder of its own: ctest runs many at once, and one test's saved choice must not reach
  // another's window.
  const QTemporaryDir settings;
  if (!settings.isValid()) return 2;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, settings.path());
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
