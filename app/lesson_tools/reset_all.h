// "Alles zurücksetzen" (Alt+R): the sliders go back to the positions the window started
// with (the command line's, or the usual 50°, 300 keV, zoom 20) and the cursor read-out to
// "Cursor", drawn as after a fresh start. The zoom, full screen, the info overlay and the
// measurement series stay as they are; a screen reader hears the reset.
#pragma once

class TForm1;

void ResetAll(TForm1& form);
