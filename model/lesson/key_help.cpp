/*
 * Holds the keyboard help as one constant table and gives its texts in the current language. The
 * table stores English message ids, and the text functions look them up at each call, so a
 * language change needs no rebuilding here. A dialog would walk the entries in order, drop those
 * of the other edition and put a title over each group.
 */
#include "model/lesson/key_help.h"

#include <array>

#include "model/lesson/catalog.h"

namespace {

using G = KeyGroup;
using E = KeyEdition;
using H = KeyHandler;

// The keys' names and their actions are message ids; "F9" and the like are the same in
// every language and go untranslated.
constexpr std::array<KeyHelpEntry, 24> Entries{{
    {G::Sliders, E::Both, H::Slider, TrMarkIn("keys", "Left arrow, Up arrow"), "Left; Up",
     TrMark("Slider one step back")},
    {G::Sliders, E::Both, H::Slider, TrMarkIn("keys", "Right arrow, Down arrow"), "Right; Down",
     TrMark("Slider one step on")},
    {G::Sliders, E::Both, H::Slider, TrMarkIn("keys", "Page Up, Page Down"), "PgUp; PgDown",
     TrMark("large step (energy: 1 keV)")},
    {G::Sliders, E::Both, H::Slider, TrMarkIn("keys", "Home, End"), "Home; End",
     TrMark("to the start, to the end")},
    {G::Sliders, E::Both, H::Toolkit, TrMarkIn("keys", "Tab, Shift+Tab"), "Tab; Shift+Tab",
     TrMark("to the next, to the previous control")},
    {G::Series, E::Both, H::Command, "F9", "F9", TrMark("Record measurement")},
    {G::Series, E::Both, H::Command, TrMarkIn("keys", "Shift+F9"), "Shift+F9",
     TrMark("Show measurement series")},
    {G::Series, E::Both, H::Toolkit, TrMarkIn("keys", "Del"), "Del",
     TrMark("in the table: delete the selected row")},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, TrMarkIn("keys", "Ctrl+Plus"),
     "Ctrl++; Ctrl+=", TrMark("enlarge the contents")},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, TrMarkIn("keys", "Ctrl+Minus"), "Ctrl+-",
     TrMark("shrink the contents")},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, TrMarkIn("keys", "Ctrl+0"), "Ctrl+0",
     TrMark("back to 100 %")},
    {G::ZoomAndFullScreen, E::Desktop, H::Toolkit, TrMarkIn("keys", "Ctrl+mouse wheel"), "",
     TrMark("enlarge, shrink")},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, "F11", "F11", TrMark("full screen on and off")},
    {G::ZoomAndFullScreen, E::Desktop, H::Command, "Esc", "Esc", TrMark("leave full screen")},
    {G::ZoomAndFullScreen, E::Web, H::Browser, TrMarkIn("keys", "Ctrl+Plus, Ctrl+Minus, Ctrl+0"),
     "", TrMark("the browser's zoom")},
    {G::ZoomAndFullScreen, E::Web, H::Browser, "F11", "", TrMark("the browser's full screen")},
    {G::Menus, E::Both, H::Toolkit, TrMarkIn("keys", "Menu key, Shift+F10"), "Menu; Shift+F10",
     TrMark("open the context menu")},
    {G::Menus, E::Both, H::Toolkit, TrMarkIn("keys", "Arrow keys, Enter"), "",
     TrMark("choose in the menu")},
    {G::Menus, E::Both, H::Command, "Alt+R", "Alt+R",
     TrMark("Reset all (sliders and cursor as at the start)")},
    {G::Menus, E::Both, H::Command, TrMarkIn("keys", "Ctrl+Comma"), "Ctrl+,",
     TrMark("Settings: colour profile and language")},
    {G::Help, E::Desktop, H::Command, "F1", "F1", TrMark("this keyboard help")},
    {G::Help, E::Web, H::Command, TrMarkIn("keys", "Shift+F1"), "Shift+F1",
     TrMark("this keyboard help")},
    {G::Help, E::Both, H::Toolkit, "Esc", "", TrMark("close a menu, dialog or table")},
    {G::Help, E::Both, H::Toolkit, TrMarkIn("keys", "Space, Enter"), "", TrMark("press a button")},
}};

}  // namespace

// The span points at constant data with static lifetime, so callers may keep it.
std::span<const KeyHelpEntry> KeyHelpEntries() {
  return Entries;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new group without a title.
std::string_view KeyGroupTitle(KeyGroup group) {
  switch (group) {
    case KeyGroup::Sliders:
      return Tr("Sliders");
    case KeyGroup::Series:
      return Tr("Measurement series");
    case KeyGroup::ZoomAndFullScreen:
      return Tr("Zoom and full screen");
    case KeyGroup::Menus:
      return Tr("Menus");
    // The lookup matches context and text together, so this heading can be worded differently from
    // another "Help".
    case KeyGroup::Help:
      // TRANSLATORS: the keyboard help's group of the help keys.
      return TrIn("key group", "Help");
  }
  // Reached only by a value outside the enumerators; the title is then empty.
  return {};
}

// The context must be the "keys" that the table marks its names with, or the lookup finds nothing.
// Names left unmarked, such as "F9", come back unchanged by the same fallback. The view does not
// follow a later language change, so fetch it again then.
std::string_view KeyHelpShownText(const KeyHelpEntry& entry) {
  return TrIn("keys", entry.Shown);
}

std::string_view KeyHelpActionText(const KeyHelpEntry& entry) {
  return Tr(entry.Action);
}

// Some keys have one entry per edition: F11 is a window command on the desktop and the browser's
// own key on the web. Of the 24 entries 14 are for both, 7 for the desktop and 3 for the web, so
// the desktop lists 21 and the web 17.
bool KeyHelpShownOn(const KeyHelpEntry& entry, bool desktop) {
  return entry.Edition == KeyEdition::Both ||
         entry.Edition == (desktop ? KeyEdition::Desktop : KeyEdition::Web);
}
