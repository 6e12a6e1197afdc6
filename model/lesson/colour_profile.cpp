/*
 * Holds the program's one colour profile and converts between profiles and their names; an unknown
 * name gives nothing and leaves the current profile alone.
 */
#include "model/lesson/colour_profile.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

ColourProfile current = ColourProfile::Standard;

}  // namespace

std::optional<ColourProfile> ColourProfileFromName(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "standard") return ColourProfile::Standard;
  if (lower == "projektor" || lower == "projector") return ColourProfile::Projector;
  return std::nullopt;
}

const char* ColourProfileName(ColourProfile profile) {
  return profile == ColourProfile::Projector ? "projektor" : "standard";
}

ColourProfile CurrentColourProfile() {
  return current;
}

void SetCurrentColourProfile(ColourProfile profile) {
  current = profile;
}
