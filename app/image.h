// An image control: holds one built-in picture and shows it 1:1 at its top-left corner.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "app/zoomable.h"
#include "pictures/load_picture.h"
#include "platform/bitmap.h"

class TImage : public QWidget, public Zoomable {
  Q_OBJECT

 public:
  // A picture that cannot be loaded leaves the control empty.
  TImage(QWidget* parent, const QString& picturePath);
  // A view's background, which the core draws at any scale; it starts at scale 1.
  TImage(QWidget* parent, PictureId picture);

  const TBitmap& Picture() const { return picture_; }
  // A view's background is drawn anew at the scale; a stored picture stays as it is and is
  // shown at its logical size.
  void SetScale(double scale);
  // Shown over zoom times its layout size.
  void SetZoom(double zoom) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<PictureId> id_;
  TBitmap picture_;
  double zoom_ = 1;
};
