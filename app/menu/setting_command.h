// The command line for the window's current setting, for a prepared lesson or a menu entry
// of its own: "gammastreu --winkel 90 --energie 661,7 --zoom 40" starts the program at the
// sliders' positions as they are now.
#pragma once

#include <QString>

class TForm1;

QString CommandForSetting(const TForm1& form);

// Puts that command line on the desktop's clipboard.
void CopyCommandForSetting(const TForm1& form);
