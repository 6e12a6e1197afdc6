// The one shown window the benchmarks of the real window share.
#pragma once

#include "app/classroom/classroom_window.h"

// The window shown and activated, with its start computation drawn, so that repaints really
// paint. Made by the first benchmark that asks and shared by the rest: the views' bitmaps
// are the program's, so a second window would take them over.
ClassroomWindow& ShownWindow();
