// Recalculate's drawing below the window, after the kinematics: the momentum diagram, then
// the spectrum (its background back, the samples, the curve). Together with
// ComputeKinematics this is the whole slider step of the model and the views; in steady
// state neither allocates.
#pragma once

#include "draw/scattered_parts.h"
#include "model/physics/scatter_state.h"
#include "platform/bitmap.h"
#include "platform/packed_picture.h"

// state and values: as ComputeKinematics left them; the spectrum samples and the peak are
// filled here. zoom: 5..150. With the scattered parts hidden (predict first) the diagram
// leaves out the scattered arrows and the spectrum the Compton line; the state keeps the
// whole spectrum's samples and peak all the same.
void DrawRecalculatedViews(ScatterState& state, ScatterCallValues& values, int zoom,
                           TBitmap& diagram, const PackedPicture& diagramPicture, TBitmap& spectrum,
                           const PackedPicture& spectrumPicture,
                           ScatteredParts parts = ScatteredParts::Shown);
