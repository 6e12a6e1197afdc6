// The keyboard help: every key the program answers, grouped as the help dialog shows them,
// in both editions. A key's entry says which edition answers it and who does (a slider, a
// command of the window, the toolkit or the browser), so that a test can hold each
// edition's real keys against this list and a key added without help fails.
#pragma once

#include <span>
#include <string_view>

enum class KeyGroup { Sliders, Series, ZoomAndFullScreen, Menus, Help };

// Which edition answers the key.
enum class KeyEdition { Both, Desktop, Web };

// Who answers it: the focused slider, a command of the window (an action with this
// shortcut on the desktop, the page's own key handler on the web), the toolkit's or
// browser's own handling (Tab, the menu key, a dialog's Esc), or the browser itself (its
// zoom and full screen, which the page follows).
enum class KeyHandler { Slider, Command, Toolkit, Browser };

struct KeyHelpEntry {
  KeyGroup Group;
  KeyEdition Edition;
  KeyHandler Handler;
  // The keys as the dialog shows them, German: "Strg+Plus".
  std::string_view Shown;
  // The same keys in the portable notation both toolkits can read, separated by "; ":
  // "Ctrl++; Ctrl+=". Empty for a mouse gesture (Ctrl with the wheel).
  std::string_view Keys;
  std::string_view Action;  // what they do, German
};

// Every entry, grouped, in the dialog's order.
std::span<const KeyHelpEntry> KeyHelpEntries();

// The group's heading: "Schieberegler", "Messreihe", "Vergrößerung und Vollbild", "Menüs",
// "Hilfe".
std::string_view KeyGroupTitle(KeyGroup group);

// Whether the edition (desktop: true, web: false) lists the entry.
bool KeyHelpShownOn(const KeyHelpEntry& entry, bool desktop);
