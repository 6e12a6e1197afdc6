/*
 * Converts point sizes and TColor values to Qt fonts and colours, and picks the colour set of the
 * current profile.
 */
#include "app/controls/window_style.h"

#include <QStringList>

#include "model/lesson/colour_profile.h"

QFont WindowFont(int points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  // The layout is in pixels at 96 dpi: 8 points are 11-pixel, 10 points 13-pixel characters.
  font.setPixelSize((points * 96 + 36) / 72);
  font.setBold(bold);
  return font;
}

QColor QColorFromTColor(TColor color) {
  const TColor resolved = ResolveColor(color);
  return QColor(RedOf(resolved), GreenOf(resolved), BlueOf(resolved));
}

// The reference is to a constant and does not follow a later profile change: call again after one.
const WindowColours& CurrentWindowColours() {
  return CurrentColourProfile() == ColourProfile::Projector ? ProjectorWindowColours
                                                            : StandardWindowColours;
}
