#include "app/menu/context_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "app/language/language_choice.h"
#include "app/language/language_menu.h"
#include "app/language/qt_text.h"
#include "app/lesson_tools/lesson_commands.h"
#include "app/lesson_tools/source_menu.h"
#include "app/menu/picture_export.h"
#include "app/menu/setting_command.h"
#include "app/menu/window_command.h"
#include "app/series/measurement_recorder.h"
#include "app/series/series_window.h"
#include "app/settings/settings_dialog.h"
#include "app/unit1.h"
#include "app/zoom/zoomed_window.h"

namespace {

// F9 and Shift+F9: no slider, text field or button of the window uses a function key, the
// text fields' editing keys are all Ctrl combinations, and neither browser nor screen
// reader takes F9 (Firefox takes Ctrl+M for muting a tab), so both editions share them.
const QKeySequence RecordShortcut(Qt::Key_F9);
const QKeySequence ShowSeriesShortcut(Qt::SHIFT | Qt::Key_F9);

// Holds the commands for the window's lifetime.
class CommandHolder : public QObject {
 public:
  explicit CommandHolder(TForm1& form) : QObject(&form) {
    setObjectName(QStringLiteral("WindowCommands"));
  }
  WindowCommands commands;
};

// At a zoom the menu's text (and its submenus') grows with the window's, so that it reads
// from as far away as the window does; at 1 it keeps the system's size.
void ZoomMenuText(QMenu& menu, double zoom) {
  if (zoom == 1) return;
  const QFont font = ZoomedFont(menu.font(), zoom);
  menu.setFont(font);
  for (QMenu* submenu : menu.findChildren<QMenu*>()) submenu->setFont(font);
}

// Opens the window's menu where a context menu is asked for.
class ContextMenuOpener : public QObject {
 public:
  explicit ContextMenuOpener(TForm1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* menu = new QMenu(&form_);
    menu->setObjectName(QStringLiteral("ContextMenu"));
    menu->setAccessibleName(QTr("Context menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FillContextMenu(*menu, CommandsOf(form_));
    const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
    // For the view under the pointer (or the focused view, from the keyboard).
    AddPictureMenus(*menu, form_, PictureSubjectAt(form_, at));
    AddLanguageMenu(*menu);
    ZoomMenuText(*menu, form_.Zoom());
    menu->popup(at);
    event->accept();
    return true;
  }

 private:
  TForm1& form_;
};

}  // namespace

// Every entry of the window's context menu, in order. A new command is made in
// InstallContextMenu and added here; "Bild speichern…" and "Bild kopieren", which depend on
// where the menu opens, follow at the end.
void FillContextMenu(QMenu& menu, const WindowCommands& commands) {
  menu.addAction(commands.RecordMeasurement);
  menu.addAction(commands.ShowSeries);
  menu.addSeparator();
  menu.addAction(commands.CopyCommand);
  // The lesson tools: the sources' submenu is made anew with each menu, as its child, so
  // that it takes the menu's zoom.
  auto* form =
      commands.ResetAll != nullptr ? qobject_cast<TForm1*>(commands.ResetAll->parent()) : nullptr;
  if (form != nullptr) {
    menu.addSeparator();
    menu.addMenu(MakeSourceMenu(*form, &menu));
    menu.addAction(commands.ResetAll);
    menu.addAction(commands.KeyHelp);
    if (commands.PredictFirst != nullptr) menu.addAction(commands.PredictFirst);
  }
  if (commands.Settings != nullptr) menu.addAction(commands.Settings);
}

void InstallContextMenu(TForm1& form) {
  auto* recorder = new MeasurementRecorder(form);
  auto* holder = new CommandHolder(form);
  WindowCommands& commands = holder->commands;
  commands.RecordMeasurement = MakeCommand(form, QString(), RecordShortcut, "RecordMeasurement");
  commands.ShowSeries = MakeCommand(form, QString(), ShowSeriesShortcut, "ShowSeries");
  QObject::connect(commands.RecordMeasurement, &QAction::triggered, recorder,
                   &MeasurementRecorder::Record);
  QObject::connect(commands.ShowSeries, &QAction::triggered, &form,
                   [&form, recorder] { ShowSeriesWindow(form, *recorder); });
  // No shortcut of its own: it is reached through the menu, by mouse or keyboard.
  commands.CopyCommand = MakeCommand(form, QString(), QKeySequence(), "CopyCommand");
  QObject::connect(commands.CopyCommand, &QAction::triggered, &form,
                   [&form] { CopyCommandForSetting(form); });
  // Ctrl+Comma, the settings' usual key: no control of the window and no browser takes it.
  commands.Settings =
      MakeCommand(form, QString(), QKeySequence(Qt::CTRL | Qt::Key_Comma), "Settings");
  QObject::connect(commands.Settings, &QAction::triggered, &form, [&form] { ShowSettings(form); });
  ApplyTextsNowAndOnChange(holder, [&commands] {
    commands.RecordMeasurement->setText(QTr("Record measurement"));
    commands.ShowSeries->setText(QTr("Show measurement series"));
    commands.CopyCommand->setText(QTr("Copy command for this setting"));
    // TRANSLATORS: the context menu's entry that opens the settings dialog.
    commands.Settings->setText(QTr("Settings…"));
  });

  // Right clicks and the menu key anywhere on the window but in a text field (which keeps
  // its own editing menu) open the window's menu. Most controls do not pass mouse events
  // on to their parent, so each gets the filter itself.
  auto* opener = new ContextMenuOpener(form);
  form.installEventFilter(opener);
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(widget) == nullptr) widget->installEventFilter(opener);
  }
  const LessonCommands lesson = InstallLessonCommands(form);
  commands.ResetAll = lesson.ResetAll;
  commands.KeyHelp = lesson.KeyHelp;
  commands.PredictFirst = lesson.PredictFirst;
}

const WindowCommands& CommandsOf(const TForm1& form) {
  auto* holder = dynamic_cast<CommandHolder*>(
      form.findChild<QObject*>(QStringLiteral("WindowCommands"), Qt::FindDirectChildrenOnly));
  return holder->commands;
}
