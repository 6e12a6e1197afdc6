// Real sources: the "Quelle" submenu sets the energy to a nuclide's gamma line, and while
// the energy is such a line the energy panel names the nuclide beside "keV" (a label that
// shows only then, so the panel at any other energy looks as it always did) and the energy
// slider's description says it to a screen reader.
#pragma once

class QMenu;
class QWidget;
class TForm1;

// The label beside "keV", hidden; made with the window's controls, before their layout is
// recorded, so that it grows with the window's zoom.
void CreateNuclideLabel(TForm1& form);

// The label and the slider's description for the energy slider's present position.
void ShowNuclideOfEnergy(TForm1& form);

// Follows the energy slider from now on; at the end of building the window.
void FollowEnergyForNuclides(TForm1& form);

// The submenu, one entry per source; the unreachable ones greyed out with their reason.
QMenu* MakeSourceMenu(TForm1& form, QWidget* parent);
