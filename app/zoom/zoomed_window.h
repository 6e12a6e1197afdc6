// The windows the main window opens (the series window, its questions and messages, the
// picture menus' dialogs) at the main window's zoom, or its fit in full screen, as its
// context menu is: their text grows with the window's, so that a class reads them from as
// far away as the window itself.
#pragma once

#include <QFont>
#include <QSize>

class QWidget;

// The font at the zoom, as the context menu and the keyboard help take it over their own:
// a pixel size scaled and rounded to the nearest (at least 1), else the point size scaled.
QFont ZoomedFont(QFont font, double zoom);

// Gives the window the system's font for it at the zoom (logical pixels per layout pixel);
// at 1 the system's own size. Its controls take the font from it.
void FollowWindowZoom(QWidget& window, double zoom);

// The size at the zoom, kept within the screen's available area.
QSize ZoomedWindowSize(const QWidget& window, QSize size, double zoom);
