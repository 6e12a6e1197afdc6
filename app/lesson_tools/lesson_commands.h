// The lesson tools' commands in the window's context menu and by key: "Alles zurücksetzen"
// (Alt+R), the "Quelle" submenu and "Tastenhilfe" (F1). Like the menu's other commands
// they are actions of the window with their shortcuts, so the keys work with the menu
// closed too.
#pragma once

class QAction;
class TForm1;

struct LessonCommands {
  QAction* ResetAll = nullptr;      // "Alles zurücksetzen", Alt+R
  QAction* KeyHelp = nullptr;       // "Tastenhilfe", F1
  QAction* PredictFirst = nullptr;  // "Erst vorhersagen", checkable (predict_first.h)
};

// Makes the commands and lets the energy panel name the sources; at the end of building
// the window.
LessonCommands InstallLessonCommands(TForm1& form);
