#include "app/image.h"

#include <QImage>
#include <QPainter>

#include "pictures/pictures.h"

TImage::TImage(QWidget* parent, const QString& picturePath)
    : QWidget(parent), picture_(LoadPictureBitmap(picturePath)) {
  setAttribute(Qt::WA_NoMousePropagation);
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.Width() == 0 || picture_.Height() == 0) return;
  const TBitmap& picture = picture_;
  const QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture_.Width(),
                     picture_.Height(), picture_.Width() * 4, QImage::Format_RGB32);
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}
