#include "app/startup/command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <string>
#include <utility>

#include "app/zoom/window_zoom.h"
#include "model/physics/constants.h"

namespace {

const QString kHelpHint = QStringLiteral("Aufruf mit --help zeigt alle Optionen.");
const QString kZoomOption = QStringLiteral("vergroesserung");
const QString kFullScreenOption = QStringLiteral("vollbild");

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
             "\n"
             "Für Beamer und Tafel:\n"
             "  --vergroesserung P  Vergrößerung des Fensterinhalts in Prozent, %7 bis %8\n"
             "                      in Schritten von %9 (Strg+Plus, Strg+Minus, Strg+0)\n"
             "  --vollbild          startet im Vollbild, der Inhalt füllt den Bildschirm\n"
             "                      (F11 schaltet um, Esc verlässt es)\n"
             "\n"
             "  -h, --help     zeigt diese Hilfe und beendet das Programm\n"
             "  -v, --version  zeigt die Version und beendet das Programm\n"
             "\n"
             "Beispiel: gammastreu --winkel 90 --energie 661,7\n")
      .arg(-AnglePositionMax)
      .arg(-AnglePositionMin)
      .arg(EnergyPositionMin / 10)
      .arg(EnergyPositionMax / 10)
      .arg(ZoomPositionMin)
      .arg(ZoomPositionMax)
      .arg(WindowZoom::MinPercent)
      .arg(WindowZoom::MaxPercent)
      .arg(WindowZoom::StepPercent);
}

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

QString Quoted(const QString& text) {
  return QStringLiteral("„") + text + QStringLiteral("“");
}

// What --vergroesserung accepts, as its refusals end.
QString ZoomPercentForm() {
  return QStringLiteral("eine ganze Zahl von %1 bis %2 in Schritten von %3 (Prozent)")
      .arg(WindowZoom::MinPercent)
      .arg(WindowZoom::MaxPercent)
      .arg(WindowZoom::StepPercent);
}

// The zoom in percent, or the reason for refusing the value, worded as the start values'
// refusals are: digits only, with a percent sign after them if one likes.
struct ZoomPercentReading {
  int Percent = 0;
  QString Reason;
};

ZoomPercentReading ReadZoomPercent(const QString& value) {
  const auto refuse = [&value](const QString& what) {
    return ZoomPercentReading{0, QStringLiteral("--%1 %2 %3, erwartet wird %4.")
                                     .arg(kZoomOption, Quoted(value), what, ZoomPercentForm())};
  };
  QString digits = value;
  if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
  const bool number = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
  if (!number) return refuse(QStringLiteral("ist keine gültige Angabe"));
  // More digits than any zoom has is out of range rather than an overflow.
  const int percent = digits.size() <= 9 ? digits.toInt() : WindowZoom::MaxPercent + 1;
  if (percent < WindowZoom::MinPercent || percent > WindowZoom::MaxPercent) {
    return refuse(QStringLiteral("liegt außerhalb des Bereichs"));
  }
  if (percent % WindowZoom::StepPercent != 0) {
    return refuse(QStringLiteral("ist kein Vielfaches von %1").arg(WindowZoom::StepPercent));
  }
  return {percent, {}};
}

// An option's name as written on the command line: "--winkel=5" and "-winkel" give
// "winkel"; an argument that is no option gives an empty name.
QString OptionName(const QString& argument) {
  if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) return {};
  const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
  return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

// The parser's own messages are English; this names the offending argument in German
// instead.
QString ParseFailure(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList options = arguments.mid(1);
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().constFirst();
    QString shown = QStringLiteral("--") + name;
    for (const QString& argument : options) {
      if (OptionName(argument) == name) {
        shown = argument.section(QLatin1Char('='), 0, 0);
        break;
      }
    }
    return QStringLiteral(
               "unbekannte Option %1, bekannt sind --winkel, --energie, --zoom, "
               "--vergroesserung, --vollbild, --help und --version.")
        .arg(Quoted(shown));
  }
  // A value option at the very end has no value to take.
  const QString last = options.isEmpty() ? QString() : options.constLast();
  for (StartOption option : AllStartOptions) {
    const QString name = QString::fromUtf8(StartOptionName(option));
    if (OptionName(last) == name && !last.contains(QLatin1Char('='))) {
      return QString::fromStdString(MissingStartValue(option, ("--" + name).toStdString()));
    }
  }
  if (OptionName(last) == kZoomOption && !last.contains(QLatin1Char('='))) {
    return QStringLiteral("bei --%1 fehlt der Wert, erwartet wird %2.")
        .arg(kZoomOption, ZoomPercentForm());
  }
  // The remaining failure: a value given to an option that takes none (--help=ja).
  for (const QString& argument : options) {
    const QString name = OptionName(argument);
    if (argument.contains(QLatin1Char('=')) &&
        (name == QStringLiteral("help") || name == QStringLiteral("h") ||
         name == QStringLiteral("version") || name == QStringLiteral("v") ||
         name == kFullScreenOption)) {
      return QStringLiteral("%1 nimmt keinen Wert an.")
          .arg(argument.section(QLatin1Char('='), 0, 0));
    }
  }
  return QStringLiteral("die Befehlszeile ist nicht lesbar.");
}

}  // namespace

QString VersionLine() {
  return QStringLiteral("gammastreu " GAMMASTREU_VERSION);
}

CommandLineDecision ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  const QCommandLineOption angle(QStringLiteral("winkel"), {}, QStringLiteral("W"));
  const QCommandLineOption energy(QStringLiteral("energie"), {}, QStringLiteral("E"));
  const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("Z"));
  const QCommandLineOption windowZoom(kZoomOption, {}, QStringLiteral("P"));
  const QCommandLineOption fullScreen(kFullScreenOption);
  parser.addOptions({help, version, angle, energy, zoom, windowZoom, fullScreen});
  // "-winkel 50" reads as "--winkel 50" rather than as the letters w, i, n, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

  if (!parser.parse(arguments)) return Refuse(ParseFailure(parser, arguments));
  if (!parser.positionalArguments().isEmpty()) {
    return Refuse(QStringLiteral("unerwartetes Argument %1, Startwerte werden als Optionen "
                                 "angegeben, etwa --winkel 90.")
                      .arg(Quoted(parser.positionalArguments().constFirst())));
  }
  if (parser.isSet(help)) return Answer(HelpText());
  if (parser.isSet(version)) return Answer(VersionLine() + QLatin1Char('\n'));

  CommandLineDecision decision;
  for (const auto& [option, start] :
       {std::pair{StartOption::Angle, angle}, std::pair{StartOption::Energy, energy},
        std::pair{StartOption::Zoom, zoom}}) {
    const QStringList values = parser.values(start);
    if (values.isEmpty()) continue;
    const std::string name = "--" + std::string(StartOptionName(option));
    if (values.size() > 1) return Refuse(QString::fromStdString(RepeatedStartOption(name)));
    const StartValueReading read = ReadStartValue(option, values.constFirst().toStdString(), name);
    if (!read.Valid) return Refuse(QString::fromStdString(read.Reason));
    PositionOf(decision.Positions, option) = read.Position;
  }
  const QStringList zoomValues = parser.values(windowZoom);
  if (zoomValues.size() > 1) {
    return Refuse(QString::fromStdString(RepeatedStartOption("--" + kZoomOption.toStdString())));
  }
  if (!zoomValues.isEmpty()) {
    const ZoomPercentReading read = ReadZoomPercent(zoomValues.constFirst());
    if (!read.Reason.isEmpty()) return Refuse(read.Reason);
    decision.ZoomPercent = read.Percent;
  }
  decision.FullScreen = parser.isSet(fullScreen);
  return decision;
}
