// What a screen reader sees of a slider: its caption as name, the value in the unit of what
// it sets (the setup view's angle in degrees, the energy in keV, the zoom), spoken with
// that unit, and a description of where the setting leaves the experiment.
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "app/controls/scroll_bar.h"

class AccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleSlider(TScrollBar* bar);

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override;
  // Moves the slider, clamped to its range, so that its change handler runs as for a key.
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  enum class Setting { Angle, Energy, Zoom };
  // Asked on every call: the slider gets its name only after it is made.
  Setting SettingOf() const;
  TScrollBar* Bar() const;
  // The value in the setting's unit at a slider position, and back.
  double ValueAt(int position) const;
  double PositionFor(double value) const;
};
