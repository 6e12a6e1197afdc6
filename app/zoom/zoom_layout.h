// The window's content at a zoom. The controls are placed once, in layout pixels, by the
// window's own table (unit1.cpp); this records what that table set and places every control
// again at any zoom: geometry, fonts, the style's sizes and the controls' own sizes
// (zoomable.h), so that the controls stay real widgets at every size.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QStyle;
class QWidget;

class ZoomLayout {
 public:
  // Takes the layout as it stands, at zoom 1: the surface's size as the layout's extent,
  // and every named control on it with its geometry and, where it has one of its own, its
  // font; also the window's own font. Called once, after the controls are placed.
  void Record(QWidget& window, QWidget& surface);

  QSize Extent() const { return extent_; }
  double Zoom() const { return zoom_; }
  // The control's geometry in its parent's layout pixels, as the table placed it.
  QRect LayoutGeometry(const QWidget& control) const;

  // Places every recorded control at the zoom (logical pixels per layout pixel). Corners are
  // rounded in the surface's coordinates, so a control keeps its place inside its panel
  // whatever the panel's rounding; sizes and fonts are rounded to whole pixels. At zoom 1
  // every control gets exactly the recorded values back.
  void Apply(double zoom);

 private:
  struct Control {
    QPointer<QWidget> widget;
    QRect layout;     // in the parent's layout pixels
    QPoint parentAt;  // the parent's top-left corner on the surface, in layout pixels
    bool sizeFollowsText;
  };
  struct OwnFont {
    QPointer<QWidget> widget;
    QFont font;
  };

  void ApplyStyle(double zoom);

  QPointer<QWidget> window_;
  QPointer<QWidget> surface_;
  QSize extent_;
  std::vector<Control> controls_;
  std::vector<OwnFont> fonts_;
  QPointer<QStyle> style_;
  double zoom_ = 1;
};
