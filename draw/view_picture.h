// One view drawn afresh for a picture to keep: a new bitmap of the view's size at any
// scale, its background copied in and the view drawn from the slider positions, as the
// window draws it at that scale. Both editions save and copy these.
#pragma once

#include "draw/scattered_parts.h"
#include "model/lesson/start_values.h"
#include "platform/bitmap.h"
#include "platform/packed_picture.h"

enum class ViewPictureKind { Setup, Diagram, Spectrum };

// The view's size in layout pixels, its paint box's size.
int ViewPictureWidth(ViewPictureKind view);
int ViewPictureHeight(ViewPictureKind view);

// background: the view's picture at the same scale (LoadPictureAt), packed. With the
// scattered parts hidden (predict first) the picture hides what the window hides.
TBitmap DrawViewPicture(ViewPictureKind view, const PackedPicture& background,
                        const StartPositions& positions, double scale,
                        ScatteredParts parts = ScatteredParts::Shown);
