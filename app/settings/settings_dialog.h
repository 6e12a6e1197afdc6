// The settings dialog "Einstellungen…": the colour profile and the language, each taking
// effect as soon as it is chosen and remembered for the next start. A real dialog of the
// window for screen readers, at the window's zoom (or its fit in full screen); Esc closes it.
#pragma once

class QDialog;
class TForm1;

// Shows the dialog, or raises it when it is open already.
void ShowSettings(TForm1& form);

// The open dialog, or null.
QDialog* SettingsDialogOf(const TForm1& form);
