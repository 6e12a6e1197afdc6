// The window's accessibility layer: German names, roles, values and descriptions for every
// control, pictures described in words, the visible focus mark, and the events that tell a
// listening screen reader what changed.
#pragma once

class TForm1;

// Lets the sliders, views, panels and pictures answer with our own accessible interfaces,
// and has every redraw of the views announced (a check, while no screen reader listens).
// Once per process, before the window's controls are made (later ones would keep Qt's).
void InstallAccessibleInterfaces();

// Names and descriptions of the window's controls, and the focus mark; at the end of
// building the window.
void DescribeForAccessibility(TForm1& form);
