// A clear one-line message instead of the platform's stack of warnings when the program
// is started without a graphical display.
#pragma once

// Installs a message handler that turns the failure to reach a display into one line on
// standard error and exit code 1. Call before the application object is created.
void ExitCleanlyWithoutDisplay();
