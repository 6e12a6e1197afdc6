// An image control: holds one built-in picture and shows it 1:1 at its top-left corner.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/bitmap.h"

class TImage : public QWidget {
  Q_OBJECT

 public:
  // A picture that cannot be loaded leaves the control empty.
  TImage(QWidget* parent, const QString& picturePath);

  const TBitmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TBitmap picture_;
};
