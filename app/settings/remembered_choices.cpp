/*
 * Opens the user's native settings store anew for each caller.
 */
#include "app/settings/remembered_choices.h"

QSettings RememberedChoices() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("gammastreu"),
                   QStringLiteral("gammastreu"));
}
