#include "model/lesson/nuclide_sources.h"

#include <array>

#include "model/lesson/catalog.h"

namespace {

// Energies of the DDEP table, keV: Am-241 59,5409; Cd-109 88,0336; Co-57 122,06065;
// Tc-99m 140,511; Ba-133 356,0129; Na-22 511 (the annihilation of its positron);
// Cs-137 661,657 (from its daughter Ba-137m); Co-60 1173,228 and 1332,492.
constexpr std::array<NuclideSource, 8> Sources{{
    {"Am-241", 595},
    {"Cd-109", 880},
    {"Co-57", 1221},
    {"Tc-99m", 1405},
    {"Ba-133", 3560},
    // TRANSLATORS: what Na-22's 511 keV line is, in brackets after it in the sources' menu.
    {"Na-22", 5110, TrMark("annihilation radiation")},
    {"Cs-137", 6617},
    {"Co-60", 0, "", {11732, 13325}},
}};

// Tenths of a keV as "661,7" with the separator.
std::string TenthsText(int tenths, std::string_view separator) {
  return std::to_string(tenths / 10) + std::string(separator) + std::to_string(tenths % 10);
}

}  // namespace

std::span<const NuclideSource> NuclideSources() {
  return Sources;
}

std::string_view NuclideAtEnergy(int energyPosition) {
  for (const NuclideSource& source : Sources) {
    if (source.EnergyPosition != 0 && source.EnergyPosition == energyPosition) return source.Name;
  }
  return {};
}

std::string NuclideMenuText(const NuclideSource& source, std::string_view decimalSeparator) {
  const std::string name(source.Name);
  if (source.EnergyPosition == 0) {
    const std::string first = TenthsText(source.UnreachableLines[0], decimalSeparator);
    // TRANSLATORS: a source the energy slider cannot reach, greyed out in the sources' menu:
    // %1 its name, %2 and %3 its lines in keV.
    return FillIn(Tr("%1: %2 and %3 keV (above 800 keV, out of range)"),
                  {name, first, TenthsText(source.UnreachableLines[1], decimalSeparator)});
  }
  std::string text = name + ": " + TenthsText(source.EnergyPosition, decimalSeparator) + " keV";
  if (*source.Remark != '\0') text += " (" + std::string(Tr(source.Remark)) + ")";
  return text;
}

std::string NuclideDescription(int energyPosition) {
  const std::string_view name = NuclideAtEnergy(energyPosition);
  // TRANSLATORS: what a screen reader hears after the energy while it is a source's line;
  // %1 the nuclide, "Cs-137".
  return name.empty() ? std::string() : FillIn(Tr("Line of %1."), {name});
}

const char* NuclideUnreachableReason() {
  return Tr("The lines lie above 800 keV, the highest energy of the slider.");
}
