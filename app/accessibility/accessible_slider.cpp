/*
 * Lets assistive technology read and move a slider in the unit of what it sets, while the scroll
 * bar itself holds only a whole-number position. Each call works out the setting from the widget's
 * object name, and two opposite conversions link position and unit. Reading goes from position to
 * value or to text made by the description functions; writing goes from value to a clamped
 * position. Nothing is cached here, so each answer reflects the bar as it stands.
 */
#include "app/accessibility/accessible_slider.h"

#include <algorithm>
#include <cmath>

#include "app/unit1.h"
#include "model/lesson/nuclide_sources.h"
#include "model/lesson/view_descriptions.h"

AccessibleSlider::AccessibleSlider(TScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

TScrollBar* AccessibleSlider::Bar() const {
  return static_cast<TScrollBar*>(widget());
}

// Any name but the first two counts as Zoom, also the empty name of a slider not yet named.
AccessibleSlider::Setting AccessibleSlider::SettingOf() const {
  const QString name = widget()->objectName();
  if (name == QLatin1String("ScrollBar1")) return Setting::Angle;
  if (name == QLatin1String("ScrollBar2")) return Setting::Energy;
  return Setting::Zoom;
}

// The setup view turns the arm by -position degrees; the energy slider counts 0,1 keV.
double AccessibleSlider::ValueAt(int position) const {
  switch (SettingOf()) {
    case Setting::Angle:
      return -position;
    case Setting::Energy:
      return position / 10.0;
    case Setting::Zoom:
      break;
  }
  return position;
}

// The inverse of ValueAt, left unrounded: 50 degrees gives -50, 661.7 keV gives about 6617.
double AccessibleSlider::PositionFor(double value) const {
  switch (SettingOf()) {
    case Setting::Angle:
      return -value;
    case Setting::Energy:
      return value * 10.0;
    case Setting::Zoom:
      break;
  }
  return value;
}

QString AccessibleSlider::text(QAccessible::Text t) const {
  const int position = Bar()->Position();
  const std::string separator = ReadOutDecimalSeparator();
  std::string text;
  switch (t) {
    case QAccessible::Value:
      switch (SettingOf()) {
        case Setting::Angle:
          text = AngleSliderValueText(position, separator);
          break;
        case Setting::Energy:
          text = EnergySliderValueText(position, separator);
          break;
        case Setting::Zoom:
          text = ZoomSliderValueText(position);
          break;
      }
      break;
    case QAccessible::Description:
      switch (SettingOf()) {
        case Setting::Angle:
          text = AngleSliderDescription(position, separator);
          break;
        case Setting::Energy:
          text = EnergySliderDescription(position, separator);
          // While the energy is a listed source's line, the source too (nuclide_sources.h).
          if (const std::string source = NuclideDescription(position); !source.empty()) {
            text += " " + source;
          }
          break;
        case Setting::Zoom:
          text = ZoomSliderDescription(position, separator);
          break;
      }
      break;
    default:
      return QAccessibleWidget::text(t);
  }
  return QString::fromStdString(text);
}

// The cast picks out the second base class before the pointer becomes void*; returning plain this
// would hand over the address of the wrong base.
void* AccessibleSlider::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleSlider::currentValue() const {
  return ValueAt(Bar()->Position());
}

// Text that is no number, and NaN, leave the slider alone, since NaN has no place in a range. For
// energy, 661.74 becomes 6617.4 and then position 6617; infinity ends at a limit.
void AccessibleSlider::setCurrentValue(const QVariant& value) {
  bool isNumber = false;
  const double wanted = value.toDouble(&isNumber);
  if (!isNumber || std::isnan(wanted)) return;
  // Clamped before it becomes an integer, so that no value overflows the conversion.
  const double position =
      std::clamp(std::nearbyint(PositionFor(wanted)), static_cast<double>(Bar()->Min()),
                 static_cast<double>(Bar()->Max()));
  Bar()->setValue(static_cast<int>(position));
}

// Negating the angle swaps the ends: the smallest position gives the largest angle. Hence both
// ends are compared.
QVariant AccessibleSlider::maximumValue() const {
  return std::max(ValueAt(Bar()->Min()), ValueAt(Bar()->Max()));
}

QVariant AccessibleSlider::minimumValue() const {
  return std::min(ValueAt(Bar()->Min()), ValueAt(Bar()->Max()));
}

// One position is worth 1 degree, 0.1 keV or one zoom step.
QVariant AccessibleSlider::minimumStepSize() const {
  return std::abs(ValueAt(1) - ValueAt(0));
}
