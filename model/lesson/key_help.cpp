#include "model/lesson/key_help.h"

#include <array>

namespace {

using G = KeyGroup;
using E = KeyEdition;
using H = KeyHandler;

constexpr std::array<KeyHelpEntry, 24> Entries{{
    {G::Sliders, E::Both, H::Slider, "Pfeil links, Pfeil hoch", "Left; Up",
     "Schieberegler einen Schritt zur\u00FCck"},
    {G::Sliders, E::Both, H::Slider, "Pfeil rechts, Pfeil runter", "Right; Down",
     "Schieberegler einen Schritt weiter"},
    {G::Sliders, E::Both, H::Slider, "Bild auf, Bild ab", "PgUp; PgDown",
     "gro\u00DFer Schritt (Energie: 1 keV)"},
    {G::Sliders, E::Both, H::Slider, "Pos1, Ende", "Home; End", "an den Anfang, an das Ende"},
    {G::Sliders, E::Both, H::Toolkit, "Tab, Umschalt+Tab", "Tab; Shift+Tab",
     "zum n\u00E4chsten, zum vorigen Bedienelement"},
    {G::Series, E::Both, H::Command, "F9", "F9", "Messwert \u00FCbernehmen"},
    {G::Series, E::Both, H::Command, "Umschalt+F9", "Shift+F9", "Messreihe anzeigen"},
    {G::Series, E::Both, H::Toolkit, "Entf", "Del", "in der Tabelle: markierte Zeile l\u00F6schen"},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, "Strg+Plus",
     "Ctrl++; Ctrl+=", "Inhalt vergr\u00F6\u00DFern"},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, "Strg+Minus", "Ctrl+-", "Inhalt verkleinern"},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, "Strg+0", "Ctrl+0", "zur\u00FCck auf 100 %"},
    {G::ZoomAndFullScreen, E::Desktop, H::Toolkit, "Strg+Mausrad", "",
     "vergr\u00F6\u00DFern, verkleinern"},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, "F11", "F11", "Vollbild ein und aus"},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, "Esc", "Esc", "Vollbild verlassen"},
    {G::ZoomAndFullScreen, E::Web, H::Browser, "Strg+Plus, Strg+Minus, Strg+0", "",
     "Zoom des Browsers"},
    {G::ZoomAndFullScreen, E::Web, H::Browser, "F11", "", "Vollbild des Browsers"},
    {G::Menus, E::Both, H::Toolkit, "Men\u00FCtaste, Umschalt+F10", "Menu; Shift+F10",
     "Kontextmen\u00FC \u00F6ffnen"},
    {G::Menus, E::Both, H::Toolkit, "Pfeiltasten, Eingabe", "", "im Men\u00FC w\u00E4hlen"},
    {G::Menus, E::Both, H::Command, "Alt+R", "Alt+R",
     "Alles zur\u00FCcksetzen (Regler und Cursor wie beim Start)"},
    {G::Menus, E::Both, H::Command, "Strg+Komma", "Ctrl+,",
     "Einstellungen: Farbprofil und Sprache"},
    {G::Help, E::Desktop, H::Command, "F1", "F1", "diese Tastenhilfe"},
    {G::Help, E::Web, H::Command, "Umschalt+F1", "Shift+F1", "diese Tastenhilfe"},
    {G::Help, E::Both, H::Toolkit, "Esc", "", "Men\u00FC, Dialog oder Tabelle schlie\u00DFen"},
    {G::Help, E::Both, H::Toolkit, "Leertaste, Eingabe", "", "Schaltfl\u00E4che dr\u00FCcken"},
}};

}  // namespace

std::span<const KeyHelpEntry> KeyHelpEntries() {
  return Entries;
}

std::string_view KeyGroupTitle(KeyGroup group) {
  switch (group) {
    case KeyGroup::Sliders:
      return "Schieberegler";
    case KeyGroup::Series:
      return "Messreihe";
    case KeyGroup::ZoomAndFullScreen:
      return "Vergr\u00F6\u00DFerung und Vollbild";
    case KeyGroup::Menus:
      return "Men\u00FCs";
    case KeyGroup::Help:
      return "Hilfe";
  }
  return {};
}

bool KeyHelpShownOn(const KeyHelpEntry& entry, bool desktop) {
  return entry.Edition == KeyEdition::Both ||
         entry.Edition == (desktop ? KeyEdition::Desktop : KeyEdition::Web);
}
