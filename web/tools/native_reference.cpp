// The desktop edition's output for given slider positions, as the reference that the web
// edition's tests compare with: the real window on Qt's offscreen platform, its read-outs
// and what its accessibility interfaces give a screen reader (the sliders' values and
// descriptions, the views' and the info picture's descriptions, the fixed descriptions of
// the cursor read-out and the buttons) as JSON, and its three view bitmaps as raw RGBA
// files (the byte order of a canvas's ImageData). The decimal separator is the system
// locale's, as in the window.
//
// Usage: native_reference <output folder> [language:CODE] [profile:NAME] [predict]
//        <angle,energy,zoom>... [cursor:X]...
// "language:en" switches the window's language (its own choice unless given) before what
// follows; profile:projektor draws in that colour profile (the standard one unless given);
// with "predict" the positions after it are drawn with predict first on, the answer hidden.
// Writes readouts.json, <angle>_<energy>_<zoom>_{diagram,spectrum,setup}.rgba and info.rgba,
// the info box's picture as the window shows it (its size in readouts.json), in the window's
// language or the one named.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <cstdio>
#include <optional>

#include "app/classroom/classroom_window.h"
#include "app/language/language_choice.h"
#include "app/lesson_tools/predict_first.h"
#include "app/unit1.h"
#include "model/lesson/colour_profile.h"

namespace {

bool WriteRgba(const TBitmap& bitmap, const QString& path) {
  QByteArray bytes;
  bytes.reserve(bitmap.Width() * bitmap.Height() * 4);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      bytes.append(static_cast<char>((row[x] >> 16) & 0xFF));
      bytes.append(static_cast<char>((row[x] >> 8) & 0xFF));
      bytes.append(static_cast<char>(row[x] & 0xFF));
      bytes.append(static_cast<char>(0xFF));
    }
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QJsonObject ReadOuts(const TForm1& form) {
  QJsonObject texts;
  for (const auto& [name, edit] : {std::pair{"Edit1", form.Edit1},
                                   {"Edit2", form.Edit2},
                                   {"Edit11", form.Edit11},
                                   {"Edit3", form.Edit3},
                                   {"Edit4", form.Edit4},
                                   {"Edit7", form.Edit7},
                                   {"Edit8", form.Edit8}}) {
    texts.insert(QLatin1String(name), edit->Text());
  }
  return texts;
}

// The texts a screen reader gets through the window's accessibility interfaces.
QJsonObject Spoken(const TForm1& form) {
  QJsonObject spoken;
  const auto text = [](QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(which) : QString();
  };
  for (const auto& [name, widget] :
       {std::pair<const char*, QWidget*>{"ScrollBar1", form.ScrollBar1},
        {"ScrollBar2", form.ScrollBar2},
        {"ScrollBar3", form.ScrollBar3}}) {
    spoken.insert(QLatin1String(name) + QLatin1String("Value"), text(widget, QAccessible::Value));
    spoken.insert(QLatin1String(name), text(widget, QAccessible::Description));
  }
  for (const auto& [name, widget] : {std::pair<const char*, QWidget*>{"PaintBox1", form.PaintBox1},
                                     {"PaintBox2", form.PaintBox2},
                                     {"PaintBox3", form.PaintBox3},
                                     {"Image4", form.Image4},
                                     {"Edit12", form.Edit12},
                                     {"Button1", form.Button1},
                                     {"Button2", form.Button2},
                                     {"Button3", form.Button3}}) {
    spoken.insert(QLatin1String(name), text(widget, QAccessible::Description));
  }
  return spoken;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: native_reference <output folder> [language:CODE] [profile:NAME] [predict] "
                 "<angle,energy,zoom>... "
                 "[cursor:X]...\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;

  // The colour profile before the window draws its pictures.
  for (int i = 2; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (!argument.startsWith(QLatin1String("profile:"))) continue;
    const std::optional<ColourProfile> profile =
        ColourProfileFromName(argument.mid(8).toStdString());
    if (!profile) {
      std::fprintf(stderr, "not a colour profile: %s\n", argv[i]);
      return 2;
    }
    SetCurrentColourProfile(*profile);
  }
  ClassroomWindow form;
  QJsonArray positions;
  QJsonObject cursor;
  for (int i = 2; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument.startsWith(QLatin1String("language:"))) {
      if (!SwitchLanguage(argument.mid(9), false)) {
        std::fprintf(stderr, "no such language: %s\n", argv[i]);
        return 2;
      }
      continue;
    }
    if (argument.startsWith(QLatin1String("profile:"))) continue;
    if (argument == QLatin1String("predict")) {
      SetPredictFirst(form, true, false);
      continue;
    }
    if (argument.startsWith(QLatin1String("cursor:"))) {
      const int x = argument.mid(7).toInt();
      form.PaintBox3MouseMove(nullptr, {}, x, 0);
      cursor.insert(QString::number(x), form.Edit12->Text());
      continue;
    }
    const QStringList parts = argument.split(QLatin1Char(','));
    if (parts.size() != 3) {
      std::fprintf(stderr, "not a position: %s\n", argv[i]);
      return 2;
    }
    form.ScrollBar1->setValue(parts[0].toInt());
    form.ScrollBar2->setValue(parts[1].toInt());
    form.ScrollBar3->setValue(parts[2].toInt());
    // As the start-up does; a position equal to the last one raised no change above.
    Recalculate();
    DrawSetup();
    const QString stem = QStringLiteral("%1_%2_%3_")
                             .arg(form.ScrollBar1->Position())
                             .arg(form.ScrollBar2->Position())
                             .arg(form.ScrollBar3->Position());
    if (!WriteRgba(*DiagramBitmap, folder.filePath(stem + QLatin1String("diagram.rgba"))) ||
        !WriteRgba(*SpectrumBitmap, folder.filePath(stem + QLatin1String("spectrum.rgba"))) ||
        !WriteRgba(*SetupBitmap, folder.filePath(stem + QLatin1String("setup.rgba")))) {
      std::fprintf(stderr, "cannot write the bitmaps into %s\n", argv[1]);
      return 1;
    }
    QJsonObject entry = ReadOuts(form);
    entry.insert(QStringLiteral("spoken"), Spoken(form));
    entry.insert(QStringLiteral("position"), argument);
    entry.insert(QStringLiteral("stem"), stem);
    positions.append(entry);
  }
  const TBitmap& info = form.Image4->Picture();
  if (!WriteRgba(info, folder.filePath(QStringLiteral("info.rgba")))) return 1;
  QJsonObject all;
  all.insert(QStringLiteral("info"), QJsonArray{info.Width(), info.Height()});
  all.insert(QStringLiteral("positions"), positions);
  all.insert(QStringLiteral("cursor"), cursor);
  QFile out(folder.filePath(QStringLiteral("readouts.json")));
  if (!out.open(QIODevice::WriteOnly)) return 1;
  out.write(QJsonDocument(all).toJson());
  return 0;
}
