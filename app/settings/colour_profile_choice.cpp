/*
 * Finds the profile to start with and switches it at run time, storing the choice before listeners
 * are told.
 */
#include "app/settings/colour_profile_choice.h"

#include <QString>

#include "app/settings/remembered_choices.h"

namespace {

const QString kProfileKey = QStringLiteral("profile");

}  // namespace

ColourProfile StartColourProfile() {
  const QString remembered = RememberedChoices().value(kProfileKey).toString();
  return ColourProfileFromName(remembered.toStdString()).value_or(ColourProfile::Standard);
}

ColourProfileEvents& ColourProfileEvents::Instance() {
  static ColourProfileEvents events;
  return events;
}

void SwitchColourProfile(ColourProfile profile, bool remember) {
  // Stored ahead of the early return, so choosing the profile already current, perhaps from the
  // command line, is still remembered.
  if (remember)
    RememberedChoices().setValue(kProfileKey, QString::fromLatin1(ColourProfileName(profile)));
  if (profile == CurrentColourProfile()) return;
  SetCurrentColourProfile(profile);
  emit ColourProfileEvents::Instance().Changed();
}
