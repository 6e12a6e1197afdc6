// The three view bitmaps at a scale (device pixels per layout pixel), as the front ends make
// them: each view's picture drawn at that scale and packed, and a white bitmap of the
// view's layout size over it.
#pragma once

#include "draw/view_picture.h"
#include "pictures/load_picture.h"
#include "platform/bitmap.h"
#include "platform/packed_picture.h"

struct ViewSet {
  explicit ViewSet(double scale)
      : diagramPicture(LoadPictureAt(PictureId::Diagram, scale)),
        spectrumPicture(LoadPictureAt(PictureId::Spectrum, scale)),
        setupPicture(LoadPictureAt(PictureId::Setup, scale)),
        diagram(Over(ViewPictureKind::Diagram, diagramPicture)),
        spectrum(Over(ViewPictureKind::Spectrum, spectrumPicture)),
        setup(Over(ViewPictureKind::Setup, setupPicture)) {}

  PackedPicture diagramPicture;
  PackedPicture spectrumPicture;
  PackedPicture setupPicture;
  TBitmap diagram;
  TBitmap spectrum;
  TBitmap setup;

 private:
  static TBitmap Over(ViewPictureKind view, const PackedPicture& picture) {
    return ViewBitmapOver(ViewPictureWidth(view), ViewPictureHeight(view), picture);
  }
};
