#include "app/settings/colour_profile_choice.h"

#include <QSettings>
#include <QString>

namespace {

const QString kProfileKey = QStringLiteral("profile");

// The settings file that also keeps the language (language_choice.cpp).
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("gammastreu"),
                   QStringLiteral("gammastreu"));
}

}  // namespace

ColourProfile StartColourProfile() {
  const QString remembered = Settings().value(kProfileKey).toString();
  return ColourProfileFromName(remembered.toStdString()).value_or(ColourProfile::Standard);
}

ColourProfileEvents& ColourProfileEvents::Instance() {
  static ColourProfileEvents events;
  return events;
}

void SwitchColourProfile(ColourProfile profile, bool remember) {
  if (remember) Settings().setValue(kProfileKey, QString::fromLatin1(ColourProfileName(profile)));
  if (profile == CurrentColourProfile()) return;
  SetCurrentColourProfile(profile);
  emit ColourProfileEvents::Instance().Changed();
}
