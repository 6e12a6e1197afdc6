// The window's own dialogs (the keyboard help, the settings): one of each name at a time.
#pragma once

class QBoxLayout;
class QDialog;
class QString;
class TForm1;

// The window's open dialog of this name; null while none is open.
QDialog* WindowDialogOf(const TForm1& form, const QString& name);

// A new, empty dialog of this name over the window, deleted when it closes. While one of
// that name is open, that one is raised and activated instead and the result is null.
QDialog* NewWindowDialog(TForm1& form, const QString& name);

// The dialog's close button, last in its layout: it and Esc close the dialog, its text in
// the current language.
void AddCloseButton(QDialog& dialog, QBoxLayout& layout);
