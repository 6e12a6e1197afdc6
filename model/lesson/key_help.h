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
  // The keys as the dialog shows them: an English message id ("Ctrl+Plus") for
  // KeyHelpShownText, which gives it in the current language ("Strg+Plus").
  const char* Shown;
  // The same keys in the portable notation both toolkits can read, separated by "; ":
  // "Ctrl++; Ctrl+=". Empty for a mouse gesture (Ctrl with the wheel).
  std::string_view Keys;
  const char* Action;  // what they do: an English message id for KeyHelpActionText
};

// Every entry, grouped, in the dialog's order.
std::span<const KeyHelpEntry> KeyHelpEntries();

// The group's heading in the current language: "Schieberegler", "Messreihe",
// "Vergrößerung und Vollbild", "Menüs", "Hilfe" in German.
std::string_view KeyGroupTitle(KeyGroup group);

// The entry's keys and what they do, in the current language.
std::string_view KeyHelpShownText(const KeyHelpEntry& entry);
std::string_view KeyHelpActionText(const KeyHelpEntry& entry);

// Whether the edition (desktop: true, web: false) lists the entry.
bool KeyHelpShownOn(const KeyHelpEntry& entry, bool desktop);
