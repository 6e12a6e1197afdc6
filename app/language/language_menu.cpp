/*
 * Appends a separator and a submenu to the given menu, with a checkable action per catalog
 * language that hands its code to SwitchLanguage, which by default also remembers it.
 */
#include "app/language/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "app/language/language_choice.h"
#include "model/lesson/catalog.h"

void AddLanguageMenu(QMenu& menu) {
  menu.addSeparator();
  QMenu* languages = menu.addMenu(QStringLiteral("Sprache / Language"));
  languages->setObjectName(QStringLiteral("LanguageMenu"));
  // An action group is exclusive by default, so checking one language unchecks the other.
  auto* group = new QActionGroup(languages);
  const QString current = QString::fromUtf8(CurrentLanguage());
  for (const QString& code : LanguageCodes()) {
    QAction* action = languages->addAction(LanguageName(code));
    action->setObjectName(QStringLiteral("Language_") + code);
    action->setCheckable(true);
    action->setChecked(code == current);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, languages, [code] { SwitchLanguage(code); });
  }
}
