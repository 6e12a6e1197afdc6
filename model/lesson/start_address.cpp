#include "model/lesson/start_address.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

#include "model/lesson/catalog.h"

namespace {

// Longer values are shortened in a note: a note is one line, and an address can be long.
constexpr std::size_t kShownCharacters = 40;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%2C" becomes ","; a "%" without two hex digits stays as it is, as browsers read it.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The UTF-8 character at the front of `text` and its length in bytes, or nothing for a
// byte that starts no well-formed character.
struct Character {
  std::uint32_t code;
  std::size_t length;
};
std::optional<Character> FirstCharacter(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return Character{lead, 1};
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return Character{code, length};
}

// Characters that would make a note say something else than it reads: line breaks and
// other controls, and the marks that reverse the direction of the text after them.
bool Misleading(std::uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
         code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The value as a note quotes it: whole characters, the misleading ones and broken bytes as
// the replacement character, and no more than kShownCharacters of them.
std::string Shown(std::string_view value) {
  std::string shown;
  std::size_t characters = 0;
  while (!value.empty()) {
    if (characters == kShownCharacters) return shown + "…";
    const std::optional<Character> character = FirstCharacter(value);
    if (!character || Misleading(character->code)) {
      shown += "\uFFFD";
    } else {
      shown += value.substr(0, character->length);
    }
    value.remove_prefix(character ? character->length : 1);
    ++characters;
  }
  return shown;
}

struct Parameter {
  std::string value;
  bool hasValue = false;  // "winkel=" has an empty value, "winkel" none
};

std::string Note(StartOption option, const std::string& reason) {
  const std::string name(StartOptionName(option));
  // TRANSLATORS: a note under the page: %1 the refusal, %2 the parameter that applies
  // instead ("winkel=50").
  return FillIn(
      Tr("In the link: %1 Instead, %2 applies."),
      {reason, name + "=" + StartValueText(option, PositionOf(StartPositions{}, option))});
}

}  // namespace

StartAddressReading ReadStartAddress(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<Parameter> given[std::size(AllStartOptions)];
  while (!query.empty()) {
    const std::string_view part = query.substr(0, query.find('&'));
    query.remove_prefix(std::min(query.size(), part.size() + 1));
    const std::size_t equals = part.find('=');
    const std::string name = PercentDecoded(part.substr(0, equals));
    for (StartOption option : AllStartOptions) {
      if (name != StartOptionName(option)) continue;
      Parameter parameter;
      if (equals != std::string_view::npos) {
        parameter.value = PercentDecoded(part.substr(equals + 1));
        parameter.hasValue = true;
      }
      given[static_cast<int>(option)].push_back(std::move(parameter));
    }
  }

  StartAddressReading reading;
  for (StartOption option : AllStartOptions) {
    const std::vector<Parameter>& parameters = given[static_cast<int>(option)];
    const std::string_view name = StartOptionName(option);
    if (parameters.empty()) continue;
    if (parameters.size() > 1) {
      reading.Notes.push_back(Note(option, RepeatedStartOption(name)));
      continue;
    }
    const Parameter& parameter = parameters.front();
    if (!parameter.hasValue) {
      reading.Notes.push_back(Note(option, MissingStartValue(option, name)));
      continue;
    }
    const StartValueReading value =
        ReadStartValue(option, parameter.value, name, Shown(parameter.value));
    if (value.Valid) {
      PositionOf(reading.Positions, option) = value.Position;
    } else {
      reading.Notes.push_back(Note(option, value.Reason));
    }
  }
  return reading;
}

std::string StartAddressQuery(const StartPositions& positions) {
  std::string query;
  for (StartOption option : AllStartOptions) {
    if (!query.empty()) query += '&';
    query += std::string(StartOptionName(option)) + "=" +
             StartValueText(option, PositionOf(positions, option));
  }
  return query;
}
