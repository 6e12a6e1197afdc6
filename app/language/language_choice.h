// Which language the window speaks, and changing it while the program runs: the remembered
// choice (Qt's settings, in the user's configuration folder), else the desktop's language
// when Gammastreu has it, else German. A change takes effect at once: every part of the
// window that shows text listens to LanguageEvents and sets its texts again.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The language to start in when the command line names none: the remembered one, else the
// first of the desktop's languages that Gammastreu has, else German (also under the C and
// POSIX locales).
QString StartLanguage();
// The same choice from a list of language tags, as QLocale::uiLanguages gives them, and the
// system locale's name ("C" for the C and POSIX locales).
QString LanguageForDesktop(const QStringList& uiLanguages, const QString& systemLocaleName);

// Every language compiled in, by code ("de", "en"), each followed by its name in itself.
QStringList LanguageCodes();
QString LanguageName(const QString& code);

class LanguageEvents : public QObject {
  Q_OBJECT
 public:
  static LanguageEvents& Instance();

 signals:
  // After the catalog's language changed: set every text again.
  void Changed();
};

// Makes the language current for the whole program, remembers it for the next start when
// asked to and tells every listener. Unknown codes change nothing; false for them.
bool SwitchLanguage(const QString& code, bool remember = true);

// Calls `apply` now and again after every language change, while `context` lives.
template <typename Function>
void ApplyTextsNowAndOnChange(QObject* context, Function apply) {
  apply();
  QObject::connect(&LanguageEvents::Instance(), &LanguageEvents::Changed, context, apply);
}
