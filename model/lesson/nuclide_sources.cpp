#include "model/lesson/nuclide_sources.h"

#include <array>

namespace {

// Energies of the DDEP table, keV: Am-241 59,5409; Cd-109 88,0336; Co-57 122,06065;
// Tc-99m 140,511; Ba-133 356,0129; Na-22 511 (the annihilation of its positron);
// Cs-137 661,657 (from its daughter Ba-137m); Co-60 1173,228 and 1332,492.
constexpr std::array<NuclideSource, 8> Sources{{
    {"Am-241", 595, "", ""},
    {"Cd-109", 880, "", ""},
    {"Co-57", 1221, "", ""},
    {"Tc-99m", 1405, "", ""},
    {"Ba-133", 3560, "", ""},
    {"Na-22", 5110, "Vernichtungsstrahlung", ""},
    {"Cs-137", 6617, "", ""},
    {"Co-60", 0, "", "1173,2 und 1332,5 keV"},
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
  std::string text(source.Name);
  if (source.EnergyPosition == 0) {
    std::string lines(source.UnreachableLines);
    if (decimalSeparator != ",") {
      for (std::size_t at = lines.find(','); at != std::string::npos; at = lines.find(',', at)) {
        lines.replace(at, 1, decimalSeparator);
        at += decimalSeparator.size();
      }
    }
    return text + ": " + lines + " (\u00FCber 800 keV, au\u00DFerhalb des Bereichs)";
  }
  text += ": " + TenthsText(source.EnergyPosition, decimalSeparator) + " keV";
  if (!source.Remark.empty()) text += " (" + std::string(source.Remark) + ")";
  return text;
}

std::string NuclideDescription(int energyPosition) {
  const std::string_view name = NuclideAtEnergy(energyPosition);
  return name.empty() ? std::string() : "Linie von " + std::string(name) + ".";
}
