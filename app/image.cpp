#include "app/image.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "pictures/pictures.h"

TImage::TImage(QWidget* parent, const QString& picturePath)
    : QWidget(parent), picture_(LoadPictureBitmap(picturePath)) {
  setAttribute(Qt::WA_NoMousePropagation);
}

TImage::TImage(QWidget* parent, PictureId picture)
    : QWidget(parent), id_(picture), picture_(LoadPicture(picture)) {
  setAttribute(Qt::WA_NoMousePropagation);
}

void TImage::SetScale(double scale) {
  if (id_ && picture_.Scale() != scale) picture_ = LoadPictureAt(*id_, scale);
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.Width() == 0 || picture_.Height() == 0) return;
  const TBitmap& picture = picture_;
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
