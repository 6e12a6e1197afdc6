#include "app/image.h"

#include <QImage>
#include <QPainter>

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
  image.setDevicePixelRatio(picture.Scale());
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}
