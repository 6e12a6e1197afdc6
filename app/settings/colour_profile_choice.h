// Which colour profile the window shows, and changing it while the program runs: the
// remembered choice (Qt's settings, beside the remembered language), else "Standard". A
// change takes effect at once: the window and its views listen to ColourProfileEvents and
// take the new colours, keeping everything else.
#pragma once

#include <QObject>

#include "model/lesson/colour_profile.h"

// The profile to start in when the command line names none: the remembered one, else the
// standard one (also for a remembered value that names no profile).
ColourProfile StartColourProfile();

class ColourProfileEvents : public QObject {
  Q_OBJECT
 public:
  static ColourProfileEvents& Instance();

 signals:
  // After the current profile changed: take its colours.
  void Changed();
};

// Makes the profile current for the whole program, remembers it for the next start when
// asked to and tells every listener when it changed.
void SwitchColourProfile(ColourProfile profile, bool remember = true);
