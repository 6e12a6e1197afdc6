/*
 * Makes a named action with a program-wide shortcut, owned by the window.
 */
#include "app/menu/window_command.h"

#include <QAction>

#include "app/unit1.h"

QAction* MakeCommand(TForm1& form, const QString& text, const QKeySequence& shortcut,
                     const char* name) {
  auto* action = new QAction(text, &form);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  // Also while the table's window is the active one.
  action->setShortcutContext(Qt::ApplicationShortcut);
  action->setShortcutVisibleInContextMenu(true);
  // Being the window's child is not enough: the shortcut works only once the action is added.
  form.addAction(action);
  return action;
}
