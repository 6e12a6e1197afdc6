// Between the window's logical coordinates (layout pixels) and the device pixels of the
// view bitmaps, which the core draws at the window's device pixel ratio.
#pragma once

#include <QRect>

class QWidget;

// The scale the views are drawn at on the widget's screen at the window's zoom: its device
// pixel ratio (fractional ones included) times the zoom, kept within the range the core
// draws.
double ViewScaleOf(const QWidget& widget, double zoom = 1);

// The logical rectangle that covers every device pixel of `device` at scale s (rounded
// outward), and the device rectangle that covers every pixel of the logical `logical`.
QRect LogicalCover(const QRect& device, double scale);
QRect DeviceCover(const QRect& logical, double scale);

// The layout column or row under a pointer at a logical coordinate, which is fractional
// on a scaled screen: the layout pixel it lies in.
int LayoutPixelAt(double logical);
