// The usual school sources and the gamma lines they offer the energy slider: each line
// rounded to 0,1 keV, from the DDEP recommended data (Laboratoire National Henri Becquerel,
// "Table de Radionucléides"). Sources whose lines lie above the slider's 800 keV are
// listed with the reason they cannot be chosen. Their texts come from the catalog. Both editions
// build their "Quelle" menu and the energy panel's nuclide name from this table.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct NuclideSource {
  std::string_view Name;  // "Cs-137"
  // The energy slider's position of the line, in tenths of a keV; 0 for a source whose
  // lines the slider cannot reach.
  int EnergyPosition = 0;
  // What the line is, an English message id ("annihilation radiation"); may be empty.
  const char* Remark = "";
  // The lines of a source that cannot be chosen, in tenths of a keV; 0 where it has fewer.
  int UnreachableLines[2] = {0, 0};
};

// Every source in the menu's order: the reachable ones by energy, then the others.
std::span<const NuclideSource> NuclideSources();

// The source whose line the energy position is; empty when it is no listed line.
std::string_view NuclideAtEnergy(int energyPosition);

// The menu entry in the current language: "Cs-137: 661,7 keV", "Na-22: 511,0 keV
// (Vernichtungsstrahlung)", "Co-60: 1173,2 und 1332,5 keV (über 800 keV, außerhalb des
// Bereichs)" in German; the energies take the read-outs' decimal separator (UTF-8).
std::string NuclideMenuText(const NuclideSource& source, std::string_view decimalSeparator);

// What a screen reader hears beside the energy while the energy is a source's line:
// "Linie von Cs-137." in German; empty otherwise.
std::string NuclideDescription(int energyPosition);

// Why the sources above the slider's range are greyed out, in the current language.
const char* NuclideUnreachableReason();
