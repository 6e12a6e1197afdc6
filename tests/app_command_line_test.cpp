// The command line as one table: start options that open the window at their positions,
// answers that print and end, and refusals with their message and exit status. Every case
// runs the real program with no display at all, so a refusal that still tried to open a
// window would show as the display failure (exit status 1) instead; the accepted cases also
// build the window in this process and compare its views with ones drawn once, on fresh
// bitmaps, for the same slider positions.
#include <QProcess>
#include <QProcessEnvironment>
#include <string>
#include <vector>

#include "app/startup/command_line.h"
#include "tests/app_window_fixture.h"

namespace {

// Without a display the three end with different exit statuses: 1 when the program gets as far as
// the display, 0 for an answer and 2 for a refusal.
enum class Outcome { Starts, Answers, Refuses };

// One row of the table. The arguments leave out the program's name, which ProgramArguments puts in
// front.
struct CommandLineCase {
  const char* name;
  std::vector<QString> arguments;
  Outcome outcome;
  // Starts: the slider positions. Answers: the start of standard output. Refuses: a part
  // of the one message line that names the option and what it accepts.
  StartPositions positions;
  // Stays empty for Starts, whose expected error line is the same for every row and stands in the
  // test.
  QString text;
};

// Takes slider positions, not option values: an angle of 90 is expected as -90, and 661,7 keV as
// 6617, because the angle is mirrored and the energy counts tenths.
CommandLineCase Starts(const char* name, std::vector<QString> arguments, int angle, int energy,
                       int zoom) {
  return {name, std::move(arguments), Outcome::Starts, {angle, energy, zoom}, {}};
}
// The output is compared only as a beginning, so the first line of a longer text is enough.
CommandLineCase Answers(const char* name, std::vector<QString> arguments, QString output) {
  return {name, std::move(arguments), Outcome::Answers, {}, std::move(output)};
}
// The message may be any part of the first error line. Rows that append one of the range texts
// below also check what the refusal says it accepts.
CommandLineCase Refuses(const char* name, std::vector<QString> arguments, QString message) {
  return {name, std::move(arguments), Outcome::Refuses, {}, std::move(message)};
}

// These range texts must stay above kCases. Objects like these are initialised in the order they
// stand in the file, and the rows of the table read them.
const QString kAngleRange = QStringLiteral("eine ganze Zahl von -170 bis 170 (Grad)");
const QString kEnergyRange = QStringLiteral(
    "eine Zahl von 55 bis 800 (keV) mit höchstens einer Nachkommastelle nach Komma oder Punkt");
const QString kZoomRange = QStringLiteral("eine ganze Zahl von 5 bis 150");
const QString kWindowZoomRange =
    QStringLiteral("eine ganze Zahl von 50 bis 300 in Schritten von 25 (Prozent)");

// To cover a new option, add rows here; both suites draw from this table. Help wins over a bad
// value beside it, as in the row with 999. The German and English spellings of the profile option
// count as one, so giving both is a repetition, and the message names the second. The rows for
// window zoom, full screen and profile alone keep the default positions -50, 3000 and 20, since
// these options do not touch the sliders.
const CommandLineCase kCases[] = {
    Starts("NoOptionsKeepTodaysStart", {}, -50, 3000, 20),
    Starts("AngleAndEnergyWithComma", {"--winkel", "90", "--energie", "661,7"}, -90, 6617, 20),
    Starts("EnergyWithPoint", {"--energie", "661.7"}, -50, 6617, 20),
    Starts("MirroredStartAngle", {"--winkel", "-50"}, 50, 3000, 20),
    Starts("TypographicMinus",
           {"--winkel",
            "\u2212"
            "40"},
           40, 3000, 20),
    Starts("LowEndsWithEquals", {"--winkel=-170", "--energie=55", "--zoom=5"}, 170, 550, 5),
    Starts("HighEndsSingleDash", {"-winkel", "170", "-energie", "800,0", "-zoom", "150"}, -170,
           8000, 150),
    Starts("ForwardAndOneDecimal", {"--winkel", "0", "--energie", "0123,4"}, 0, 1234, 20),
    // An explicit plus is no minus: not mirrored, not out of range.
    Starts("ExplicitPlusSigns", {"--winkel", "+90", "--energie", "+661,7", "--zoom", "+40"}, -90,
           6617, 40),

    Answers("Help", {"--help"}, QStringLiteral("Aufruf: gammastreu [Optionen]\n")),
    Answers("HelpShort", {"-h"}, QStringLiteral("Aufruf: gammastreu [Optionen]\n")),
    Answers("HelpBeforeBadValues", {"--winkel", "999", "--help"},
            QStringLiteral("Aufruf: gammastreu [Optionen]\n")),
    Answers("Version", {"--version"}, QStringLiteral("gammastreu " GAMMASTREU_VERSION "\n")),
    Answers("VersionShort", {"-v"}, QStringLiteral("gammastreu " GAMMASTREU_VERSION "\n")),

    Refuses("UnknownOption", {"--farbe", "rot"},
            QStringLiteral("unbekannte Option „--farbe“, bekannt sind --winkel, --energie, "
                           "--zoom, --vergroesserung, --vollbild, --help und --version.")),
    Refuses("UnknownShortOption", {"-x"}, QStringLiteral("unbekannte Option „-x“")),
    Refuses("AngleWithoutValue", {"--winkel"},
            QStringLiteral("bei --winkel fehlt der Wert, erwartet wird ") + kAngleRange),
    Refuses("EnergyWithoutValue", {"--winkel", "10", "--energie"},
            QStringLiteral("bei --energie fehlt der Wert, erwartet wird ") + kEnergyRange),
    Refuses("ZoomWithoutValue", {"--zoom"},
            QStringLiteral("bei --zoom fehlt der Wert, erwartet wird ") + kZoomRange),
    Refuses("EmptyValue", {"--zoom="},
            QStringLiteral("--zoom „“ ist keine gültige Angabe, erwartet wird ") + kZoomRange),
    Refuses("AngleAboveRange", {"--winkel", "171"},
            QStringLiteral("--winkel „171“ liegt außerhalb des Bereichs, erwartet wird ") +
                kAngleRange),
    Refuses("AngleBelowRange", {"--winkel", "-171"},
            QStringLiteral("--winkel „-171“ liegt außerhalb des Bereichs")),
    Refuses(
        "AngleWithDecimals", {"--winkel", "12,5"},
        QStringLiteral("--winkel „12,5“ ist keine gültige Angabe, erwartet wird ") + kAngleRange),
    Refuses("AngleNotANumber", {"--winkel", "abc"},
            QStringLiteral("--winkel „abc“ ist keine gültige Angabe")),
    Refuses("EnergyBelowRange", {"--energie", "54,9"},
            QStringLiteral("--energie „54,9“ liegt außerhalb des Bereichs, erwartet wird ") +
                kEnergyRange),
    Refuses("EnergyAboveRange", {"--energie", "800.1"},
            QStringLiteral("--energie „800.1“ liegt außerhalb des Bereichs")),
    Refuses("EnergyNegative", {"--energie", "-300"},
            QStringLiteral("--energie „-300“ liegt außerhalb des Bereichs")),
    Refuses("EnergyTwoDecimals", {"--energie", "661,75"},
            QStringLiteral("--energie „661,75“ hat zu viele Nachkommastellen, erwartet wird ") +
                kEnergyRange),
    Refuses("EnergyExponent", {"--energie", "6e2"},
            QStringLiteral("--energie „6e2“ ist keine gültige Angabe")),
    Refuses("EnergySeparatorWithoutDecimal", {"--energie", "661,"},
            QStringLiteral("--energie „661,“ ist keine gültige Angabe")),
    Refuses("ZoomBelowRange", {"--zoom", "4"},
            QStringLiteral("--zoom „4“ liegt außerhalb des Bereichs, erwartet wird ") + kZoomRange),
    Refuses("ZoomAboveRange", {"--zoom", "151"},
            QStringLiteral("--zoom „151“ liegt außerhalb des Bereichs")),
    Refuses("ZoomTooManyDigits", {"--zoom", "99999999999999999999"},
            QStringLiteral("--zoom „99999999999999999999“ liegt außerhalb des Bereichs")),
    Refuses("StrayArgument", {"--winkel", "30", "bild.png"},
            QStringLiteral("unerwartetes Argument „bild.png“")),
    Refuses("OptionGivenTwice", {"--zoom", "10", "--zoom", "20"},
            QStringLiteral("--zoom ist mehrfach angegeben")),
    Refuses("ValueForAFlag", {"--version=2"}, QStringLiteral("--version nimmt keinen Wert an.")),

    // The window's zoom outside full screen, and full screen.
    Starts("WindowZoomAndFullScreen", {"--vergroesserung", "150", "--vollbild"}, -50, 3000, 20),
    Starts("WindowZoomLowEnd", {"--vergroesserung=50"}, -50, 3000, 20),
    Starts("WindowZoomHighEndWithPercentSign", {"--vergroesserung", "300%"}, -50, 3000, 20),
    Refuses("WindowZoomBelowRange", {"--vergroesserung", "20"},
            QStringLiteral("--vergroesserung „20“ liegt außerhalb des Bereichs, erwartet wird ") +
                kWindowZoomRange),
    Refuses("WindowZoomAboveRange", {"--vergroesserung", "325"},
            QStringLiteral("--vergroesserung „325“ liegt außerhalb des Bereichs")),
    Refuses("WindowZoomBetweenSteps", {"--vergroesserung", "130"},
            QStringLiteral("--vergroesserung „130“ ist kein Vielfaches von 25, erwartet wird ") +
                kWindowZoomRange),
    Refuses("WindowZoomNotANumber", {"--vergroesserung", "1,5"},
            QStringLiteral("--vergroesserung „1,5“ ist keine gültige Angabe")),
    Refuses(
        "WindowZoomWithoutValue", {"--vollbild", "--vergroesserung"},
        QStringLiteral("bei --vergroesserung fehlt der Wert, erwartet wird ") + kWindowZoomRange),
    Refuses("WindowZoomTwice", {"--vergroesserung", "100", "--vergroesserung", "150"},
            QStringLiteral("--vergroesserung ist mehrfach angegeben")),
    Refuses("ValueForFullScreen", {"--vollbild=ja"},
            QStringLiteral("--vollbild nimmt keinen Wert an.")),

    // The colour profile, by its German and English names.
    Starts("ProfileProjector", {"--profil", "projektor"}, -50, 3000, 20),
    Starts("ProfileEnglishNames", {"--profile=projector", "--winkel", "90"}, -90, 3000, 20),
    Refuses("ProfileUnknown", {"--profil", "blau"},
            QStringLiteral("--profil „blau“ ist keine gültige Angabe, erwartet wird standard oder "
                           "projektor.")),
    Refuses("ProfileWithoutValue", {"--zoom", "10", "--profile"},
            QStringLiteral("bei --profile fehlt der Wert, erwartet wird standard oder projektor.")),
    Refuses("ProfileTwice", {"--profil", "standard", "--profile", "projector"},
            QStringLiteral("--profile ist mehrfach angegeben")),
};

// Puts the program's name first, where a command line has it. ReadCommandLine gets the list in
// this form, while the test of the real program cuts the name off again.
QStringList ProgramArguments(const CommandLineCase& c) {
  QStringList arguments{QStringLiteral("gammastreu")};
  for (const QString& argument : c.arguments) arguments << argument;
  return arguments;
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

// The real program with no display and no platform chosen: anything that tries to open a
// window ends with the display failure.
TEST_P(CommandLine, RealProgramWithoutDisplay) {
  const CommandLineCase& c = GetParam();
  // Starts from the environment of the test run, so that the program still finds what it needs to
  // load, and changes only the variables below.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL"}) {
    // LC_ALL has to go as well, because it would override the LANG set below. Without the other
    // three, the program has neither a display nor a chosen Qt platform to fall back on.
    environment.remove(QString::fromLatin1(name));
  }
  // The messages hold umlauts and German quotation marks, and the output is decoded as UTF-8
  // below.
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  QProcess program;
  program.setProcessEnvironment(environment);
  // QProcess passes the program's name itself, so the first entry is dropped; otherwise it would
  // arrive as a stray argument.
  program.start(QStringLiteral(GAMMASTREU_PROGRAM), ProgramArguments(c).mid(1));
  // A program that opened a window and waited would never end. The limit of 20 seconds turns that
  // into a failure, and the destructor of QProcess then ends the process.
  ASSERT_TRUE(program.waitForFinished(20000));
  // Checked before the exit code, which means nothing after a crash.
  ASSERT_EQ(program.exitStatus(), QProcess::NormalExit);
  const QString output = QString::fromUtf8(program.readAllStandardOutput());
  const QString errors = QString::fromUtf8(program.readAllStandardError());

  switch (c.outcome) {
    case Outcome::Starts:
      // Past the command line, the program went for the display.
      EXPECT_EQ(program.exitCode(), 1);
      // The whole error output is compared, so any further warning from the command line would
      // fail the row too.
      EXPECT_EQ(errors, QStringLiteral("gammastreu: no graphical display: DISPLAY is not set\n"));
      EXPECT_EQ(output, QString());
      break;
    case Outcome::Answers:
      EXPECT_EQ(program.exitCode(), 0);
      // Only the beginning is compared, because the help goes on after its first line. The output
      // is printed on failure to show what came instead.
      EXPECT_TRUE(output.startsWith(c.text)) << output.toStdString();
      EXPECT_EQ(errors, QString());
      break;
    case Outcome::Refuses: {
      // Status 2 sets a refusal apart from the display failure with 1, so a refusal that came too
      // late would show here.
      EXPECT_EQ(program.exitCode(), 2);
      EXPECT_EQ(output, QString());
      const QStringList lines = errors.split(QLatin1Char('\n'));
      // Splitting after the last line break leaves an empty third part. This must stop the test on
      // any other count, since the lines are accessed by index below.
      ASSERT_EQ(lines.size(), 3) << errors.toStdString();  // two lines, each ended
      EXPECT_TRUE(lines[0].startsWith(QStringLiteral("gammastreu: "))) << errors.toStdString();
      EXPECT_TRUE(lines[0].contains(c.text)) << errors.toStdString();
      EXPECT_EQ(lines[1], QStringLiteral("Aufruf mit --help zeigt alle Optionen."));
      break;
    }
  }
}

// The first drawing already shows the chosen positions, as if the sliders had been moved
// there: the same read-outs and views, one computation and one setup drawing.
class CommandLineWindow : public ::testing::TestWithParam<CommandLineCase> {};

// Runs only for the rows that start a window, and in this process, so that the sliders, counters
// and bitmaps can be looked at directly.
TEST_P(CommandLineWindow, StartsAtTheChosenPositions) {
  const CommandLineCase& c = GetParam();
  // Reads the same arguments the real program gets, so the positions are checked here before any
  // window is involved.
  const CommandLineDecision decision = ReadCommandLine(ProgramArguments(c));
  // Ends the test before a window is built from a decision that does not ask for one.
  ASSERT_TRUE(decision.StartWindow);
  const StartPositions& expected = c.positions;
  EXPECT_EQ(decision.Positions.Angle, expected.Angle);
  EXPECT_EQ(decision.Positions.Energy, expected.Energy);
  EXPECT_EQ(decision.Positions.Zoom, expected.Zoom);

  // Both counters run on across the tests in this process, so only the difference from here is
  // meaningful. They must be read before the window is constructed.
  const std::uint64_t recalculations = RecalculateRunCount();
  const std::uint64_t setupDrawings = DrawSetupRunCount();
  // The positions go in through the constructor. Opening at the defaults and moving the sliders
  // afterwards would also end at the right place, but the counts below would then be too high.
  ClassroomWindow form(decision.Positions);
  form.show();
  // Waits until the window is really up, so that computations and drawings caused by showing it
  // are counted as well.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  EXPECT_EQ(RecalculateRunCount(), recalculations + 1);
  EXPECT_EQ(DrawSetupRunCount(), setupDrawings + 1);
  EXPECT_EQ(form.ScrollBar1->Position(), expected.Angle);
  EXPECT_EQ(form.ScrollBar2->Position(), expected.Energy);
  EXPECT_EQ(form.ScrollBar3->Position(), expected.Zoom);
  // The shown texts are compared with ones the model gives for the same angle and energy. The zoom
  // is not passed, as the read-outs do not depend on it.
  EXPECT_EQ(ShownReadOuts(form), ModelReadOuts(expected.Angle, expected.Energy));
  const ReferenceViews views =
      DrawReferenceViews(form, expected.Angle, expected.Energy, expected.Zoom);
  // Compares the bitmaps themselves, which tells a wrong drawing from one that merely failed to
  // reach the screen. The last check adds that second step for the setup view.
  EXPECT_TRUE(SameBitmap(*DiagramBitmap, views.diagram));
  EXPECT_TRUE(SameBitmap(*SpectrumBitmap, views.spectrum));
  EXPECT_TRUE(SameBitmap(*SetupBitmap, views.setup));
  EXPECT_TRUE(PaintBoxShows(form.PaintBox2, *SetupBitmap));
}

// Picks the rows by their outcome, so a new Starts row is tested in both suites without further
// work.
std::vector<CommandLineCase> StartingCases() {
  std::vector<CommandLineCase> starting;
  for (const CommandLineCase& c : kCases) {
    if (c.outcome == Outcome::Starts) starting.push_back(c);
  }
  return starting;
}

// GoogleTest makes this a part of the test's name, so each name in the table must be unique and
// consist of letters, digits and underscores only.
std::string CaseName(const testing::TestParamInfo<CommandLineCase>& info) {
  return info.param.name;
}

// The real program is run for every row, whereas the window is built only for those that start
// one.
INSTANTIATE_TEST_SUITE_P(Table, CommandLine, testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Table, CommandLineWindow, testing::ValuesIn(StartingCases()), CaseName);

}  // namespace
