// The picture maker's output: the drawing code's pictures, and the same bytes whatever fonts
// the machine has, since only the embedded ones are used.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "model/lesson/catalog.h"
#include "pictures/drawing/info_drawing.h"
#include "pictures/drawing/picture_drawing.h"

namespace {

// Runs the maker into `folder`; `noFonts` hides every installed font from it.
void RunMaker(const QString& folder, const QStringList& arguments, const QString& noFonts = {}) {
  QProcess maker;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform plugin lets the maker run without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  if (!noFonts.isEmpty()) {
    QFile config(noFonts + "/fonts.conf");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // A configuration that names no font directory leaves fontconfig with no installed font to
    // offer.
    config.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig></fontconfig>\n");
    // Closing flushes the text to disk, so the maker started below reads a complete file.
    config.close();
    environment.insert("FONTCONFIG_FILE", config.fileName());
    environment.insert("QT_QPA_FONTDIR", noFonts);
    environment.insert("XDG_DATA_HOME", noFonts);
  }
  maker.setProcessEnvironment(environment);
  maker.start(GAMMASTREU_PICTURE_MAKER, QStringList{folder} + arguments);
  // The limit is in milliseconds. The wait also returns false when the program could not be
  // started at all.
  ASSERT_TRUE(maker.waitForFinished(60000));
  ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
}

// An unreadable or missing file gives an empty array. Two such files would compare equal, so a
// caller must check one side for emptiness before comparing.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage ImageOf(const TBitmap& bitmap) {
  // This QImage only borrows the bitmap's memory, at four bytes a pixel. The copy owns its pixels
  // and stays valid after the bitmap is gone.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                bitmap.Width() * 4, QImage::Format_RGB32)
      .copy();
}

TEST(PictureMaker, SameBytesWithoutInstalledFonts) {
  QTemporaryDir withFonts, withoutFonts, empty;
  ASSERT_TRUE(withFonts.isValid() && withoutFonts.isValid() && empty.isValid());
  RunMaker(withFonts.path(), {"en", "1.5"});
  RunMaker(withoutFonts.path(), {"en", "1.5"}, empty.path());
  // The names come from the first folder alone. A file absent from the second one reads as empty
  // bytes and fails the comparison below.
  const QStringList written = QDir(withFonts.path()).entryList(QDir::Files);
  EXPECT_EQ(written.size(), 12);  // four pictures, seven icon sizes and the SVG
  for (const QString& name : written) {
    const QByteArray bytes = Bytes(withFonts.filePath(name));
    EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
    EXPECT_EQ(bytes, Bytes(withoutFonts.filePath(name))) << name.toStdString();
  }
}

// What it writes is what the program draws, in the language and at the scale asked for.
TEST(PictureMaker, WritesTheDrawingCodesPictures) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  RunMaker(folder.path(), {"en", "2"});
  // The maker is a separate process with its own language. The drawing calls in the initialiser
  // below read this process's language, so it must be set before them and can return to German
  // once the array is built.
  ASSERT_TRUE(SetCurrentLanguage("en"));
  const struct {
    const char* name;
    TBitmap picture;
  } expected[] = {{"setup-en-2x.png", DrawSetupPicture(2)},
                  {"spectrum-en-2x.png", DrawSpectrumPicture(2)},
                  {"diagram-en-2x.png", DrawDiagramPicture(2)},
                  {"info-en-2x.png", DrawInfoPicture(2)}};
  SetCurrentLanguage("de");
  for (const auto& [name, picture] : expected) {
    // QImage equality also compares formats, so the PNG is brought to the format that ImageOf
    // returns.
    const QImage written = QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(written, ImageOf(picture)) << name;
  }
}

TEST(PictureMaker, RefusesAnUnknownLanguageOrScale) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // An unknown language code, a scale of 9 and a number with trailing text must each end in exit
  // code 2.
  for (const QStringList& arguments :
       {QStringList{"xx"}, QStringList{"de", "9"}, QStringList{"de", "2x"}}) {
    QProcess maker;
    maker.setProcessEnvironment([] {
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("QT_QPA_PLATFORM", "offscreen");
      return environment;
    }());
    maker.start(GAMMASTREU_PICTURE_MAKER, QStringList{folder.path()} + arguments);
    ASSERT_TRUE(maker.waitForFinished(60000));
    EXPECT_EQ(maker.exitCode(), 2) << arguments.join(' ').toStdString();
    // The three runs share one folder, so it must still be empty after each of them.
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << arguments.join(' ').toStdString();
  }
}

}  // namespace
