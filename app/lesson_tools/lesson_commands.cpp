/*
 * Creates the window's lesson actions, connects them to their tools and returns them for the menu,
 * then starts the nuclide label and the prediction mode, which have their own handlers.
 */
#include "app/lesson_tools/lesson_commands.h"

#include <QAction>

#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/lesson_tools/key_help_dialog.h"
#include "app/lesson_tools/predict_first.h"
#include "app/lesson_tools/reset_all.h"
#include "app/lesson_tools/source_menu.h"
#include "app/menu/window_command.h"
#include "app/unit1.h"

namespace {}  // namespace

LessonCommands InstallLessonCommands(TForm1& form) {
  LessonCommands commands;
  // Alt+R: no control of the window has a mnemonic, and the page can take it too.
  commands.ResetAll = MakeCommand(form, QString(), QKeySequence(Qt::ALT | Qt::Key_R), "ResetAll");
  QObject::connect(commands.ResetAll, &QAction::triggered, &form, [&form] { ResetAll(form); });
  commands.KeyHelp = MakeCommand(form, QString(), QKeySequence(Qt::Key_F1), "KeyHelp");
  QObject::connect(commands.KeyHelp, &QAction::triggered, &form, [&form] { ShowKeyHelp(form); });
  // Both actions were made with empty texts; this fills them now. The struct is captured by copy
  // because the local one is gone when a later language change calls the lambda.
  ApplyTextsNowAndOnChange(commands.ResetAll, [commands] {
    commands.ResetAll->setText(QTr("Reset all"));
    commands.KeyHelp->setText(QTr("Keyboard help"));
  });
  FollowEnergyForNuclides(form);
  // Stays null if CreatePredictionBar has not run before.
  commands.PredictFirst = InstallPredictFirst(form);
  return commands;
}
