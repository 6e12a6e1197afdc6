#include "platform/font_face.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <map>

namespace {

// A fixed order, so every machine with the set-up packages draws the same glyphs.
const QStringList& SansSerifFallbacks() {
  static const QStringList families{QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans")};
  return families;
}

QString ResolveFontFamily(const std::string& name) {
  const QStringList installed = QFontDatabase::families();
  const QString requested = QString::fromStdString(name);
  if (installed.contains(requested, Qt::CaseInsensitive)) return requested;
  for (const QString& family : SansSerifFallbacks()) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

int FontPixelSize(int points) {
  return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

QString FontFamilyFor(const std::string& name) {
  // Asking the font database costs more than drawing the text, and the installed
  // families do not change while the program runs.
  static std::map<std::string, QString> resolved;
  const auto known = resolved.find(name);
  if (known != resolved.end()) return known->second;
  return resolved[name] = ResolveFontFamily(name);
}

QFont QFontFor(const TFont& font) {
  QFont result(FontFamilyFor(font.Name));
  result.setPixelSize(FontPixelSize(font.Size));
  result.setBold(font.Style.Bold);
  result.setItalic(font.Style.Italic);
  result.setStyleStrategy(QFont::NoAntialias);
  result.setHintingPreference(QFont::PreferFullHinting);
  result.setKerning(false);
  return result;
}
