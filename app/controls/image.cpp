#include "app/controls/image.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "model/lesson/catalog.h"
#include "pictures/pictures.h"

TImage::TImage(QWidget* parent, const QString& picturePath) : QWidget(parent), path_(picturePath) {
  setAttribute(Qt::WA_NoMousePropagation);
}

TImage::TImage(QWidget* parent, PictureId picture) : QWidget(parent), id_(picture) {
  setAttribute(Qt::WA_NoMousePropagation);
}

const TBitmap& TImage::Picture() const {
  if (!picture_) picture_.emplace(path_.isEmpty() ? TBitmap() : LoadPictureBitmap(path_));
  return *picture_;
}

void TImage::SetScale(double scale) {
  // Also drawn again in another language, for the captions, and in another colour profile.
  if (id_ && (background_.Id() == 0 || background_.Scale() != scale ||
              captionsLanguage_ != LanguageGeneration() || colours_ != CurrentColourProfile())) {
    background_ = PackedPicture(LoadPictureAt(*id_, scale));
    captionsLanguage_ = LanguageGeneration();
    colours_ = CurrentColourProfile();
  }
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  // A view's background lies under its paint box, which covers it, so it is unpacked only
  // for the rare paint that reaches it.
  if (id_) {
    Show(background_.Unpack());
  } else {
    Show(Picture());
  }
}

void TImage::Show(const TBitmap& picture) {
  if (picture.Width() == 0 || picture.Height() == 0) return;
  QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
               picture.Width() * 4, QImage::Format_RGB32);
  QPainter painter(this);
  if (zoom_ == 1) {
    image.setDevicePixelRatio(picture.Scale());
    painter.drawImage(0, 0, image);
    return;
  }
  // A view's background is drawn at the screen's scale times the zoom and lands 1:1; the
  // stored info picture is enlarged smoothly. The target is given as a rectangle, since a
  // painter draws an image of a ratio below 1 at its pixel size.
  const double ratio = picture.Scale() / zoom_;
  const double screen = painter.device()->devicePixelRatioF();
  const bool oneToOne = std::abs(ratio - screen) <= 1e-9 * screen;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !oneToOne);
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / (oneToOne ? screen : ratio)),
                    image);
}

void TImage::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  update();
}
