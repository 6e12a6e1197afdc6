// A command of the window: an action with its shortcut, answered wherever the program has
// the focus (the series window too) and shown with its key in the context menu.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class TForm1;

// `name` becomes the action's object name, by which tests and the key help find it.
QAction* MakeCommand(TForm1& form, const QString& text, const QKeySequence& shortcut,
                     const char* name);
