// The web page's address as a prepared setting: "?winkel=90&energie=661,7&zoom=40" opens
// the page at those positions. The values follow the command line's rules and refusals;
// where the command line refuses to start, the page starts anyway, with the slider's own
// start value for each parameter it cannot use, and a German note that says why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/lesson/start_values.h"

struct StartAddressReading {
  StartPositions Positions;
  // One note per parameter that could not be used, in the order angle, energy, zoom;
  // plain text for the page to show as text, never as markup.
  std::vector<std::string> Notes;
};

// Reads the query part of an address, with or without its "?". Names and values are
// percent-decoded; a "+" stays a plus sign (a sign the values accept), since no value
// has a space in it. Parameters of other names are left alone, as an address may carry
// them for other reasons. A parameter given twice is refused as on the command line, and
// "winkel" without "=" lacks its value as "--winkel" at the end of a command line does.
StartAddressReading ReadStartAddress(std::string_view query);

// The query, without "?", that opens the positions: "winkel=90&energie=661,7&zoom=40".
// Its characters need no encoding in a query, and the comma stays as people write it.
std::string StartAddressQuery(const StartPositions& positions);
