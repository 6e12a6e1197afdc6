// The sliders' start values as people write them: on the desktop's command line
// (--winkel 90 --energie 661,7 --zoom 40) and in the web page's address
// (?winkel=90&energie=661,7&zoom=40). One set of rules and one set of German refusals for
// both, and the way back from slider positions to the text that opens them again.
#pragma once

#include <string>
#include <string_view>

// The three slider positions a window starts with.
struct StartPositions {
  int Angle = -50;    // ScrollBar1: the setup view's angle is -Angle degrees
  int Energy = 3000;  // ScrollBar2: tenths of a keV
  int Zoom = 20;      // ScrollBar3
};

enum class StartOption { Angle, Energy, Zoom };
inline constexpr StartOption AllStartOptions[] = {StartOption::Angle, StartOption::Energy,
                                                  StartOption::Zoom};

// The option's word, "winkel", "energie" or "zoom": "--winkel" on the command line,
// "winkel=" in an address.
std::string_view StartOptionName(StartOption option);
// Its English name, which the command line takes as well: "angle", "energy", "zoom".
std::string_view StartOptionEnglishName(StartOption option);

// What the option accepts, as a refusal ends: "eine ganze Zahl von -170 bis 170 (Grad)".
std::string StartOptionForm(StartOption option);

int& PositionOf(StartPositions& positions, StartOption option);
int PositionOf(const StartPositions& positions, StartOption option);

// A start value: the slider position, or the German reason for refusing the text.
struct StartValueReading {
  bool Valid = false;
  int Position = 0;
  std::string Reason;
};

// Reads a value given for the option. The angle is given in degrees and the slider holds
// its negative; energies in keV with at most one decimal after a comma or a point become
// tenths of a keV; the zoom is the slider's position. Signs "+", "-" and the typographic
// minus are read; anything else around the digits is refused. A refusal names the option
// as `shownOption` and quotes the value as `shownValue` (UTF-8, the value itself unless
// the caller shortens it for display).
StartValueReading ReadStartValue(StartOption option, std::string_view value,
                                 std::string_view shownOption, std::string_view shownValue);
inline StartValueReading ReadStartValue(StartOption option, std::string_view value,
                                        std::string_view shownOption) {
  return ReadStartValue(option, value, shownOption, value);
}

// The refusals that are about the option rather than its value.
std::string RepeatedStartOption(std::string_view shownOption);
std::string MissingStartValue(StartOption option, std::string_view shownOption);

// The text that gives a slider position back to its option: "90" for the angle position
// -90, "661,7" for the energy position 6617, "300" for 3000, "40" for the zoom 40.
std::string StartValueText(StartOption option, int position);

// The command line that starts the program at the positions:
// "gammastreu --winkel 90 --energie 661,7 --zoom 40", with the English option names
// ("--angle 90 --energy 661,7") in every language but German. Every part is digits, a sign or a
// comma, so a shell takes it as it stands.
std::string StartCommandLine(const StartPositions& positions);
