// The colour profile of the window and its views: the usual colours, or light panels and
// darker strokes for a projector in a lit room, whose washed-out picture loses the
// contrast of grey lines on white and of white text on grey. Both editions keep one
// profile for the whole program, as they keep one language.
#pragma once

#include <optional>
#include <string_view>

enum class ColourProfile {
  Standard,   // "Standard": the colours the program has always had
  Projector,  // "Projektor"
};

// The profile a command line, an address or a remembered setting names: "standard",
// "projektor" or the English "projector", in any case; nothing for any other text.
std::optional<ColourProfile> ColourProfileFromName(std::string_view name);
// The name the settings keep and the links carry: "standard" or "projektor".
const char* ColourProfileName(ColourProfile profile);

// The profile the views and pictures draw in; the standard one until a front end chooses.
ColourProfile CurrentColourProfile();
void SetCurrentColourProfile(ColourProfile profile);
