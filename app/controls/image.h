// An image control: holds one built-in picture and shows it 1:1 at its top-left corner.
#pragma once

#include <QString>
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
  // A stored picture, loaded when it is first shown or asked for; one that cannot be
  // loaded leaves the control empty.
  TImage(QWidget* parent, const QString& picturePath);
  // A view's background, which the core draws at any scale: empty until SetScale.
  TImage(QWidget* parent, PictureId picture);

  // The stored picture (empty for a view's background).
  const TBitmap& Picture() const;
  // A view's background, packed, as the views restore themselves from it (empty for a
  // stored picture).
  const PackedPicture& Background() const { return background_; }
  // A view's background is drawn anew at the scale; a stored picture stays as it is and is
  // shown at its logical size.
  void SetScale(double scale);
  // Shown over zoom times its layout size.
  void SetZoom(double zoom) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Show(const TBitmap& picture);

  std::optional<PictureId> id_;
  PackedPicture background_;
  // The info box's photograph: 1.5 MB of pixels that most lessons never show.
  QString path_;
  mutable std::optional<TBitmap> picture_;
  double zoom_ = 1;
  unsigned captionsLanguage_ = 0;  // the catalog's language generation of the captions
  ColourProfile colours_ = ColourProfile::Standard;  // the profile the background is drawn in
};
