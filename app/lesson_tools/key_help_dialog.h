// The keyboard help (F1, "Tastenhilfe"): a dialog that lists every key of the program,
// grouped, from the table both editions share (model/lesson/key_help.h). Its text grows
// with the window's zoom, Esc and "Schließen" close it, and a screen reader reads it as a
// dialog with a tree of groups and keys.
#pragma once

class QDialog;
class TForm1;

// Opens the dialog over the window, or raises it if it is open already.
void ShowKeyHelp(TForm1& form);

// The open dialog; null while none is open.
QDialog* KeyHelpDialogOf(const TForm1& form);
