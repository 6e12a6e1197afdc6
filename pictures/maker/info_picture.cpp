// The info overlay's picture: what the Compton effect is, its formula, and how the
// program is used. Anti-aliased, as it is stored as a JPEG anyway.
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include "pictures/maker/picture_makers.h"
#include "pictures/maker/text_ink.h"

namespace {

// Paints a page of fixed size from top to bottom: the title centred in rows 18 to 57, a rule at
// 68, the rich text from 84, a second rule at 442 and a right-aligned footer below it. The title
// and footer are drawn directly by the painter, while a QTextDocument lays out the body. Positions
// are plain pixel numbers, so a change to one part does not move the others.
constexpr int kWidth = 768;
constexpr int kHeight = 482;
constexpr int kMargin = 36;
const QColor kText(20, 20, 20);
// Repeated as #002882 for the formula in kBodyHtml; change both together.
const QColor kAccent(0, 40, 130);
const QColor kRuleColour(110, 110, 110);

// The strategy is set last so that it replaces whichever one InkFont's font carries.
QFont SmoothFont(Face face, int pixelSize, bool bold = false, bool italic = false) {
  QFont font = InkFont({face, bold, italic}, pixelSize);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// The body between the two rules, as rich text so that indices and the exponent are
// set smaller and shifted like in a textbook.
const char* const kBodyHtml = R"(
<p align="justify">Trifft Gammastrahlung hoher Energie auf einen
Streukörper, so werden ihre Photonen an den schwach gebundenen, nahezu freien Elektronen
des Streukörpers gestreut. Bei jedem Stoß gibt das Photon einen Teil seiner Energie und
seines Impulses an das Elektron ab, das als Rückstoßelektron davonfliegt. Das gestreute
Photon hat daher eine kleinere Energie und folglich eine größere Wellenlänge als das
einfallende. Die Zunahme der Wellenlänge hängt allein vom Streuwinkel&nbsp;α ab, nicht von
der Energie der Strahlung und nicht vom Stoff des Streukörpers:</p>
<table align="center" cellspacing="0" cellpadding="7" bgcolor="#EEF2FA"
 style="margin-top:12px; margin-bottom:16px; border-color:#C5D0E6; border-style:solid" border="1">
<tr><td style="font-family:'Liberation Serif','DejaVu Serif'; font-size:21px; color:#002882">
&nbsp;Δ<i>λ</i> = <i>λ</i><sub>C</sub>&nbsp;·&nbsp;(1&nbsp;−&nbsp;cos&nbsp;<i>α</i>)
&nbsp;&nbsp;&nbsp;&nbsp;mit&nbsp;&nbsp;&nbsp;&nbsp;
<i>λ</i><sub>C</sub> = <i>h</i>&nbsp;/&nbsp;(<i>m</i><sub>e</sub>&nbsp;·&nbsp;<i>c</i>)
= 2,4263&nbsp;·&nbsp;10<sup>−12</sup>&nbsp;m&nbsp;</td></tr>
</table>
<p style="margin-top:0px; margin-bottom:6px"><b>Zur Bedienung des Programms</b></p>
<table cellspacing="0" cellpadding="3">
<tr><td>•&nbsp;</td><td>Mit den Schiebereglern lassen sich der
<b>Streuwinkel</b> und die <b>Energie der Gammastrahlung</b> verändern.</td></tr>
<tr><td>•&nbsp;</td><td>Das Programm zeigt den
<b>Versuchsaufbau</b>, das <b>Impulsdiagramm</b> des Stoßes und das <b>Spektrum</b> der
gestreuten Strahlung.</td></tr>
<tr><td>•&nbsp;</td><td>Zeigt man mit der Maus in das Spektrum, so
erscheint die Wellenlänge an dieser Stelle in Pikometern im Feld rechts neben der
Achsenbeschriftung.</td></tr>
</table>
)";

// Reaches 12 pixels beyond the text margins on both sides, from x = 24 to 744.
void PutRule(QPainter& painter, int y) {
  painter.setPen(QPen(kRuleColour, 1));
  painter.drawLine(kMargin - 12, y, kWidth - kMargin + 12, y);
}

}  // namespace

QImage MakeInfoPicture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before anything is drawn.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  painter.setPen(kAccent);
  painter.setFont(SmoothFont(Face::Sans, 30, true));
  painter.drawText(QRect(0, 18, kWidth, 40), Qt::AlignCenter, "Der Compton-Effekt");
  PutRule(painter, 68);

  QTextDocument body;
  body.setDefaultFont(SmoothFont(Face::Sans, 16));
  // Drops the document's default margin, so that the text starts exactly at kMargin and uses the
  // full 768 - 72 = 696 pixels.
  body.setDocumentMargin(0);
  // Has to come before setHtml, because a default style sheet does not affect content already set.
  body.setDefaultStyleSheet(QString("body { color: %1; }").arg(kText.name()));
  body.setHtml(kBodyHtml);
  body.setTextWidth(kWidth - 2 * kMargin);
  painter.save();
  // The document draws itself from the origin, so the origin is moved to the body's corner;
  // restore puts it back for the rule and footer. The body must fit in the 358 rows down to the
  // second rule, as its height is not checked.
  painter.translate(kMargin, 84);
  QAbstractTextDocumentLayout::PaintContext context;
  // The layout takes the colour of otherwise uncoloured text from this palette, not from the
  // painter's pen.
  context.palette.setColor(QPalette::Text, kText);
  body.documentLayout()->draw(&painter, context);
  painter.restore();

  const int secondRule = kHeight - 40;
  PutRule(painter, secondRule);
  painter.setPen(QColor(90, 90, 90));
  painter.setFont(SmoothFont(Face::Sans, 12, false, true));
  // The box ends at x = 744, flush with the right end of the rule above.
  painter.drawText(QRect(0, secondRule + 8, kWidth - kMargin + 12, 20),
                   Qt::AlignRight | Qt::AlignVCenter,
                   "Gammastreu – eine Simulation der Compton-Streuung von Gammastrahlung");
  painter.end();
  return picture;
}
