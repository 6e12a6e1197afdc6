// What a screen reader sees of the pictures: each view as a named graphic whose
// description says in words what it shows now, and the background pictures under the
// views as covered graphics.
#pragma once

#include <QAccessibleWidget>

#include "app/controls/image.h"
#include "app/controls/paint_box.h"

class AccessibleView : public QAccessibleWidget {
 public:
  explicit AccessibleView(TPaintBox* paintBox);

  // The description is built when asked for, from the sliders of the window: the redraw
  // itself pays nothing for it.
  QString text(QAccessible::Text t) const override;
};

class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(TImage* image);

  // A background picture lies under its view's paint box, which shows instead of it.
  QAccessible::State state() const override;
};
