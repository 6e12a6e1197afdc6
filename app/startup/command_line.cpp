/*
 * Turns the program's arguments into a CommandLineDecision: start the window with these values, or
 * print a text and end. ReadCommandLine first switches the language, then lets QCommandLineParser
 * split the arguments, and then checks the values itself. The first problem found ends the reading
 * through Refuse. The helpers go through the raw arguments a second time, because refusals name an
 * option as the user wrote it, German or English. The language has to be set before any text is
 * built, since QTr gives the text in the current language.
 */
#include "app/startup/command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/zoom/window_zoom.h"
#include "model/lesson/catalog.h"
#include "model/physics/constants.h"

namespace {

// The names are kept without dashes, the form OptionName returns. This one is the magnification of
// the window's content; the zoom slider's option is plain "zoom" and is listed in ReadCommandLine.
const QString kZoomOption = QStringLiteral("vergroesserung");
const QString kFullScreenOption = QStringLiteral("vollbild");
const QString kLanguageOption = QStringLiteral("sprache");
const QString kProfileOption = QStringLiteral("profil");
const QString kPredictFirstOption = QStringLiteral("vorhersage");
// The English names beside the German ones.
const QString kEnglishZoomOption = QStringLiteral("magnification");
const QString kEnglishFullScreenOption = QStringLiteral("fullscreen");
const QString kEnglishLanguageOption = QStringLiteral("language");
const QString kEnglishProfileOption = QStringLiteral("profile");
const QString kEnglishPredictFirstOption = QStringLiteral("predict");

QString HelpHint() {
  return QTr("Run with --help to see all options.");
}

// The sliders hold the negated angle and tenths of a keV, so the limits are converted back: the
// largest angle comes from AnglePositionMin, and an energy position of 3000 reads as 300 keV. Each
// arg() call fills the lowest marker still left, so the ten calls must stay in the order %1 to
// %10.
QString HelpText() {
  // TRANSLATORS: --help's text; keep the option names, the layout and lines of at most 79
  // characters. %1 to %9 are numbers, %10 the list of languages ("de, en").
  return QTr("Usage: gammastreu [options]\n"
             "\n"
             "Gammastreu simulates the Compton scattering of gamma radiation by electrons.\n"
             "The options set the start values of the three sliders; without them the\n"
             "program starts at 50°, 300 keV and zoom 20.\n"
             "\n"
             "Options:\n"
             "  --angle A      scattering angle in whole degrees, %1 to %2\n"
             "  --energy E     energy of the gamma radiation in keV, %3 to %4,\n"
             "                 at most one decimal, comma or point (661.7)\n"
             "  --zoom Z       zoom of the momentum diagram, %5 to %6\n"
             "  --language L   language of the program: %10\n"
             "\n"
             "For projectors and whiteboards:\n"
             "  --magnification P  magnification of the window's content in per cent,\n"
             "                     %7 to %8 in steps of %9 (Ctrl+Plus, Ctrl+Minus, Ctrl+0)\n"
             "  --fullscreen       starts in full screen, the content fills the screen\n"
             "                     (F11 toggles it, Esc leaves it)\n"
             "  --profile N        colour profile: standard, or projector for light panels\n"
             "                     and darker lines (also in the settings, Ctrl+Comma)\n"
             "\n"
             "For lessons:\n"
             "  --predict      predict first: the answer stays hidden until a prediction\n"
             "                 of the shift is checked\n"
             "\n"
             "  -h, --help     shows this help and ends the program\n"
             "  -v, --version  shows the version and ends the program\n"
             "\n"
             "The German option names --winkel, --energie, --vergroesserung, --vollbild,\n"
             "--sprache, --profil and --vorhersage work as well.\n"
             "\n"
             "Example: gammastreu --angle 90 --energy 661.7\n")
      .arg(-AnglePositionMax)
      .arg(-AnglePositionMin)
      .arg(EnergyPositionMin / 10)
      .arg(EnergyPositionMax / 10)
      .arg(ZoomPositionMin)
      .arg(ZoomPositionMax)
      .arg(WindowZoom::MinPercent)
      .arg(WindowZoom::MaxPercent)
      .arg(WindowZoom::StepPercent)
      .arg(LanguageCodes().join(QStringLiteral(", ")));
}

// Status 2 marks bad input. The reason comes without a line end; the program's name, the hint
// about --help and both line ends are added here.
CommandLineDecision Refuse(const QString& reason) {
  CommandLineDecision decision;
  decision.StartWindow = false;
  decision.ExitStatus = 2;
  decision.Text =
      QStringLiteral("gammastreu: ") + reason + QLatin1Char('\n') + HelpHint() + QLatin1Char('\n');
  return decision;
}

// Unlike Refuse, this adds no line end, so the text must bring its own: HelpText ends with one,
// while VersionLine has it appended by the caller.
CommandLineDecision Answer(const QString& text) {
  CommandLineDecision decision;
  decision.StartWindow = false;
  decision.ExitStatus = 0;
  decision.Text = text;
  return decision;
}

QString Quoted(const QString& text) {
  // TRANSLATORS: quotation marks around a value the user gave.
  return QTr("\u201C%1\u201D").arg(text);
}

// What --vergroesserung accepts, as its refusals end.
QString ZoomPercentForm() {
  return QTr("a whole number from %1 to %2 in steps of %3 (per cent)")
      .arg(WindowZoom::MinPercent)
      .arg(WindowZoom::MaxPercent)
      .arg(WindowZoom::StepPercent);
}

// The zoom in percent, or the reason for refusing the value, worded as the start values'
// refusals are: digits only, with a percent sign after them if one likes.
struct ZoomPercentReading {
  // Stays 0 when the value is refused.
  int Percent = 0;
  // Empty exactly when the value was accepted; callers test this and not Percent.
  QString Reason;
};

ZoomPercentReading ReadZoomPercent(const QString& value, const QString& shown) {
  // All four parts go into one arg() call, which fills the markers in a single pass. Chained calls
  // would also replace a marker that the user typed, such as "%3" within the value.
  const auto refuse = [&value, &shown](const QString& what) {
    return ZoomPercentReading{
        0, QTr("%1 %2 %3; expected is %4.").arg(shown, Quoted(value), what, ZoomPercentForm())};
  };
  QString digits = value;
  // Takes off one sign at most: "150%" becomes "150", while "150%%" keeps a sign and fails the
  // digit test.
  if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
  // all_of is true for an empty range, so an empty value or a lone "%" needs the separate test.
  // Comparing with '0' to '9' also keeps out signs, spaces, decimals and the digits of other
  // scripts.
  const bool number = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
  if (!number) return refuse(QTr("is not a valid value"));
  // More digits than any zoom has is out of range rather than an overflow.
  const int percent = digits.size() <= 9 ? digits.toInt() : WindowZoom::MaxPercent + 1;
  // Nine digits make at most 999999999, which fits an int; longer input arrives as MaxPercent + 1
  // and is refused here. The range is tested before the step, so a value that breaks both rules is
  // called out of range.
  if (percent < WindowZoom::MinPercent || percent > WindowZoom::MaxPercent) {
    return refuse(QTr("is out of range"));
  }
  // Steps count from zero, not from MinPercent: if the step were 10, 120 would pass and 125 would
  // leave 5 and be refused.
  if (percent % WindowZoom::StepPercent != 0) {
    return refuse(QTr("is not a multiple of %1").arg(WindowZoom::StepPercent));
  }
  return {percent, {}};
}

// An option's name as written on the command line: "--winkel=5" and "-winkel" give
// "winkel"; an argument that is no option gives an empty name.
QString OptionName(const QString& argument) {
  // A lone "-" is too short to name an option. A negative number such as "-5" does give a name,
  // "5", but that matches none of the options.
  if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) return {};
  const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
  return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

// What --profil accepts.
QString ProfileForm() {
  return QTr("standard or projector");
}

// What --sprache accepts: the languages' codes.
QString LanguageForm() {
  QStringList codes = LanguageCodes();
  // takeLast needs a list with at least one entry. With a single language its code is the whole
  // answer, without an "or".
  const QString last = codes.takeLast();
  if (codes.isEmpty()) return last;
  // TRANSLATORS: the end of a list of choices: "de or en", "de, en or fr".
  return QTr("%1 or %2").arg(codes.join(QStringLiteral(", ")), last);
}

bool IsStartOption(const QString& name, StartOption option) {
  return name == QString::fromUtf8(StartOptionName(option)) ||
         name == QString::fromUtf8(StartOptionEnglishName(option));
}

// The name an option was last given by ("--angle" or "--winkel"), for its refusals.
QString GivenName(const QStringList& arguments, const QStringList& names) {
  // The first name is the fallback when none of the names occurs. Otherwise the last match wins,
  // always shown with two dashes: "-angle 5 --winkel 6" gives "--winkel", and "-angle 5" alone
  // gives "--angle".
  QString given = QStringLiteral("--") + names.constFirst();
  for (const QString& argument : arguments.mid(1)) {
    const QString name = OptionName(argument);
    if (names.contains(name)) given = QStringLiteral("--") + name;
  }
  return given;
}

// The parser's own messages are English; this names the offending argument in German
// instead.
QString ParseFailure(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList options = arguments.mid(1);
  // Unknown options are reported before missing values, and only the first of them. The search
  // below recovers the spelling the user typed, without its value: "-foo=3" is shown as "-foo".
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().constFirst();
    QString shown = QStringLiteral("--") + name;
    for (const QString& argument : options) {
      if (OptionName(argument) == name) {
        shown = argument.section(QLatin1Char('='), 0, 0);
        break;
      }
    }
    return QTr("unknown option %1; known are --angle, --energy, --zoom, --magnification, "
               "--fullscreen, --language, --help and --version.")
        .arg(Quoted(shown));
  }
  // A value option at the very end has no value to take.
  const QString last = options.isEmpty() ? QString() : options.constLast();
  // Only the last argument can lack a value, because the parser takes whatever follows a value
  // option as its value, even a word with dashes.
  const QString lastName = OptionName(last);
  // "--angle=" counts as having a value, an empty one, which is left to the checks after parsing.
  const bool lastLacksValue = !last.contains(QLatin1Char('='));
  for (StartOption option : AllStartOptions) {
    if (IsStartOption(lastName, option) && lastLacksValue) {
      return QString::fromStdString(
          MissingStartValue(option, (QStringLiteral("--") + lastName).toStdString()));
    }
  }
  // The magnification, language and profile are no StartOption, so the loop above doesn't cover
  // them and each needs its own test.
  if ((lastName == kZoomOption || lastName == kEnglishZoomOption) && lastLacksValue) {
    return QTr("%1 lacks its value; expected is %2.")
        .arg(QStringLiteral("--") + lastName, ZoomPercentForm());
  }
  if ((lastName == kLanguageOption || lastName == kEnglishLanguageOption) && lastLacksValue) {
    return QTr("%1 lacks its value; expected is %2.")
        .arg(QStringLiteral("--") + lastName, LanguageForm());
  }
  if ((lastName == kProfileOption || lastName == kEnglishProfileOption) && lastLacksValue) {
    return QTr("%1 lacks its value; expected is %2.")
        .arg(QStringLiteral("--") + lastName, ProfileForm());
  }
  // The remaining failure: a value given to an option that takes none (--help=ja).
  for (const QString& argument : options) {
    // These names must match the options that ReadCommandLine declares without a value name. A new
    // one left out here would only get the general sentence at the end.
    const QString name = OptionName(argument);
    if (argument.contains(QLatin1Char('=')) &&
        (name == QStringLiteral("help") || name == QStringLiteral("h") ||
         name == QStringLiteral("version") || name == QStringLiteral("v") ||
         name == kFullScreenOption || name == kEnglishFullScreenOption ||
         name == kPredictFirstOption || name == kEnglishPredictFirstOption)) {
      return QTr("%1 takes no value.").arg(argument.section(QLatin1Char('='), 0, 0));
    }
  }
  return QTr("the command line cannot be read.");
}

}  // namespace

QString VersionLine() {
  return QStringLiteral("gammastreu " GAMMASTREU_VERSION);
}

// The language named on the command line ("--sprache en", "--language=en"), taken before
// everything else so that every message after it speaks that language; empty when none is
// named.
QString NamedLanguage(const QStringList& arguments) {
  // A later naming replaces an earlier one. The value is returned unchecked, and an option at the
  // very end without a value leaves the result as it was.
  QString named;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString name = OptionName(arguments[i]);
    if (name != kLanguageOption && name != kEnglishLanguageOption) continue;
    if (arguments[i].contains(QLatin1Char('='))) {
      named = arguments[i].section(QLatin1Char('='), 1);
    } else if (i + 1 < arguments.size()) {
      named = arguments[i + 1];
    }
  }
  return named;
}

CommandLineDecision ReadCommandLine(const QStringList& arguments) {
  const QString named = NamedLanguage(arguments);
  // An unknown code leaves the current language alone and is refused further down, after parsing.
  if (LanguageCodes().contains(named)) SetCurrentLanguage(named.toStdString());

  QCommandLineParser parser;
  // The descriptions stay empty because HelpText supplies the help, not the parser.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  // The name lists are kept as variables because both the option and GivenName need them.
  const QStringList angleNames{QStringLiteral("winkel"), QStringLiteral("angle")};
  const QStringList energyNames{QStringLiteral("energie"), QStringLiteral("energy")};
  const QStringList zoomNames{QStringLiteral("zoom")};
  const QStringList windowZoomNames{kZoomOption, kEnglishZoomOption};
  const QStringList languageNames{kLanguageOption, kEnglishLanguageOption};
  // The third argument, a value name, is what makes an option take a value; those declared without
  // one are plain switches.
  const QCommandLineOption angle(angleNames, {}, QStringLiteral("W"));
  const QCommandLineOption energy(energyNames, {}, QStringLiteral("E"));
  const QCommandLineOption zoom(zoomNames, {}, QStringLiteral("Z"));
  const QCommandLineOption windowZoom(windowZoomNames, {}, QStringLiteral("P"));
  const QCommandLineOption fullScreen(QStringList{kFullScreenOption, kEnglishFullScreenOption});
  const QCommandLineOption language(languageNames, {}, QStringLiteral("L"));
  const QStringList profileNames{kProfileOption, kEnglishProfileOption};
  const QCommandLineOption profile(profileNames, {}, QStringLiteral("N"));
  const QCommandLineOption predictFirst(
      QStringList{kPredictFirstOption, kEnglishPredictFirstOption});
  parser.addOptions({help, version, angle, energy, zoom, windowZoom, fullScreen, language, profile,
                     predictFirst});
  // "-winkel 50" reads as "--winkel 50" rather than as the letters w, i, n, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

  // parse() only reports success or failure, whereas process() would print its own message and end
  // the program.
  if (!parser.parse(arguments)) return Refuse(ParseFailure(parser, arguments));
  if (!parser.positionalArguments().isEmpty()) {
    return Refuse(QTr("unexpected argument %1; start values are given as options, such as "
                      "--angle 90.")
                      .arg(Quoted(parser.positionalArguments().constFirst())));
  }
  // Help and version come after the syntax checks but before any value is read: "--angle abc
  // --help" shows the help, while an unknown option beside --help is still refused. Help wins over
  // version.
  if (parser.isSet(help)) return Answer(HelpText());
  if (parser.isSet(version)) return Answer(VersionLine() + QLatin1Char('\n'));

  CommandLineDecision decision;
  const QStringList languageValues = parser.values(language);
  // Giving a value option twice is refused even if both values agree, and the German and English
  // names count as the same option.
  if (languageValues.size() > 1) {
    return Refuse(QString::fromStdString(
        RepeatedStartOption(GivenName(arguments, languageNames).toStdString())));
  }
  if (!languageValues.isEmpty()) {
    if (!LanguageCodes().contains(languageValues.constFirst())) {
      return Refuse(QTr("%1 %2 %3; expected is %4.")
                        .arg(GivenName(arguments, languageNames),
                             Quoted(languageValues.constFirst()), QTr("is not a valid value"),
                             LanguageForm()));
    }
    decision.Language = languageValues.constFirst();
  }
  // Checked in this fixed order, so with several bad values the angle's refusal comes first
  // wherever it stands on the command line. An option not given keeps its default from
  // StartPositions.
  for (const auto& [option, start, names] : {std::tuple{StartOption::Angle, angle, angleNames},
                                             std::tuple{StartOption::Energy, energy, energyNames},
                                             std::tuple{StartOption::Zoom, zoom, zoomNames}}) {
    const QStringList values = parser.values(start);
    if (values.isEmpty()) continue;
    const std::string name = GivenName(arguments, names).toStdString();
    if (values.size() > 1) return Refuse(QString::fromStdString(RepeatedStartOption(name)));
    const StartValueReading read = ReadStartValue(option, values.constFirst().toStdString(), name);
    if (!read.Valid) return Refuse(QString::fromStdString(read.Reason));
    // PositionOf gives access to the slider's own field, so the one assignment serves all three
    // options.
    PositionOf(decision.Positions, option) = read.Position;
  }
  const QStringList zoomValues = parser.values(windowZoom);
  const QString zoomName = GivenName(arguments, windowZoomNames);
  if (zoomValues.size() > 1) {
    return Refuse(QString::fromStdString(RepeatedStartOption(zoomName.toStdString())));
  }
  if (!zoomValues.isEmpty()) {
    const ZoomPercentReading read = ReadZoomPercent(zoomValues.constFirst(), zoomName);
    if (!read.Reason.isEmpty()) return Refuse(read.Reason);
    decision.ZoomPercent = read.Percent;
  }
  const QStringList profileValues = parser.values(profile);
  const QString profileName = GivenName(arguments, profileNames);
  if (profileValues.size() > 1) {
    return Refuse(QString::fromStdString(RepeatedStartOption(profileName.toStdString())));
  }
  if (!profileValues.isEmpty()) {
    // Profile stays empty when the option is absent, so the caller can tell "none named" from a
    // choice. An empty result here, with a name given, means the name is unknown.
    decision.Profile = ColourProfileFromName(profileValues.constFirst().toStdString());
    if (!decision.Profile) {
      return Refuse(QTr("%1 %2 %3; expected is %4.")
                        .arg(profileName, Quoted(profileValues.constFirst()),
                             QTr("is not a valid value"), ProfileForm()));
    }
  }
  // Switches are not counted, so repeating one does no harm.
  decision.FullScreen = parser.isSet(fullScreen);
  decision.PredictFirst = parser.isSet(predictFirst);
  return decision;
}
