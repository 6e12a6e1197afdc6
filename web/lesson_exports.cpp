// The lesson tools' tables as the page sees them: the sources' lines and the keyboard
// help, from the same model the desktop window reads.
#include <emscripten/emscripten.h>

#include <string>
#include <utility>

#include "model/lesson/key_help.h"
#include "model/lesson/nuclide_sources.h"

namespace {

// The text a call hands back lives until the next call that returns text.
const char* Handed(std::string text) {
  static std::string held;
  held = std::move(text);
  return held.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int gs_source_count() {
  return static_cast<int>(NuclideSources().size());
}

// The source's slider position, 0 for one the slider cannot reach.
EMSCRIPTEN_KEEPALIVE int gs_source_position(int index) {
  return NuclideSources()[static_cast<std::size_t>(index)].EnergyPosition;
}

EMSCRIPTEN_KEEPALIVE const char* gs_source_menu_text(int index, const char* decimalSeparator) {
  return Handed(
      NuclideMenuText(NuclideSources()[static_cast<std::size_t>(index)], decimalSeparator));
}

// The nuclide whose line the energy position is, and what a screen reader hears of it;
// empty at any other energy.
EMSCRIPTEN_KEEPALIVE const char* gs_source_at(int energyPosition) {
  return Handed(std::string(NuclideAtEnergy(energyPosition)));
}
EMSCRIPTEN_KEEPALIVE const char* gs_source_description(int energyPosition) {
  return Handed(NuclideDescription(energyPosition));
}

// The keyboard help in the current language: the page's entries in order, each as
// "group\tshown\tkeys\taction\thandler" with the group's heading, the handler as "slider",
// "command", "toolkit" or "browser".
EMSCRIPTEN_KEEPALIVE const char* gs_key_help() {
  static const char* const Handlers[] = {"slider", "command", "toolkit", "browser"};
  std::string text;
  for (const KeyHelpEntry& entry : KeyHelpEntries()) {
    if (!KeyHelpShownOn(entry, false)) continue;
    text += std::string(KeyGroupTitle(entry.Group)) + '\t' + std::string(KeyHelpShownText(entry)) +
            '\t' + std::string(entry.Keys) + '\t' + std::string(KeyHelpActionText(entry)) + '\t' +
            Handlers[static_cast<int>(entry.Handler)] + '\n';
  }
  return Handed(std::move(text));
}

}  // extern "C"
