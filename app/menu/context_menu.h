// The window's context menu (right click, the menu key, Shift+F10) and the commands it
// offers. Each command is an action of the window with its keyboard shortcut, so it works
// with the menu closed too, and in every window of the program.
#pragma once

class QAction;
class QMenu;
class TForm1;

struct WindowCommands {
  QAction* RecordMeasurement = nullptr;  // "Messwert übernehmen", F9
  QAction* ShowSeries = nullptr;         // "Messreihe anzeigen", Shift+F9
  QAction* CopyCommand = nullptr;        // "Befehl für diese Einstellung kopieren"
  QAction* ResetAll = nullptr;           // "Alles zurücksetzen", Alt+R (lesson_tools/)
  QAction* KeyHelp = nullptr;            // "Tastenhilfe", F1 (lesson_tools/)
  QAction* Settings = nullptr;           // "Einstellungen…", Ctrl+Comma (settings/)
  QAction* PredictFirst = nullptr;       // "Erst vorhersagen", checkable (lesson_tools/)
};

// Makes the commands, the measurement recorder and the menu; at the end of building the
// window.
void InstallContextMenu(TForm1& form);

// The commands of the window.
const WindowCommands& CommandsOf(const TForm1& form);

// The menu as the window shows it, filled with every entry in order.
void FillContextMenu(QMenu& menu, const WindowCommands& commands);
