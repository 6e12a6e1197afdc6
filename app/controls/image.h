// An image control: holds one built-in picture and shows it 1:1 at its top-left corner.
#pragma once

#include <QWidget>
#include <optional>

#include "app/zoom/zoomable.h"
#include "model/lesson/colour_profile.h"
#include "pictures/load_picture.h"
#include "platform/bitmap.h"
#include "platform/packed_picture.h"

class TImage : public QWidget, public Zoomable {
  Q_OBJECT

 public:
  // The info picture: the stored one in German at one device pixel per layout pixel, drawn
  // at the screen's scale times the zoom and in the window's language otherwise; made when
  // it is first shown or asked for.
  explicit TImage(QWidget* parent);
  // A view's background, which the core draws at any scale: empty until SetScale.
  TImage(QWidget* parent, PictureId picture);

  // The info picture as it is shown now (empty for a view's background).
  const TBitmap& Picture() const;
  // A view's background, packed, as the views restore themselves from it (empty for a
  // stored picture).
  const PackedPicture& Background() const { return background_; }
  // A view's background is drawn anew at the scale; the info picture follows the screen and
  // the zoom by itself and is shown at its logical size.
  void SetScale(double scale);
  // Shown over zoom times its layout size.
  void SetZoom(double zoom) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Show(const TBitmap& picture);

  std::optional<PictureId> id_;
  PackedPicture background_;
  // The info box's picture: 1.5 MB of pixels at 1x, and four times that at 2x, that most
  // lessons never show.
  mutable std::optional<TBitmap> picture_;
  double zoom_ = 1;
  // The catalog's language generation of the captions, or of the info picture's text.
  mutable unsigned captionsLanguage_ = 0;
  ColourProfile colours_ = ColourProfile::Standard;  // the profile the background is drawn in
};
