#include "app/controls/image.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "app/language/language_choice.h"
#include "app/zoom/view_scale.h"
#include "model/lesson/catalog.h"
#include "pictures/pictures.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoMousePropagation);
  // Its text follows the window's language; it is drawn anew at the next paint.
  connect(&LanguageEvents::Instance(), &LanguageEvents::Changed, this, [this] { update(); });
}

TImage::TImage(QWidget* parent, PictureId picture) : QWidget(parent), id_(picture) {
  setAttribute(Qt::WA_NoMousePropagation);
}

const TBitmap& TImage::Picture() const {
  if (id_) {
    if (!picture_) picture_.emplace();
    return *picture_;
  }
  // Sharp at the screen's scale times the zoom, in the window's language.
  const double scale = ViewScaleOf(*this, zoom_);
  if (!picture_ || picture_->Scale() != scale || captionsLanguage_ != LanguageGeneration()) {
    picture_.reset();  // the old one's memory first, at 4x it is 24 MB
    picture_.emplace(LoadInfoPictureAt(scale));
    captionsLanguage_ = LanguageGeneration();
  }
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
  // A picture drawn at the screen's scale times the zoom lands 1:1; one beyond the largest
  // scale the core draws, or the stored info picture on a screen of another ratio, is
  // scaled smoothly. The target is given as a rectangle, since a painter draws an image of
  // a ratio below 1 at its pixel size.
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
