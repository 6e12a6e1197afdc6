/*
 * The form's own children serve as the record of open dialogs: each is looked up by object name,
 * and closing one removes it.
 */
#include "app/controls/window_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/unit1.h"

QDialog* WindowDialogOf(const TForm1& form, const QString& name) {
  return form.findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
}

QDialog* NewWindowDialog(TForm1& form, const QString& name) {
  if (QDialog* open = WindowDialogOf(form, name)) {
    open->raise();
    open->activateWindow();
    return nullptr;
  }
  auto* dialog = new QDialog(&form);
  dialog->setObjectName(name);
  // A dialog merely hidden on closing would still be found by its name and keep a new one from
  // being made.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}

void AddCloseButton(QDialog& dialog, QBoxLayout& layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // Close has the reject role, so its click arrives as rejected().
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  ApplyTextsNowAndOnChange(buttons, [buttons] {
    buttons->button(QDialogButtonBox::Close)->setText(QTrIn("button", "Close"));
  });
  layout.addWidget(buttons);
}
