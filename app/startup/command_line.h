// The program's command line: help, version, the sliders' start positions, how large the
// window shows its content (zoom, full screen), its language and its colour profile. Read before
// the application object exists, so that answers and refusals need no display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/lesson/colour_profile.h"
#include "model/lesson/start_values.h"

struct CommandLineDecision {
  // Start the window at Positions, or print Text and end with ExitStatus.
  bool StartWindow = true;
  StartPositions Positions;
  int ZoomPercent = 100;      // --vergroesserung: the zoom outside full screen
  bool FullScreen = false;    // --vollbild
  bool PredictFirst = false;  // --vorhersage: predict first for this run
  QString Language;           // --sprache: a language's code, or empty when none is named
  std::optional<ColourProfile> Profile;  // --profil: the colour profile, when one is named
  int ExitStatus = 0;                    // 0 for --help and --version, 2 for bad input
  QString Text;  // for standard output when ExitStatus is 0, else for standard error
};

// Arguments as the program received them, the program's name first. A language named by
// --sprache (--language) becomes the current one at once, so that every answer and refusal
// speaks it.
CommandLineDecision ReadCommandLine(const QStringList& arguments);

// The version line of --version, "gammastreu <project version>".
QString VersionLine();
