// The measurement series through the real window: recording by the shortcut and the context
// menu, the table against the read-outs, the plot's slope, the exports, deleting rows.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/menu/context_menu.h"
#include "app/menu/picture_export.h"
#include "app/series/measurement_recorder.h"
#include "app/series/series_window.h"
#include "app/zoom/window_zoom.h"
#include "draw/series_plot.h"
#include "tests/app_window_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

// Runs the recording of measurements through a shown window with real key presses, clicks and menu
// picks, then compares the table, plot, clipboard and CSV with the model's read-outs or the golden
// files. Tests usually set the sliders and record with F9, open the table with Shift+F9, and read
// the results from the window's recorder and the table window. Both belong to the form, so a row
// recorded by one step is still there in the next. The later tests repeat this at 200 % zoom and
// look into modal dialogs from a timer. ReadFile only adapts a QString path to the global helper
// of the same name.
std::string ReadFile(const QString& path) {
  return ::ReadFile(path.toStdString());
}

class SeriesInWindow : public ShownWindow {
 protected:
  MeasurementRecorder& Recorder() { return *RecorderOf(*form); }

  // Moves the sliders as their handlers see it and presses the shortcut in the window
  // that has the focus.
  void RecordAt(int angle, int energy) {
    form->ScrollBar1->setValue(angle);
    form->ScrollBar2->setValue(energy);
    // Once the table is open it may hold the focus, so the key goes to whichever window is active.
    // The form is the fallback when no window is active.
    QWidget* active = QApplication::activeWindow();
    QTest::keyClick(active != nullptr ? active : form.get(), Qt::Key_F9);
  }

  // May return null, so callers assert on the result before using it. The exposure check is an
  // EXPECT because an ASSERT cannot be used in a function that returns a value.
  SeriesWindow* OpenTable() {
    QTest::keyClick(form.get(), Qt::Key_F9, Qt::ShiftModifier);
    SeriesWindow* window = SeriesWindowOf(*form);
    if (window != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }

  // The table's row as text, one cell per column.
  static QStringList TableRow(const QTableWidget& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      // Each cell must have an item: item() gives null for a cell without one, and the call to
      // text() would then crash.
      cells << table.item(row, column)->text();
    }
    return cells;
  }
};

TEST_F(SeriesInWindow, ShortcutRecordsTheReadOutsDigitForDigit) {
  // The lambda runs at once and keeps the geometry of each child widget before anything is
  // recorded. The comparison at the end fails if a widget moved, was resized, or was added or
  // removed.
  const QList<QRect> before = [this] {
    QList<QRect> places;
    for (QWidget* child : form->Surface()->findChildren<QWidget*>()) places << child->geometry();
    return places;
  }();
  // The energy slider counts tenths of a keV, so 6617 means 661.7 keV. Two energies times five
  // angles give the ten rows expected below.
  for (const int energy : {3000, 6617}) {
    for (const int angle : {-150, -90, 0, 45, 170}) RecordAt(angle, energy);
  }
  // The table opens with every row recorded before it.
  SeriesWindow* window = OpenTable();
  ASSERT_NE(window, nullptr);
  const QTableWidget& table = *window->Table();
  ASSERT_EQ(table.rowCount(), 10);
  // The announcement is still that of the last recording, at 170°: 2.426 pm · (1 − cos 170°) =
  // 2.426 · 1.9848, about 4.816 pm. Opening the table must not replace it.
  EXPECT_EQ(Recorder().LastAnnouncement().toStdString(),
            "Messwert 10 \u00FCbernommen: 170 \u00B0, \u0394\u03BB = 4" +
                ReadOutDecimalSeparator() + "816 pm");

  // These loops must run in the same order as the recording loops, since row n of the table is the
  // nth measurement.
  int row = 0;
  for (const int energy : {3000, 6617}) {
    for (const int angle : {-150, -90, 0, 45, 170}) {
      const ReadOuts shown = ModelReadOuts(angle, energy);
      const QStringList cells = TableRow(table, row);
      SCOPED_TRACE(cells.join(QLatin1Char('|')).toStdString());
      EXPECT_EQ(cells[0], QString::number(row + 1));
      // Cells hold the bare number while these read-outs carry a unit, so the unit is appended
      // before comparing. The indices differ too: cells 7 to 10 correspond to read-outs 3 to 6.
      EXPECT_EQ((cells[1] + QStringLiteral(" \u00B0")).toStdString(), shown[0]);
      EXPECT_EQ(cells[2].toStdString(), shown[2]);
      EXPECT_EQ((cells[7] + QStringLiteral(" Ns")).toStdString(), shown[3]);
      EXPECT_EQ((cells[8] + QStringLiteral(" Ns")).toStdString(), shown[4]);
      EXPECT_EQ((cells[9] + QStringLiteral(" Ns")).toStdString(), shown[5]);
      EXPECT_EQ((cells[10] + QStringLiteral(" \u00B0")).toStdString(), shown[6]);
      ++row;
    }
  }
  // The read-outs in the window are the last position's: recording changed nothing there.
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(170, 6617));
  QList<QRect> after;
  for (QWidget* child : form->Surface()->findChildren<QWidget*>()) after << child->geometry();
  EXPECT_EQ(after, before);
}

TEST_F(SeriesInWindow, RecordsWhileTheTableIsOpenAndFitsTheComptonWavelength) {
  SeriesWindow* window = OpenTable();
  ASSERT_NE(window, nullptr);
  // With nothing recorded yet, the plot has to say so in its description. The message may be part
  // of a longer text, so it is searched for rather than compared whole.
  EXPECT_NE(
      window->Plot()->accessibleDescription().indexOf(QString::fromStdString(NoPointsMessage())),
      -1);
  // The table stays open during these recordings, so the row count below also shows that it
  // updates without being reopened.
  for (const int angle : {30, 60, 90, 120, 150}) RecordAt(angle, 6617);
  ASSERT_EQ(window->Table()->rowCount(), 5);
  // The Compton shift is λC · (1 − cos φ), so a line through the origin has the Compton wavelength
  // as its slope. At 60° the factor is 0.5 and the shift 1.213 pm; at 90° it is 1 and the shift
  // 2.426 pm.
  const SeriesFit fit = FitThroughOrigin(Recorder().Series());
  ASSERT_EQ(fit.Status, SeriesFit::State::Slope);
  EXPECT_NEAR(static_cast<double>(fit.SlopePm), 2.426, 0.001);
  const std::string separator = ReadOutDecimalSeparator();
  EXPECT_NE(window->Plot()->accessibleDescription().indexOf(
                QString::fromStdString("\u03BBC = 2" + separator + "426 pm")),
            -1)
      << window->Plot()->accessibleDescription().toStdString();
  EXPECT_EQ(window->Status()->text(), Recorder().LastAnnouncement());
  // The plot on the screen is the core's bitmap.
  ASSERT_NE(window->Plot()->Bitmap(), nullptr);
  EXPECT_TRUE(PaintBoxShows(window->Plot(), *window->Plot()->Bitmap()));
}

TEST_F(SeriesInWindow, ContextMenuOffersTheCommandsWithTheirShortcut) {
  // A right click over a view, passed on to the window as Qt passes unhandled ones.
  QMenu* menu = OpenContextMenu(*form, *form->PaintBox3, QPoint(100, 100));
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  // Guards the two indexed accesses that follow; further entries are allowed.
  ASSERT_GE(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("Messwert \u00FCbernehmen"));
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(actions[1]->text(), QStringLiteral("Messreihe anzeigen"));
  // The keyboard picks the first entry.
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(Recorder().Series().Size(), 1u);
  // A text field keeps its own editing menu.
  EXPECT_EQ(form->Edit8->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(SeriesInWindow, CsvBytesMatchTheGoldenFileInBothLocales) {
  // Only the first entry names std::pair; it gives the list its element type, and the other braces
  // are converted to it.
  for (const auto& [angle, energy] : {std::pair{-50, 3000}, {90, 6617}, {-170, 551}, {0, 8000}}) {
    RecordAt(angle, energy);
  }
  SeriesWindow* window = OpenTable();
  ASSERT_NE(window, nullptr);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A default-constructed QLocale is a copy of the current default, kept so that it can be put
  // back after the loop.
  const QLocale system;
  for (const auto& [language, golden] :
       {std::pair{QLocale::German, "series_de.csv"}, {QLocale::English, "series_en.csv"}}) {
    // The locale changes after the rows were recorded and the table opened, so the format has to
    // follow the default at the moment of saving.
    QLocale::setDefault(QLocale(language));
    const QString path = folder.filePath(QString::fromLatin1(golden));
    // The checks in this loop are EXPECTs on purpose: an ASSERT would leave the test before the
    // default locale is restored, and later tests would run in the wrong language.
    EXPECT_TRUE(window->SaveCsvTo(path));
    EXPECT_EQ(ReadFile(path),
              ReadFile(QStringLiteral(GAMMASTREU_TEST_DATA "/") + QString::fromLatin1(golden)));
  }
  QLocale::setDefault(system);
}

TEST_F(SeriesInWindow, UnwritablePathSaysSoInGermanAndKeepsTheSeries) {
  RecordAt(90, 6617);
  RecordAt(30, 6617);
  SeriesWindow* window = OpenTable();
  ASSERT_NE(window, nullptr);
  QTemporaryDir folder;
  // The folder "fehlt" is never created, so the file cannot be opened for writing.
  const QString path = folder.filePath(QStringLiteral("fehlt/messreihe.csv"));
  EXPECT_FALSE(window->SaveCsvTo(path));
  EXPECT_TRUE(window->Status()->text().contains(
      QStringLiteral("konnte nicht gespeichert werden. Die Messreihe bleibt erhalten")));
  // The box is looked up right after SaveCsvTo has returned, so it must be shown without blocking.
  // A call that waited for an answer would hang the test here.
  auto* box = window->findChild<QMessageBox*>(QStringLiteral("SaveFailed"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), window->Status()->text());
  box->close();
  EXPECT_EQ(Recorder().Series().Size(), 2u);
  EXPECT_EQ(window->Table()->rowCount(), 2);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SeriesInWindow, CopyPutsOneTabSeparatedLinePerRow) {
  RecordAt(-50, 3000);
  RecordAt(120, 551);
  SeriesWindow* window = OpenTable();
  ASSERT_NE(window, nullptr);
  window->findChild<QPushButton*>(QStringLiteral("CopySeries"))->click();
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4);  // headings, two rows, and the last line's end
  EXPECT_TRUE(lines[3].isEmpty());
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(lines[row + 1].split(QLatin1Char('\t')), TableRow(*window->Table(), row));
  }
  EXPECT_EQ(lines[0].split(QLatin1Char('\t')).size(), window->Table()->columnCount());
}

TEST_F(SeriesInWindow, DeleteKeyRemovesARowAndClearingAsksFirst) {
  for (const int angle : {10, 20, 30}) RecordAt(angle, 3000);
  SeriesWindow* window = OpenTable();
  ASSERT_NE(window, nullptr);
  QTableWidget* table = window->Table();
  // Row index 1 is the measurement at 20°, numbered 2.
  table->setCurrentCell(1, 0);
  QTest::keyClick(table, Qt::Key_Delete);
  ASSERT_EQ(table->rowCount(), 2);
  // The row at 30° moves up and is renumbered from 3 to 2, while the announcement names the number
  // the deleted row had.
  EXPECT_EQ(TableRow(*table, 1)[0], QStringLiteral("2"));
  EXPECT_EQ(TableRow(*table, 1)[1], QStringLiteral("30"));
  EXPECT_EQ(Recorder().LastAnnouncement(), QStringLiteral("Messwert 2 gel\u00F6scht."));

  auto* clearAll = window->findChild<QPushButton*>(QStringLiteral("ClearAll"));
  // "No" has to come first: it must leave both rows in place for the round that answers "Yes" and
  // empties the series.
  for (const bool confirm : {false, true}) {
    clearAll->click();
    auto* question = window->findChild<QMessageBox*>(QStringLiteral("ClearQuestion"));
    ASSERT_NE(question, nullptr);
    question->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    // Carries out pending deleteLater calls now. Otherwise the second round could find the already
    // answered question under the same object name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(table->rowCount(), confirm ? 0 : 2);
    EXPECT_EQ(Recorder().Series().Size(), confirm ? 0u : 2u);
  }
  EXPECT_EQ(Recorder().LastAnnouncement(), QStringLiteral("Alle Messwerte gel\u00F6scht."));
  // Escape closes the table; the series stays for the next opening.
  QTest::keyClick(table, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace

namespace {

// The size of the system's font for a widget of the class, in points.
double SystemPointSize(const QWidget& widget) {
  // This is the application's font for the widget's class, not the font set on the widget itself,
  // so it stays a fixed measure while the zoom changes.
  return QApplication::font(&widget).pointSizeF();
}

// Calls `look` with the modal dialog that `open` shows, then closes that dialog.
void LookAtModal(const std::function<void()>& open, const std::function<void(QWidget&)>& look) {
  bool seen = false;
  // `open` blocks in the dialog's own event loop, so the look is queued beforehand and runs inside
  // that loop.
  QTimer::singleShot(0, [&] {
    // Gives up after qWaitFor's time limit; `seen` then stays false and the check at the end
    // reports it.
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) return;
    QWidget* dialog = QApplication::activeModalWidget();
    look(*dialog);
    seen = true;
    // Rejecting the dialog ends its event loop and lets `open` return.
    if (auto* modal = qobject_cast<QDialog*>(dialog)) modal->reject();
  });
  open();
  EXPECT_TRUE(seen) << "no dialog showed";
}

// At 200 % the series window, its question and its plot, and the picture menu's dialogs
// read at the window's zoom: text twice the system's size, the table's rows and the plot
// twice as large, the plot drawn by the core at 2, not enlarged; back at 100 % all is as
// the system has it.
TEST_F(SeriesInWindow, SeriesWindowAndDialogsFollowTheWindowsZoom) {
  for (const int angle : {-30, -60, -90}) RecordAt(angle, 6617);
  SeriesWindow* window = OpenTable();
  ASSERT_NE(window, nullptr);
  const double systemSize = SystemPointSize(*window->Table());
  EXPECT_DOUBLE_EQ(window->Table()->font().pointSizeF(), systemSize);
  // Row height depends on the system's font, so it is measured at 100 % and later compared
  // doubled, whereas the plot has fixed sizes.
  const int rowHeight = window->Table()->rowHeight(0);
  EXPECT_EQ(window->Plot()->size(), QSize(560, 340));
  window->close();

  // The table has just been closed; the form is made active again before the zoom changes and the
  // table is reopened.
  form->activateWindow();
  form->Zooming().SetPercent(200);
  QCoreApplication::processEvents();
  window = OpenTable();
  ASSERT_NE(window, nullptr);
  const QWidget* parts[] = {window->Table(), window->findChild<QPushButton*>("RemoveRow"),
                            window->Status()};
  for (const QWidget* part : parts) {
    ASSERT_NE(part, nullptr);
    EXPECT_DOUBLE_EQ(part->font().pointSizeF(), SystemPointSize(*part) * 2)
        << part->objectName().toStdString();
  }
  EXPECT_EQ(window->Table()->rowHeight(0), rowHeight * 2);
  EXPECT_EQ(window->Plot()->size(), QSize(1120, 680));
  ASSERT_NE(window->Plot()->Bitmap(), nullptr);
  // The widget's size alone would also fit an enlarged small bitmap. A scale of 2, a width of 560
  // · 2 = 1120 and the pixel comparison with a fresh drawing rule that out.
  EXPECT_EQ(window->Plot()->Bitmap()->Scale(), 2);
  EXPECT_EQ(window->Plot()->Bitmap()->Width(), 1120);
  TBitmap plotAtTwo;
  DrawSeriesPlot(plotAtTwo, Recorder().Series(), ReadOutDecimalSeparator(), 2);
  EXPECT_TRUE(PaintBoxShows(window->Plot(), plotAtTwo)) << "the plot on the screen";

  window->AskToClear();
  auto* question = window->findChild<QMessageBox*>(QStringLiteral("ClearQuestion"));
  ASSERT_NE(question, nullptr);
  EXPECT_DOUBLE_EQ(question->font().pointSizeF(), SystemPointSize(*question) * 2);
  // Rejecting the question leaves the three measurements in the series.
  question->reject();
  window->close();

  form->activateWindow();
  LookAtModal([&] { SavePictureWithDialog(*form, PictureSubject::Spectrum, 2); },
              [](QWidget& dialog) {
                EXPECT_EQ(dialog.objectName(), QStringLiteral("SavePictureDialog"));
                EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), SystemPointSize(dialog) * 2);
              });
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The picture's scale is 1 here and 2 in the call before, yet both dialogs must have doubled
  // text: their size follows the window's zoom, not the picture's scale. The missing folder forces
  // the failure message.
  LookAtModal([&] { SavePicture(*form, PictureSubject::Setup, 1, dir.filePath("fehlt/bild.png")); },
              [](QWidget& box) {
                EXPECT_EQ(box.objectName(), QStringLiteral("SavePictureFailed"));
                EXPECT_DOUBLE_EQ(box.font().pointSizeF(), SystemPointSize(box) * 2);
              });

  form->Zooming().SetPercent(100);
  QCoreApplication::processEvents();
  // The table window was closed above and is not reopened, so a hidden window must follow the zoom
  // back as well.
  EXPECT_DOUBLE_EQ(window->Table()->font().pointSizeF(), systemSize);
  EXPECT_EQ(window->Plot()->size(), QSize(560, 340));
  EXPECT_EQ(window->Plot()->Bitmap()->Scale(), 1);
}

}  // namespace
