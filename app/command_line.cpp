/*
 * Turns the program's arguments into a decision: start the window with given slider positions, or
 * print a text and exit with a status. QCommandLineParser only splits the arguments; the values
 * are checked here by one reader per option, each returning a slider position or a German reason
 * for refusal. The first problem found ends the reading, and its reason goes out through Refuse.
 * Positions are in the sliders' own units, so angles change sign and energies become tenths of a
 * keV on the way.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <utility>

#include "model/constants.h"

namespace {

const QString kHelpHint = QStringLiteral("Aufruf mit --help zeigt alle Optionen.");

// What each start option accepts, as the refusals and the help text name it.
const QString kAngleForm = QStringLiteral("eine ganze Zahl von %1 bis %2 (Grad)")
                               .arg(-AnglePositionMax)
                               .arg(-AnglePositionMin);
// Positions count tenths of a keV, so the limits are divided by ten to be shown in keV; the
// division is a whole-number one.
const QString kEnergyForm =
    QStringLiteral(
        "eine Zahl von %1 bis %2 (keV) mit höchstens einer Nachkommastelle nach Komma oder Punkt")
        .arg(EnergyPositionMin / 10)
        .arg(EnergyPositionMax / 10);
const QString kZoomForm =
    QStringLiteral("eine ganze Zahl von %1 bis %2").arg(ZoomPositionMin).arg(ZoomPositionMax);

// The limits follow the constants, whereas the start values 50°, 300 keV and 20 are plain text and
// have to be kept in step with the defaults by hand.
QString HelpText() {
  return QStringLiteral(
             "Aufruf: gammastreu [Optionen]\n"
             "\n"
             "Gammastreu simuliert die Compton-Streuung von Gammastrahlung an Elektronen.\n"
             "Die Optionen setzen die Startwerte der drei Schieberegler; ohne sie startet\n"
             "das Programm bei 50°, 300 keV und Zoom 20.\n"
             "\n"
             "Optionen:\n"
             "  --winkel W     Streuwinkel in ganzen Grad, %1 bis %2\n"
             "  --energie E    Energie der Gammastrahlung in keV, %3 bis %4,\n"
             "                 höchstens eine Nachkommastelle, Komma oder Punkt (661,7)\n"
             "  --zoom Z       Zoom des Impulsdiagramms, %5 bis %6\n"
             "  -h, --help     zeigt diese Hilfe und beendet das Programm\n"
             "  -v, --version  zeigt die Version und beendet das Programm\n"
             "\n"
             "Beispiel: gammastreu --winkel 90 --energie 661,7\n")
      .arg(-AnglePositionMax)
      .arg(-AnglePositionMin)
      .arg(EnergyPositionMin / 10)
      .arg(EnergyPositionMax / 10)
      .arg(ZoomPositionMin)
      .arg(ZoomPositionMax);
}

// A refusal exits with status 2, so a calling script can tell it from the status 0 of help and
// version.
CommandLineDecision Refuse(const QString& reason) {
  CommandLineDecision decision;
  decision.StartWindow = false;
  decision.ExitStatus = 2;
  decision.Text =
      QStringLiteral("gammastreu: ") + reason + QLatin1Char('\n') + kHelpHint + QLatin1Char('\n');
  return decision;
}

CommandLineDecision Answer(const QString& text) {
  CommandLineDecision decision;
  decision.StartWindow = false;
  decision.ExitStatus = 0;
  decision.Text = text;
  return decision;
}

// A start value: either the slider position or the reason for refusing the text.
struct ReadValue {
  // Position counts only when Valid is true; Reason is filled only when it is false.
  bool Valid = false;
  int Position = 0;
  QString Reason;
};

QString Quoted(const QString& text) {
  return QStringLiteral("„") + text + QStringLiteral("“");
}

// The three texts go into one arg call, which replaces all places in a single pass. With chained
// calls, a "%3" typed by the user would be taken for a place to fill.
QString NotAValue(const QString& option, const QString& value, const QString& form) {
  return QStringLiteral("%1 %2 ist keine gültige Angabe, erwartet wird %3.")
      .arg(option, Quoted(value), form);
}

QString OutOfRange(const QString& option, const QString& value, const QString& form) {
  return QStringLiteral("%1 %2 liegt außerhalb des Bereichs, erwartet wird %3.")
      .arg(option, Quoted(value), form);
}

// Whole numbers with an optional sign; the typographic minus counts as a sign too.
ReadValue ReadWholeNumber(const QString& option, const QString& value, const QString& form, int min,
                          int max) {
  static const QRegularExpression wholeNumber(QStringLiteral("^([+\\-\u2212]?)([0-9]+)$"));
  const QRegularExpressionMatch match = wholeNumber.match(value);
  if (!match.hasMatch()) return {false, 0, NotAValue(option, value, form)};
  // More digits than any value in range could have is out of range, not an overflow.
  const QString digits = match.captured(2);
  bool converted = false;
  // Ten or more digits skip the conversion and leave converted false. The -1 is only a filler and
  // might itself lie in the range, so the check below must test converted too.
  const qlonglong magnitude = digits.size() > 9 ? -1 : digits.toLongLong(&converted);
  // After the match, any sign other than "+" is one of the two minus characters.
  const bool negative = !match.captured(1).isEmpty() && match.captured(1) != QStringLiteral("+");
  const qlonglong number = negative ? -magnitude : magnitude;
  if (!converted || number < min || number > max) {
    return {false, 0, OutOfRange(option, value, form)};
  }
  return {true, static_cast<int>(number), {}};
}

// The angle option gives the angle in degrees; the slider's position is its negative.
ReadValue ReadAngle(const QString& value) {
  // Negation turns the position range Min to Max into the angle range -Max to -Min, hence the
  // swapped limits. An angle of 50 becomes position -50; a refused value holds 0, which negating
  // leaves as it is.
  ReadValue read = ReadWholeNumber(QStringLiteral("--winkel"), value, kAngleForm, -AnglePositionMax,
                                   -AnglePositionMin);
  read.Position = -read.Position;
  return read;
}

// Energies in keV with at most one decimal become tenths of a keV, read from the digits
// themselves so that no binary fraction rounds "661,7" to a neighbour.
ReadValue ReadEnergy(const QString& value) {
  const QString option = QStringLiteral("--energie");
  static const QRegularExpression decimalNumber(
      QStringLiteral("^([+\\-\u2212]?)([0-9]+)(?:[.,]([0-9]+))?$"));
  const QRegularExpressionMatch match = decimalNumber.match(value);
  // A separator needs a digit after it, so "661," fails here, as does ",5" without a whole part.
  if (!match.hasMatch()) return {false, 0, NotAValue(option, value, kEnergyForm)};
  const QString decimals = match.captured(3);
  // Checked before the range, and by length alone: "661,70" is refused although its last digit
  // adds nothing.
  if (decimals.size() > 1) {
    return {false, 0,
            QStringLiteral("%1 %2 hat zu viele Nachkommastellen, erwartet wird %3.")
                .arg(option, Quoted(value), kEnergyForm)};
  }
  const QString whole = match.captured(2);
  bool converted = false;
  const qlonglong keV = whole.size() > 9 ? -1 : whole.toLongLong(&converted);
  // "661,7" gives 661 * 10 + 7 = 6617, and "300" gives 3000. At most nine digits reach this
  // product, so it cannot overflow.
  const qlonglong tenths = keV * 10 + (decimals.isEmpty() ? 0 : decimals.toInt());
  const bool negative = !match.captured(1).isEmpty() && match.captured(1) != QStringLiteral("+");
  // The sign is applied to the finished sum, so that the decimal counts in the same direction:
  // "-0,5" is -5, not 5.
  const qlonglong position = negative ? -tenths : tenths;
  if (!converted || position < EnergyPositionMin || position > EnergyPositionMax) {
    return {false, 0, OutOfRange(option, value, kEnergyForm)};
  }
  return {true, static_cast<int>(position), {}};
}

ReadValue ReadZoom(const QString& value) {
  return ReadWholeNumber(QStringLiteral("--zoom"), value, kZoomForm, ZoomPositionMin,
                         ZoomPositionMax);
}

// An option's name as written on the command line: "--winkel=5" and "-winkel" give
// "winkel"; an argument that is no option gives an empty name.
QString OptionName(const QString& argument) {
  // A lone "-" is no option. A negative number such as "-50" does give a name, "50", which matches
  // none of the known options.
  if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) return {};
  const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
  return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

// The parser's own messages are English; this names the offending argument in German
// instead.
QString ParseFailure(const QCommandLineParser& parser, const QStringList& arguments) {
  // The first argument is the program's own name and must not be reported as an option.
  const QStringList options = arguments.mid(1);
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().constFirst();
    // The parser reports names without dashes. The loop finds the argument as typed, so "-foo=3"
    // is shown as "-foo"; the form with two dashes remains if none matches.
    QString shown = QStringLiteral("--") + name;
    for (const QString& argument : options) {
      if (OptionName(argument) == name) {
        shown = argument.section(QLatin1Char('='), 0, 0);
        break;
      }
    }
    return QStringLiteral(
               "unbekannte Option %1, bekannt sind --winkel, --energie, --zoom, --help und "
               "--version.")
        .arg(Quoted(shown));
  }
  // A value option at the very end has no value to take.
  const QString last = options.isEmpty() ? QString() : options.constLast();
  for (const auto& [name, form] : {std::pair{QStringLiteral("winkel"), kAngleForm},
                                   std::pair{QStringLiteral("energie"), kEnergyForm},
                                   std::pair{QStringLiteral("zoom"), kZoomForm}}) {
    // With "--winkel 50 --zoom" the last argument is an option still waiting for its value.
    // "--zoom=" has an equals sign and so is not caught here; its empty value is refused by the
    // reader.
    if (OptionName(last) == name && !last.contains(QLatin1Char('='))) {
      return QStringLiteral("bei --%1 fehlt der Wert, erwartet wird %2.").arg(name, form);
    }
  }
  // The remaining failure: a value given to an option that takes none (--help=ja).
  for (const QString& argument : options) {
    const QString name = OptionName(argument);
    if (argument.contains(QLatin1Char('=')) &&
        (name == QStringLiteral("help") || name == QStringLiteral("h") ||
         name == QStringLiteral("version") || name == QStringLiteral("v"))) {
      return QStringLiteral("%1 nimmt keinen Wert an.")
          .arg(argument.section(QLatin1Char('='), 0, 0));
    }
  }
  return QStringLiteral("die Befehlszeile ist nicht lesbar.");
}

}  // namespace

// The macro must be a string literal, as it is joined to the text before it at compile time. The
// line break is left to the caller.
QString VersionLine() {
  return QStringLiteral("gammastreu " GAMMASTREU_VERSION);
}

// Expects the full argument list with the program name first, as the parser skips that entry.
CommandLineDecision ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // The options carry no descriptions because HelpText is written by hand; a new option has to be
  // added there and in ParseFailure as well.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  const QCommandLineOption angle(QStringLiteral("winkel"), {}, QStringLiteral("W"));
  const QCommandLineOption energy(QStringLiteral("energie"), {}, QStringLiteral("E"));
  const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("Z"));
  parser.addOptions({help, version, angle, energy, zoom});
  // "-winkel 50" reads as "--winkel 50" rather than as the letters w, i, n, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

  // Unlike process, parse prints nothing and does not exit, which leaves wording and exit status
  // to this function.
  if (!parser.parse(arguments)) return Refuse(ParseFailure(parser, arguments));
  if (!parser.positionalArguments().isEmpty()) {
    return Refuse(QStringLiteral("unerwartetes Argument %1, Startwerte werden als Optionen "
                                 "angegeben, etwa --winkel 90.")
                      .arg(Quoted(parser.positionalArguments().constFirst())));
  }
  // Help and version come before the start values are read, so "--help --zoom abc" still shows the
  // help. Given together, help wins; an unknown option is refused even beside them.
  if (parser.isSet(help)) return Answer(HelpText());
  if (parser.isSet(version)) return Answer(VersionLine() + QLatin1Char('\n'));

  CommandLineDecision decision;
  struct StartOption {
    const QCommandLineOption& option;
    ReadValue (*read)(const QString&);
    // Refers straight into decision.Positions, so storing a value in the loop below fills the
    // result.
    int& position;
  };
  for (const StartOption& start : {StartOption{angle, ReadAngle, decision.Positions.Angle},
                                   StartOption{energy, ReadEnergy, decision.Positions.Energy},
                                   StartOption{zoom, ReadZoom, decision.Positions.Zoom}}) {
    const QStringList values = parser.values(start.option);
    // An option not given leaves its default start position untouched.
    if (values.isEmpty()) continue;
    const QString name = QStringLiteral("--") + start.option.names().constFirst();
    if (values.size() > 1) {
      return Refuse(QStringLiteral("%1 ist mehrfach angegeben, bitte nur einmal.").arg(name));
    }
    const ReadValue read = start.read(values.constFirst());
    // Values are checked in the order angle, energy, zoom, whatever their order on the command
    // line. Refuse builds a fresh decision, so positions already read are dropped.
    if (!read.Valid) return Refuse(read.Reason);
    start.position = read.Position;
  }
  return decision;
}
