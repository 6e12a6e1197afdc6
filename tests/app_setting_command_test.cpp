// "Befehl für diese Einstellung kopieren": the command line on the clipboard starts the
// program at the positions the window shows, with the same read-outs and views, for
// settings reached by moving the sliders (the angle on both sides, every range's ends).
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

#include "app/menu/context_menu.h"
#include "app/menu/setting_command.h"
#include "app/startup/command_line.h"
#include "tests/app_window_fixture.h"

namespace {

struct Setting {
  int angle;
  int energy;
  int zoom;
  const char* command;
};

const Setting kSettings[] = {
    {-90, 6617, 40, "gammastreu --winkel 90 --energie 661,7 --zoom 40"},
    {170, 550, 5, "gammastreu --winkel -170 --energie 55 --zoom 5"},
    {-170, 8000, 150, "gammastreu --winkel 170 --energie 800 --zoom 150"},
    {0, 3001, 21, "gammastreu --winkel 0 --energie 300,1 --zoom 21"},
    {-50, 3000, 20, "gammastreu --winkel 50 --energie 300 --zoom 20"},
};

TEST(SettingCommand, CopiedCommandStartsTheSameWindow) {
  for (const Setting& setting : kSettings) {
    SCOPED_TRACE(setting.command);
    QString copied;
    ReadOuts shown;
    {
      ClassroomWindow form;
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
      form.ScrollBar1->setValue(setting.angle);
      form.ScrollBar2->setValue(setting.energy);
      form.ScrollBar3->setValue(setting.zoom);
      QGuiApplication::clipboard()->clear();
      CopyCommandForSetting(form);
      copied = QGuiApplication::clipboard()->text();
      shown = ShownReadOuts(form);
      ASSERT_EQ(shown, ModelReadOuts(setting.angle, setting.energy));
    }
    EXPECT_EQ(copied.toStdString(), setting.command);

    // As a shell splits it: the words between the spaces.
    const CommandLineDecision decision = ReadCommandLine(copied.split(QLatin1Char(' ')));
    ASSERT_TRUE(decision.StartWindow) << decision.Text.toStdString();
    ClassroomWindow again(decision.Positions);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    EXPECT_EQ(again.ScrollBar1->Position(), setting.angle);
    EXPECT_EQ(again.ScrollBar2->Position(), setting.energy);
    EXPECT_EQ(again.ScrollBar3->Position(), setting.zoom);
    EXPECT_EQ(ShownReadOuts(again), shown);
    const ReferenceViews views =
        DrawReferenceViews(again, setting.angle, setting.energy, setting.zoom);
    EXPECT_TRUE(SameBitmap(*DiagramBitmap, views.diagram));
    EXPECT_TRUE(SameBitmap(*SpectrumBitmap, views.spectrum));
    EXPECT_TRUE(SameBitmap(*SetupBitmap, views.setup));
  }
}

// From the keyboard alone: the menu key on the focused slider opens the window's menu (Qt
// turns the key into this keyboard context-menu event), the arrow keys walk down to the
// entry, Return copies.
TEST(SettingCommand, ReachedThroughTheContextMenuByKeyboard) {
  ClassroomWindow form(StartPositions{-90, 6617, 40});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.ScrollBar2->setFocus();
  QGuiApplication::clipboard()->clear();
  QMenu* menu = OpenContextMenu(form, *form.ScrollBar2, QPoint(5, 5), QContextMenuEvent::Keyboard);
  ASSERT_NE(menu, nullptr);
  QAction* entry = CommandsOf(form).CopyCommand;
  ASSERT_TRUE(menu->actions().contains(entry));
  EXPECT_EQ(entry->text(), QStringLiteral("Befehl f\u00FCr diese Einstellung kopieren"));
  for (int step = 0; step < menu->actions().size() && menu->activeAction() != entry; ++step) {
    QTest::keyClick(menu, Qt::Key_Down);
  }
  ASSERT_EQ(menu->activeAction(), entry);
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("gammastreu --winkel 90 --energie 661,7 --zoom 40"));
  EXPECT_EQ(form.ScrollBar2->Position(), 6617);
}

}  // namespace
