#include "app/controls/window_dialog.h"

#include <QDialog>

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
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}
