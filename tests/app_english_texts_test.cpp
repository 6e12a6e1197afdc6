// The window in English leaves no German word anywhere a user reads or hears: the window's
// controls and what a screen reader gets from them, the context menu with its submenus,
// the series window and its question, the keyboard help, the announcements, the views'
// labels, the CSV heading and the command line's answers. The German words are those of
// the German catalog that no English text uses, so a text left out of the catalog or
// translated into German by mistake shows up.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidget>
#include <set>
#include <string>
#include <vector>

#include "app/language/language_choice.h"
#include "app/lesson_tools/key_help_dialog.h"
#include "app/lesson_tools/lesson_announcer.h"
#include "app/menu/context_menu.h"
#include "app/series/measurement_recorder.h"
#include "app/series/series_window.h"
#include "app/startup/command_line.h"
#include "draw/view_labels.h"
#include "model/lesson/catalog_tables.h"
#include "model/lesson/measurement_series.h"
#include "tests/app_window_fixture.h"

namespace {

// A text's words in lower case; nuclides ("Am-241") are symbols, not words.
std::vector<std::string> Words(const QString& text) {
  QString plain = text;
  plain.replace(QRegularExpression(QStringLiteral("\\b[A-Z][a-z]?-\\d+m?\\b")),
                QStringLiteral(" "));
  std::vector<std::string> words;
  for (const QString& word : plain.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}]+")),
                                                   Qt::SkipEmptyParts)) {
    if (word.size() > 1) words.push_back(word.toStdString());
  }
  return words;
}

const CatalogTable& Table(std::string_view code) {
  for (std::size_t i = 0; i < CompiledCatalogCount; ++i) {
    if (CompiledCatalogs[i].Code == code) return CompiledCatalogs[i];
  }
  ADD_FAILURE() << "no catalog " << code;
  return CompiledCatalogs[0];
}

// Every word of the German translations that no English message id or translation has;
// the languages' names in themselves ("Deutsch" in the language menu) stay everywhere.
std::set<std::string> GermanOnlyWords() {
  std::set<std::string> english;
  const CatalogTable& en = Table("en");
  for (std::size_t i = 0; i < en.EntryCount; ++i) {
    for (const std::string& word : Words(QString::fromUtf8(en.Entries[i].Id))) english.insert(word);
    for (unsigned form = 0; form < en.Entries[i].FormCount; ++form) {
      for (const std::string& word : Words(QString::fromUtf8(en.Entries[i].Forms[form]))) {
        english.insert(word);
      }
    }
  }
  std::set<std::string> german;
  const CatalogTable& de = Table("de");
  for (std::size_t i = 0; i < de.EntryCount; ++i) {
    if (std::string_view(de.Entries[i].Context) == "language name") continue;
    for (unsigned form = 0; form < de.Entries[i].FormCount; ++form) {
      for (const std::string& word : Words(QString::fromUtf8(de.Entries[i].Forms[form]))) {
        if (english.count(word) == 0) german.insert(word);
      }
    }
  }
  for (const std::string& word : Words(QString::fromUtf8(de.Name))) german.erase(word);
  return german;
}

class EnglishTexts : public ShownWindowWithTestSettings {
 protected:
  void SetUp() override {
    ShownWindowWithTestSettings::SetUp();
    ASSERT_TRUE(SwitchLanguage(QStringLiteral("en"), false));
  }
  void TearDown() override {
    SwitchLanguage(QStringLiteral("de"), false);
    ShownWindow::TearDown();
  }

  // What the widget shows and what a screen reader gets from it, and the same for every
  // widget inside it.
  void CollectFrom(QWidget& top) {
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.push_back(&top);
    for (QWidget* widget : widgets) {
      texts_ << widget->windowTitle() << widget->toolTip() << widget->accessibleName()
             << widget->accessibleDescription();
      if (auto* label = qobject_cast<QLabel*>(widget)) texts_ << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts_ << button->text();
      if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column) {
          if (table->horizontalHeaderItem(column))
            texts_ << table->horizontalHeaderItem(column)->text();
        }
      }
      if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
          for (int column = 0; column < tree->columnCount(); ++column)
            texts_ << (*it)->text(column);
        }
        texts_ << tree->headerItem()->text(0) << tree->headerItem()->text(1);
      }
      if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget)) {
        for (const QAccessible::Text which :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
          texts_ << reader->text(which);
        }
      }
    }
  }

  // The menu's entries, their tips and every submenu's.
  void CollectFrom(QMenu& menu) {
    texts_ << menu.title() << menu.accessibleName();
    for (QAction* action : menu.actions()) {
      texts_ << action->text() << action->toolTip() << action->statusTip();
      if (action->menu() != nullptr) CollectFrom(*action->menu());
    }
  }

  // Each German word with the text it stands in.
  std::vector<std::string> GermanInTexts() const {
    const std::set<std::string> german = GermanOnlyWords();
    std::vector<std::string> found;
    for (const QString& text : texts_) {
      for (const std::string& word : Words(text)) {
        if (german.count(word) != 0) found.push_back(word + " in: " + text.toStdString());
      }
    }
    return found;
  }

  QStringList texts_;
};

TEST_F(EnglishTexts, WindowMenusDialogsAndAnnouncementsHaveNoGermanWord) {
  // The window, with the energy on a source's line, and the info box open.
  form->ScrollBar2->setValue(6617);
  CollectFrom(*form);
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  CollectFrom(*form);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_TRUE(texts_.join('\n').contains(QStringLiteral("Line of Cs-137.")));

  QMenu* menu = OpenContextMenu(*form, *form->PaintBox2, QPoint(50, 50));
  ASSERT_NE(menu, nullptr);
  CollectFrom(*menu);
  menu->close();

  // The series window with two rows, its copy message and its question before clearing.
  RecorderOf(*form)->Record();
  RecorderOf(*form)->Record();
  SeriesWindow* series = ShowSeriesWindow(*form, *RecorderOf(*form));
  series->CopyToClipboard();
  series->AskToClear();
  CollectFrom(*series);
  auto* question = series->findChild<QMessageBox*>(QStringLiteral("ClearQuestion"));
  ASSERT_NE(question, nullptr);
  CollectFrom(*question);
  question->close();
  texts_ << QString::fromStdString(SeriesCsv(RecorderOf(*form)->Series(), true).substr(0, 200));

  // The keyboard help, and the reset's announcement.
  QTest::keyClick(form.get(), Qt::Key_F1);
  ASSERT_NE(KeyHelpDialogOf(*form), nullptr);
  CollectFrom(*KeyHelpDialogOf(*form));
  KeyHelpDialogOf(*form)->close();
  CommandsOf(*form).ResetAll->trigger();
  texts_ << LastLessonAnnouncement(*form);
  ASSERT_TRUE(LastLessonAnnouncement(*form).startsWith(QStringLiteral("Everything reset: ")));

  // The labels the views draw.
  for (const ViewLabel* label : AllViewLabels) texts_ << QString::fromUtf8(ShownText(*label));

  EXPECT_EQ(GermanInTexts(), std::vector<std::string>{});
}

// A dialog open at the switch follows it, as the window does.
TEST_F(EnglishTexts, OpenKeyHelpFollowsTheSwitch) {
  SwitchLanguage(QStringLiteral("de"), false);
  QTest::keyClick(form.get(), Qt::Key_F1);
  QDialog* help = KeyHelpDialogOf(*form);
  ASSERT_NE(help, nullptr);
  auto* tree = help->findChild<QTreeWidget*>(QStringLiteral("KeyHelpList"));
  ASSERT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Schieberegler"));
  SwitchLanguage(QStringLiteral("en"), false);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Sliders"));
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Left arrow, Up arrow"));
  CollectFrom(*help);
  EXPECT_EQ(GermanInTexts(), std::vector<std::string>{});
  help->close();
}

// The command line's answers, in the language it names.
TEST_F(EnglishTexts, CommandLineAnswersInEnglishHaveNoGermanWord) {
  for (const QStringList& arguments :
       {QStringList{"gammastreu", "--language", "en", "--help"},
        QStringList{"gammastreu", "--language", "en", "--angle", "171"},
        QStringList{"gammastreu", "--language", "en", "--energy", "x"},
        QStringList{"gammastreu", "--language", "en", "--unknown"},
        QStringList{"gammastreu", "--language", "en", "--zoom"}}) {
    const CommandLineDecision decision = ReadCommandLine(arguments);
    EXPECT_FALSE(decision.Text.isEmpty()) << arguments.join(' ').toStdString();
    texts_ << decision.Text;
  }
  EXPECT_EQ(GermanInTexts(), std::vector<std::string>{});
}

// The oracle itself: the German window has the words it looks for, and the English one
// would show them if a text were left German.
TEST_F(EnglishTexts, TheGermanWindowWouldFail) {
  SwitchLanguage(QStringLiteral("de"), false);
  CollectFrom(*form);
  const std::vector<std::string> found = GermanInTexts();
  EXPECT_GT(found.size(), 10u);
}

}  // namespace
