// Every text of the window fits its box with nothing cut off, in German, in English and in
// the pseudo-language whose texts are about 40 % longer, accented and in brackets: the
// captions, buttons and read-outs, the info overlay, every context menu and its submenus,
// the series window, the views' labels and the pictures' captions. The same checks run in
// German and English first, so a check that fails there is the check's fault, not the
// layout's. The program runs at the screen scales 1 and 2 (QT_SCALE_FACTOR, see
// CMakeLists.txt), and each case again at the window's own zoom of 200 %.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTextLayout>

#include "app/controls/caption.h"
#include "app/language/language_choice.h"
#include "app/series/series_window.h"
#include "draw/view_labels.h"
#include "model/lesson/catalog.h"
#include "pictures/drawing/picture_drawing.h"
#include "platform/ink_text.h"
#include "platform/text_boxes.h"
#include "tests/app_window_fixture.h"

namespace {

QString Named(const QWidget& widget, const QString& text) {
  return widget.objectName() + QStringLiteral(" \u201C") + text + QStringLiteral("\u201D");
}

// The extent of the text's ink as the widget's font sets it, wrapped at `width` where the
// widget wraps: a word longer than the line sticks out and makes the result wider. A line's
// ink ends where its last glyph's outline does, short of its advance.
QSize TextExtent(const QFont& font, const QString& text, int width, bool wraps) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QFontMetricsF metrics(font);
  qreal height = 0, widest = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wraps ? width : 1e6);
    const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
    widest = std::max(widest, metrics.tightBoundingRect(shown).right());
    height += line.height();
  }
  layout.endLayout();
  return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height))};
}

// What of the widget's text is cut off, or nothing.
QStringList CutOff(const QWidget& widget) {
  QStringList problems;
  const auto check = [&](const QString& text, QRect room, bool wraps) {
    if (text.isEmpty()) return;
    const QSize needed = TextExtent(widget.font(), text, room.width(), wraps);
    if (needed.width() > room.width() || needed.height() > room.height()) {
      problems << Named(widget, text) + QStringLiteral(": needs %1 x %2, has %3 x %4")
                                            .arg(needed.width())
                                            .arg(needed.height())
                                            .arg(room.width())
                                            .arg(room.height());
    }
  };
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    check(label->text(), label->contentsRect(), label->wordWrap());
  } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    check(QString(button->text()).remove(QLatin1Char('&')), room, false);
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? 1 : 0;
    // QLineEdit clips its text to the style's contents less the text margins, and starts it
    // two pixels in.
    const QMargins margins = edit->textMargins();
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(margins)
                           .adjusted(2, 0, 0, 0);
    check(edit->text(), room, false);
  }
  return problems;
}

// A caption that leaves its panel or covers another control.
QStringList OutOfPlace(const QWidget& label) {
  QStringList problems;
  const QWidget* parent = label.parentWidget();
  const auto* text = qobject_cast<const QLabel*>(&label);
  if (text->text().isEmpty()) return problems;
  if (!parent->rect().contains(label.geometry())) {
    problems << Named(label, text->text()) + QStringLiteral(" leaves its panel");
  }
  for (const QObject* other : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(other);
    if (sibling == nullptr || sibling == &label || !sibling->isVisible() ||
        sibling->objectName().isEmpty()) {
      continue;
    }
    if (sibling->geometry().intersects(label.geometry())) {
      problems << Named(label, text->text()) + QStringLiteral(" covers ") + sibling->objectName();
    }
  }
  return problems;
}

// Every visible text in and under the widget.
QStringList TextsNotFitting(const QWidget& root) {
  QStringList problems;
  QList<const QWidget*> widgets{&root};
  for (const QWidget* child : root.findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    problems << CutOff(*widget);
    if (qobject_cast<const QLabel*>(widget) != nullptr && widget->parentWidget() != nullptr &&
        !widget->objectName().isEmpty()) {
      problems << OutOfPlace(*widget);
    }
  }
  return problems;
}

// A menu entry whose text, with its shortcut, is wider than the entry the menu gives it.
QStringList MenuEntriesNotFitting(const QMenu& menu) {
  QStringList problems;
  const QFontMetrics metrics(menu.font());
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QString text = action->text().remove(QLatin1Char('&'));
    const int needed =
        metrics.horizontalAdvance(text) +
        metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText));
    if (menu.actionGeometry(action).width() < needed) {
      problems << menu.objectName() + QStringLiteral(" \u201C") + text +
                      QStringLiteral("\u201D needs %1, has %2")
                          .arg(needed)
                          .arg(menu.actionGeometry(action).width());
    }
  }
  return problems;
}

// The headings of a table whose column is narrower than its heading.
QStringList HeadingsNotFitting(const QTableWidget& table) {
  QStringList problems;
  const QHeaderView& header = *table.horizontalHeader();
  const QFontMetrics metrics(header.font());
  const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  for (int column = 0; column < table.columnCount(); ++column) {
    const QString heading = table.horizontalHeaderItem(column)->text();
    int needed = 0;
    for (const QString& line : heading.split(QLatin1Char('\n'))) {
      needed = std::max(needed, metrics.horizontalAdvance(line) + margin);
    }
    if (header.sectionSize(column) < needed) {
      problems << QStringLiteral("heading \u201C") + heading +
                      QStringLiteral("\u201D needs %1, has %2")
                          .arg(needed)
                          .arg(header.sectionSize(column));
    }
  }
  return problems;
}

::testing::AssertionResult Nothing(const QStringList& problems) {
  if (problems.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems.join(QLatin1Char('\n')).toStdString();
}

struct FitCase {
  const char* language;
  double zoom;
};
void PrintTo(const FitCase& fit, std::ostream* out) {
  *out << fit.language << " at zoom " << fit.zoom;
}

class TextFit : public ShownWindowWithTestSettings, public ::testing::WithParamInterface<FitCase> {
 protected:
  void SetUp() override {
    ShownWindowWithTestSettings::SetUp();
    ASSERT_TRUE(SwitchLanguage(QString::fromLatin1(GetParam().language), false));
    ASSERT_EQ(CurrentLanguage(), GetParam().language);
    if (GetParam().zoom != 1) form->ApplyZoom(GetParam().zoom, false);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    SwitchLanguage(QStringLiteral("de"), false);
    ShownWindow::TearDown();
  }
};

TEST_P(TextFit, WindowCaptionsButtonsAndReadOuts) {
  // Cs-137's line, so that the energy panel names the nuclide beside "keV".
  form->ScrollBar2->setValue(6617);
  EXPECT_TRUE(Nothing(TextsNotFitting(*form->Surface())));
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  ASSERT_TRUE(form->Panel5->isVisible());
  EXPECT_TRUE(Nothing(TextsNotFitting(*form->Panel5)));
}

TEST_P(TextFit, EveryContextMenuAndSubmenu) {
  for (QWidget* over :
       {static_cast<QWidget*>(form->PaintBox1), static_cast<QWidget*>(form->PaintBox2),
        static_cast<QWidget*>(form->PaintBox3), static_cast<QWidget*>(form->Panel4)}) {
    QMenu* menu = OpenContextMenu(*form, *over, QPoint(20, 20));
    ASSERT_NE(menu, nullptr) << over->objectName().toStdString();
    EXPECT_TRUE(Nothing(MenuEntriesNotFitting(*menu))) << over->objectName().toStdString();
    for (QMenu* submenu : menu->findChildren<QMenu*>()) {
      submenu->ensurePolished();
      submenu->adjustSize();
      EXPECT_TRUE(Nothing(MenuEntriesNotFitting(*submenu))) << over->objectName().toStdString();
    }
    menu->close();
    delete menu;
  }
}

TEST_P(TextFit, SeriesWindowHeadingsAndButtons) {
  QTest::keyClick(form.get(), Qt::Key_F9);
  QTest::keyClick(form.get(), Qt::Key_F9, Qt::ShiftModifier);
  SeriesWindow* window = SeriesWindowOf(*form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_TRUE(Nothing(HeadingsNotFitting(*window->Table())));
  EXPECT_TRUE(Nothing(TextsNotFitting(*window)));
}

// The views' labels against the width their place leaves them, measured as the core draws
// them; the pictures' captions drawn into their boxes at this screen's scale, not below the
// smallest size a caption may take.
TEST_P(TextFit, ViewLabelsAndPictureCaptions) {
  for (const ViewLabel* label : AllViewLabels) {
    const TPoint box = MeasureTextBox(FittedLabelFont(*label), ShownText(*label));
    EXPECT_LE(box.X, label->BoxWidth) << ShownText(*label);
    EXPECT_GE(FittedLabelFont(*label).Size, ViewLabelSmallestSize) << ShownText(*label);
  }
  const double scale = form->devicePixelRatio() * GetParam().zoom;
  EXPECT_NO_THROW(DrawSetupPicture(scale));
  EXPECT_NO_THROW(DrawSpectrumPicture(scale));
  EXPECT_NO_THROW(DrawDiagramPicture(scale));
}

// What gives way must come back: German after the pseudo-language, also after a zoom in
// between, has every control's place, size and font of a German start.
using LanguageRoundTrip = ShownWindow;
TEST_F(LanguageRoundTrip, GermanAfterThePseudoLanguageAndAZoomIsAsAtTheStart) {
  QStandardPaths::setTestModeEnabled(true);
  const auto layout = [this] {
    QStringList places;
    for (const QWidget* widget : form->Surface()->findChildren<QWidget*>()) {
      if (widget->objectName().isEmpty()) continue;
      const QRect r = widget->geometry();
      places << widget->objectName() + QStringLiteral(" %1,%2 %3x%4 %5px")
                                           .arg(r.x())
                                           .arg(r.y())
                                           .arg(r.width())
                                           .arg(r.height())
                                           .arg(widget->font().pixelSize());
    }
    return places;
  };
  const QStringList german = layout();
  ASSERT_TRUE(SwitchLanguage(QStringLiteral("qps"), false));
  EXPECT_NE(layout(), german);
  form->ApplyZoom(2, false);
  form->ApplyZoom(1, false);
  ASSERT_TRUE(SwitchLanguage(QStringLiteral("de"), false));
  EXPECT_EQ(layout(), german);
}

// A caption whose word stays too long at the smallest size wraps onto lines of its box, and
// a short text after it has the caption's own font and one line again.
TEST(Caption, WrapsWhereTheSmallestSizeIsNotEnoughAndComesBack) {
  QWidget panel;
  panel.resize(300, 200);
  QFont font;
  font.setPixelSize(13);
  TCaption caption(&panel, 80, font);
  caption.SetCaption(QStringLiteral("Kurz"));
  const QSize shortSize = caption.size();
  caption.SetCaption(QStringLiteral("Langes Wortungetüm und noch eins"));
  EXPECT_EQ(caption.font().pixelSize(), 10);
  EXPECT_TRUE(caption.wordWrap());
  EXPECT_EQ(caption.width(), 80);
  EXPECT_GT(caption.height(), 2 * QFontMetrics(caption.font()).height() - 1);
  EXPECT_TRUE(Nothing(CutOff(caption)));
  caption.SetCaption(QStringLiteral("Kurz"));
  EXPECT_EQ(caption.font().pixelSize(), 13);
  EXPECT_FALSE(caption.wordWrap());
  EXPECT_EQ(caption.size(), shortSize);
}

// The pictures' captions, fitted to the German words' boxes: in every language, at both
// scales, a caption too long for its box is made smaller only down to three quarters of the
// size at which a line's letters fill the box's height, and grows wider than the box there.
TEST(PictureCaptions, NoSmallerThanThreeQuartersOfTheirLinesSizeInEveryLanguage) {
  for (const char* language : {"de", "en", "qps"}) {
    SwitchLanguage(QString::fromLatin1(language), false);
    for (double scale : {1.0, 2.0}) {
      EXPECT_NO_THROW(DrawSetupPicture(scale)) << language;
      EXPECT_NO_THROW(DrawSpectrumPicture(scale)) << language;
      EXPECT_NO_THROW(DrawDiagramPicture(scale)) << language;
    }
  }
  SwitchLanguage(QStringLiteral("de"), false);
  const std::vector<InkFit> fits = InkFitsMade();
  // The pseudo-language's captions are among them.
  EXPECT_TRUE(std::any_of(fits.begin(), fits.end(),
                          [](const InkFit& fit) { return fit.text.starts_with("["); }));
  for (const InkFit& fit : fits) {
    EXPECT_GE(4 * fit.pixelSize, 3 * fit.lineFillingSize)
        << "\u201C" << fit.text << "\u201D at " << fit.pixelSize << " px in a box of "
        << fit.boxWidth << " x " << fit.boxHeight << " a line fills it at " << fit.lineFillingSize
        << " px";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(FitCase{"de", 1}, FitCase{"en", 1}, FitCase{"qps", 1},
                                           FitCase{"de", 2}, FitCase{"en", 2}, FitCase{"qps", 2}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return std::string(info.param.language) +
                                  (info.param.zoom == 1 ? "" : "_zoomed_200");
                         });

}  // namespace
