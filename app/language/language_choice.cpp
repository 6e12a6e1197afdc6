/*
 * Settles which language the program starts in and changes it at run time. The catalog in
 * model/lesson owns the current language; the code here turns its UTF-8 strings into Qt's and
 * keeps the chosen code in the settings. SwitchLanguage sets the catalog first and emits Changed
 * last, so a listener that looks up its texts in the signal already gets the new ones.
 */
#include "app/language/language_choice.h"

#include <QLocale>
#include <string>
#include <vector>

#include "app/settings/remembered_choices.h"
#include "model/lesson/catalog.h"

namespace {

const QString kLanguageKey = QStringLiteral("language");

}  // namespace

QString LanguageForDesktop(const QStringList& uiLanguages, const QString& systemLocaleName) {
  std::vector<std::string> preferred;
  // Under the C and POSIX locales Qt still offers a default list; they stand for no choice.
  if (systemLocaleName != QLatin1String("C") && systemLocaleName != QLatin1String("POSIX")) {
    for (const QString& tag : uiLanguages) preferred.push_back(tag.toStdString());
  }
  return QString::fromUtf8(PreferredCatalogLanguage(preferred));
}

QString StartLanguage() {
  const QString remembered = RememberedChoices().value(kLanguageKey).toString();
  // A remembered code that the catalog does not list is passed over, and the desktop's languages
  // decide.
  if (LanguageCodes().contains(remembered)) return remembered;
  const QLocale system = QLocale::system();
  return LanguageForDesktop(system.uiLanguages(), system.name());
}

QStringList LanguageCodes() {
  QStringList codes;
  for (const CatalogLanguage& language : CatalogLanguages()) {
    codes << QString::fromUtf8(language.Code);
  }
  return codes;
}

QString LanguageName(const QString& code) {
  for (const CatalogLanguage& language : CatalogLanguages()) {
    if (code == QLatin1String(language.Code)) return QString::fromUtf8(language.Name);
  }
  return code;
}

LanguageEvents& LanguageEvents::Instance() {
  static LanguageEvents events;
  return events;
}

bool SwitchLanguage(const QString& code, bool remember) {
  const unsigned before = LanguageGeneration();
  if (!SetCurrentLanguage(code.toStdString())) return false;
  if (remember) RememberedChoices().setValue(kLanguageKey, code);
  // Listeners are told only if the catalog's generation moved; otherwise no text is set again,
  // though the choice has been remembered.
  if (LanguageGeneration() != before) emit LanguageEvents::Instance().Changed();
  return true;
}
