#include "app/lesson_tools/key_help_dialog.h"

#include <QDialog>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/controls/window_dialog.h"
#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/unit1.h"
#include "app/zoom/zoomed_window.h"
#include "model/lesson/key_help.h"

namespace {

const QString DialogName = QStringLiteral("KeyHelpDialog");

// At a zoom the dialog's text grows with the window's, so that it reads from as far away.
void ZoomText(QWidget& widget, double zoom) {
  if (zoom != 1) widget.setFont(ZoomedFont(widget.font(), zoom));
}

QTreeWidget* MakeKeyTree(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(QStringLiteral("KeyHelpList"));
  tree->setColumnCount(2);
  tree->setRootIsDecorated(false);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return tree;
}

// The rows in the current language: a bold heading per group, then its keys.
void FillKeyTree(QTreeWidget& tree) {
  tree.clear();
  tree.setAccessibleName(QTr("Keys"));
  // TRANSLATORS: the keyboard help's two column headings.
  tree.setHeaderLabels({QTrIn("key help column", "Key"), QTrIn("key help column", "Action")});
  QTreeWidgetItem* group = nullptr;
  bool firstGroup = true;
  KeyGroup shownGroup{};
  for (const KeyHelpEntry& entry : KeyHelpEntries()) {
    if (!KeyHelpShownOn(entry, true)) continue;
    if (firstGroup || entry.Group != shownGroup) {
      group = new QTreeWidgetItem(&tree, {QString::fromUtf8(KeyGroupTitle(entry.Group))});
      QFont bold = group->font(0);
      bold.setBold(true);
      group->setFont(0, bold);
      group->setFirstColumnSpanned(true);
      shownGroup = entry.Group;
      firstGroup = false;
    }
    new QTreeWidgetItem(group, {QString::fromUtf8(KeyHelpShownText(entry)),
                                QString::fromUtf8(KeyHelpActionText(entry))});
  }
  tree.expandAll();
}

}  // namespace

void ShowKeyHelp(TForm1& form) {
  QDialog* dialog = NewWindowDialog(form, DialogName);
  if (dialog == nullptr) return;
  ZoomText(*dialog, form.Zoom());
  auto* layout = new QVBoxLayout(dialog);
  QTreeWidget* tree = MakeKeyTree(dialog);
  layout->addWidget(tree);
  // An open dialog follows a switch of the language, as the window does.
  ApplyTextsNowAndOnChange(dialog, [dialog, tree] {
    dialog->setWindowTitle(QTr("Keyboard help \u2013 Gammastreu"));
    dialog->setAccessibleName(QTr("Keyboard help"));
    dialog->setAccessibleDescription(
        QTr("All the program's keys, grouped by what they work on. Esc closes."));
    FillKeyTree(*tree);
  });
  AddCloseButton(*dialog, *layout);
  // Every row at once, without a scroll bar where the screen allows it.
  int height = tree->header()->sizeHint().height() + 2 * tree->frameWidth();
  int width = 2 * tree->frameWidth();
  for (int column = 0; column < tree->columnCount(); ++column) {
    tree->resizeColumnToContents(column);
    width += tree->columnWidth(column) + 16;
  }
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
    height += tree->visualItemRect(*it).height();
  }
  tree->setMinimumSize(width, height);
  dialog->show();
  tree->setFocus(Qt::OtherFocusReason);
  tree->setCurrentItem(tree->topLevelItem(0));
}

QDialog* KeyHelpDialogOf(const TForm1& form) {
  return WindowDialogOf(form, DialogName);
}
