// Predict first ("Erst vorhersagen"): while it is on, every change of the angle or the energy
// hides the read-outs of the scattered photon and the electron ("?"), the spectrum's Compton
// line and the diagram's scattered arrows, until the student's prediction of Δλ, typed into
// a field in the energy panel, is checked with "Prüfen" or Enter. The check shows everything
// and the prediction's deviation in per cent; the measurement series records both. The
// mode is remembered between runs (Qt's settings); --vorhersage turns it on for one run.
#pragma once

class QAction;
class TForm1;

// The prediction's field, its unit, "Prüfen" and the result line in the energy panel's free
// space below the zoom slider, hidden while the mode is off, so that the panel then looks
// as it always did. Made with the window's controls, before their layout is recorded, so
// that they grow with the window's zoom.
void CreatePredictionBar(TForm1& form);

// The checkable command "Erst vorhersagen" for the context menu, and the bar's handlers;
// at the end of building the window.
QAction* InstallPredictFirst(TForm1& form);

// The mode's one switch: the bar, the hidden answer, the menu's check mark and the
// measurement series' columns follow it at once. `remember` keeps the choice for the next
// start (the menu does; the command line's choice holds for its run only).
void SetPredictFirst(TForm1& form, bool on, bool remember = true);
bool PredictFirstOn();
// The checkable command that InstallPredictFirst made, for a second place that shows the
// mode (the settings dialog); null before it is installed.
QAction* PredictFirstCommand(const TForm1& form);

// The choice kept from an earlier run; off when none was kept.
bool RememberedPredictFirst();

// What "Prüfen" and Enter do: reads the field; a prediction shows the answer and the
// deviation, bad input a message. False for bad input.
bool CheckTypedPrediction(TForm1& form);

// Hides the answer again and empties the field, as after a fresh start; "Alles
// zurücksetzen" calls it before drawing.
void ForgetPrediction(TForm1& form);
