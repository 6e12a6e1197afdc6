/*
 * Describes the painted views in words and reports a picture as invisible while a paint box covers
 * it. Both answers are worked out on request from the window's current widgets, so no state is
 * kept here that a redraw would have to update.
 */
#include "app/accessibility/accessible_view.h"

#include "app/unit1.h"
#include "model/lesson/prediction.h"
#include "model/lesson/view_descriptions.h"

namespace {

const TScrollBar* SliderOf(const QWidget* window, const char* sliderName) {
  return window->findChild<TScrollBar*>(QLatin1String(sliderName));
}

}  // namespace

AccessibleView::AccessibleView(TPaintBox* paintBox)
    : QAccessibleWidget(paintBox, QAccessible::Graphic) {}

QString AccessibleView::text(QAccessible::Text t) const {
  if (t != QAccessible::Description) return QAccessibleWidget::text(t);
  // Found by name rather than through the window's members, which are not all set while
  // the window is still being built.
  const QWidget* window = widget()->window();
  const TScrollBar* angle = SliderOf(window, "ScrollBar1");
  const TScrollBar* energy = SliderOf(window, "ScrollBar2");
  const TScrollBar* zoom = SliderOf(window, "ScrollBar3");
  // Until all three sliders exist the description is empty, because the texts need all three
  // positions.
  if (angle == nullptr || energy == nullptr || zoom == nullptr) return QString();
  // Predict first: while the answer is hidden, only what the views still draw.
  const auto describe = ScatteredHidden() ? DescribeViewsHidden : DescribeViews;
  // One call yields the texts of all views; the paint box's object name then picks its own, and an
  // unknown name gets an empty text.
  const ViewDescriptions views =
      describe(angle->Position(), energy->Position(), zoom->Position(), ReadOutDecimalSeparator());
  const QString name = widget()->objectName();
  if (name == QLatin1String("PaintBox1")) return QString::fromStdString(views.MomentumDiagram);
  if (name == QLatin1String("PaintBox2")) return QString::fromStdString(views.SetupView);
  if (name == QLatin1String("PaintBox3")) return QString::fromStdString(views.Spectrum);
  return QString();
}

AccessiblePicture::AccessiblePicture(TImage* image)
    : QAccessibleWidget(image, QAccessible::Graphic) {}

// Only direct children of the same parent are compared, so both rectangles share one coordinate
// system. The paint box must contain the picture entirely; a hidden one covers nothing, and the
// picture counts as visible again.
QAccessible::State AccessiblePicture::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const QWidget* image = widget();
  if (image->parentWidget() == nullptr) return state;
  for (const QWidget* sibling :
       image->parentWidget()->findChildren<TPaintBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (sibling->isVisible() && sibling->geometry().contains(image->geometry())) {
      state.invisible = true;
    }
  }
  return state;
}
