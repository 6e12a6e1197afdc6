/*
 * Shows the recorder's series as a table, a plot and a status line, and turns the buttons and keys
 * into commands. Deleting goes to the recorder, whose signals then change the table and redraw the
 * plot, so the table's row indexes keep matching the series' own. Results of saving and copying
 * also go through the recorder's Announce and come back as the status text. The plot is drawn into
 * a bitmap the window owns, and the plot widget only copies that bitmap to the screen. The window
 * is made once per main window and shown again after closing.
 */
#include "app/series/series_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/series/measurement_recorder.h"
#include "app/unit1.h"
#include "app/zoom/view_scale.h"
#include "app/zoom/zoomed_window.h"
#include "draw/series_plot.h"
#include "model/lesson/measurement_series.h"

namespace {

// The window's size at zoom 1: the table's eleven columns and the plot below them.
const QSize WindowSize(980, 720);

// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The plot reads as a graphic whose description says what it shows.
class AccessibleSeriesPlot : public QAccessibleWidget {
 public:
  explicit AccessibleSeriesPlot(QWidget* plot) : QAccessibleWidget(plot, QAccessible::Graphic) {}
};

// Qt asks with the name of the meta-object's class, so the test is for SeriesPlotBox and not for
// the object name SeriesPlot. Renaming the class means changing the string here.
QAccessibleInterface* MakePlotInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("SeriesPlotBox") && object != nullptr && object->isWidgetType()) {
    return new AccessibleSeriesPlot(static_cast<QWidget*>(object));
  }
  // Null lets Qt go on to its other factories for every other widget.
  return nullptr;
}

// Its text and description come with the window's other texts.
QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

SeriesPlotBox::SeriesPlotBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SeriesPlot"));
  setFixedSize(SeriesPlotWidth, SeriesPlotHeight);
  // Qt no longer clears the background before paintEvent, so the bitmap has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  ApplyTextsNowAndOnChange(this,
                           [this] { setAccessibleName(QTr("Plot of the measurement series")); });
}

// Keeps the address and copies nothing: the bitmap must stay alive while the box may paint. After
// new contents are drawn into the same bitmap, Show is still needed, since it asks for the
// repaint.
void SeriesPlotBox::Show(const TBitmap& bitmap) {
  bitmap_ = &bitmap;
  update();
}

void SeriesPlotBox::SetZoom(double zoom) {
  setFixedSize(ZoomedLength(SeriesPlotWidth, zoom), ZoomedLength(SeriesPlotHeight, zoom));
}

void SeriesPlotBox::paintEvent(QPaintEvent* /*event*/) {
  if (bitmap_ == nullptr) return;
  // The bitmap's words are in the RGB32 layout already; its device pixels go to the
  // screen's one for one.
  QImage image(reinterpret_cast<const uchar*>(bitmap_->Bits()), bitmap_->Width(), bitmap_->Height(),
               bitmap_->Width() * 4, QImage::Format_RGB32);
  // The ratio maps the bitmap's width onto the widget's: 900 bitmap pixels in a widget 600 wide
  // give 1.5, and the image is laid out 600 units wide.
  image.setDevicePixelRatio(static_cast<double>(bitmap_->Width()) / width());
  QPainter(this).drawImage(0, 0, image);
}

SeriesWindow::SeriesWindow(MeasurementRecorder& recorder)
    : QWidget(nullptr, Qt::Window), recorder_(recorder) {
  // A static's initializer runs once, so a second series window in the same process does not
  // install the factory again.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(MakePlotInterface);
    return true;
  }();
  (void)factoryInstalled;

  setObjectName(QStringLiteral("SeriesWindow"));

  table_ = new QTableWidget(0, static_cast<int>(recorder_.Series().ColumnCount()), this);
  table_->setObjectName(QStringLiteral("SeriesTable"));
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table for the buttons instead of walking through the cells, which keeps the
  // buttons within reach of the keyboard.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Read before any zoom is applied: SetZoom scales from this height each time.
  rowHeight_ = table_->verticalHeader()->defaultSectionSize();

  auto* removeRow = MakeButton(this, "RemoveRow");
  auto* clearAll = MakeButton(this, "ClearAll");
  auto* saveCsv = MakeButton(this, "SaveCsv");
  auto* copy = MakeButton(this, "CopySeries");
  auto* close = MakeButton(this, "CloseSeries");
  connect(removeRow, &QPushButton::clicked, this, &SeriesWindow::RemoveCurrentRow);
  connect(clearAll, &QPushButton::clicked, this, &SeriesWindow::AskToClear);
  connect(saveCsv, &QPushButton::clicked, this, &SeriesWindow::SaveCsv);
  connect(copy, &QPushButton::clicked, this, &SeriesWindow::CopyToClipboard);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  plot_ = new SeriesPlotBox(this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("SeriesStatus"));

  // Every text in the current language, now and after each switch.
  ApplyTextsNowAndOnChange(this, [=, this] {
    // TRANSLATORS: the measurement series window's title and the table's name.
    setWindowTitle(QTr("Measurement series"));
    setAccessibleName(QTr("Measurement series"));
    table_->setAccessibleName(QTr("Measurement series"));
    table_->setAccessibleDescription(
        QTr("Table of the measurements. Arrow keys move, Delete deletes the row."));
    QStringList headings;
    // Qt ignores titles beyond the table's present column count. FollowColumns sets the headings
    // again when that count changes.
    for (const std::string_view title : SeriesColumnTitles()) headings << FromUtf8(title);
    table_->setHorizontalHeaderLabels(headings);
    // TRANSLATORS: the series window's buttons.
    removeRow->setText(QTr("Delete row"));
    removeRow->setAccessibleDescription(QTr("Deletes the selected row (Delete)."));
    clearAll->setText(QTr("Delete all"));
    clearAll->setAccessibleDescription(QTr("Asks first, then deletes all rows."));
    saveCsv->setText(QTr("Save as CSV\u2026"));
    saveCsv->setAccessibleDescription(
        QTr("Saves the measurement series as a file for a spreadsheet."));
    copy->setText(QTrIn("button", "Copy"));
    copy->setAccessibleDescription(QTr("Puts the measurement series on the clipboard as a table."));
    close->setText(QTrIn("button", "Close"));
    close->setAccessibleDescription(QTr("Closes the measurement series; the values stay."));
    status_->setAccessibleName(QTr("Message"));
  });

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {removeRow, clearAll, saveCsv, copy, close})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  layout->addWidget(status_);
  layout->addWidget(plot_, 0, Qt::AlignHCenter);
  resize(WindowSize);

  // The signals connected below tell only of later changes, so rows recorded before the window was
  // made are added here.
  for (std::size_t index = 0; index < recorder_.Series().Size(); ++index) AddRow(index);
  Redraw();
  // The plot's messages and description follow the language.
  connect(&LanguageEvents::Instance(), &LanguageEvents::Changed, this, [this] { Redraw(); });

  connect(&recorder_, &MeasurementRecorder::ColumnsChanged, this, &SeriesWindow::FollowColumns);
  connect(&recorder_, &MeasurementRecorder::RowAdded, this, [this](std::size_t index) {
    // Columns come first: AddRow fills as many cells as the series now has columns, and a row with
    // a prediction can bring two more.
    FollowColumns();
    AddRow(index);
    table_->scrollToBottom();
    Redraw();
  });
  connect(&recorder_, &MeasurementRecorder::RowRemoved, this, [this](std::size_t index) {
    // The series has already dropped the row when this signal comes. The table must drop it too
    // before FollowColumns reads cells by row index.
    table_->removeRow(static_cast<int>(index));
    // The numbers below the deleted row move up one.
    for (int row = static_cast<int>(index); row < table_->rowCount(); ++row) {
      // With index 1 deleted from four rows, rows 1 and 2 remain below the gap and get the numbers
      // 2 and 3.
      table_->item(row, 0)->setText(QString::number(row + 1));
    }
    FollowColumns();
    Redraw();
  });
  connect(&recorder_, &MeasurementRecorder::Cleared, this, [this] {
    table_->setRowCount(0);
    // With no row left to hold a prediction, its columns may have to go as well.
    FollowColumns();
    Redraw();
  });
  connect(&recorder_, &MeasurementRecorder::Announced, this, &SeriesWindow::SayInStatus);
}

void SeriesWindow::SetZoom(double zoom) {
  // A new window is laid out for zoom 1 already, so SetZoom(1) on it has nothing to do.
  if (zoom == zoom_) return;
  zoom_ = zoom;
  FollowWindowZoom(*this, zoom);
  // Scaled from the height at zoom 1 and not from the present one, so rounding does not add up
  // over several changes.
  table_->verticalHeader()->setDefaultSectionSize(ZoomedLength(rowHeight_, zoom));
  plot_->SetZoom(zoom);
  // Needs the new zoom_, which sets the scale of the bitmap; the old bitmap would be stretched to
  // the plot's new size.
  Redraw();
  resize(ZoomedWindowSize(*this, WindowSize, zoom));
}

// The prediction's two columns come and go with predict first (measurement_series.h).
void SeriesWindow::FollowColumns() {
  const MeasurementSeries& series = recorder_.Series();
  const int columns = static_cast<int>(series.ColumnCount());
  if (table_->columnCount() == columns) return;
  const int before = table_->columnCount();
  // Qt drops the cells of removed columns itself. Added columns start without items, so the loop
  // below fills just those: from n to n + 2 columns it makes columns n and n + 1 in each row. When
  // columns go, the inner loop does not run.
  table_->setColumnCount(columns);
  QStringList headings;
  for (const std::string_view title : SeriesColumnTitles()) headings << FromUtf8(title);
  table_->setHorizontalHeaderLabels(headings);
  for (int row = 0; row < table_->rowCount(); ++row) {
    for (int column = before; column < columns; ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(
          series.Cell(static_cast<std::size_t>(row), static_cast<SeriesColumn>(column))));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }
}

// The index serves for the series and the table alike, so rows have to be added in order without
// gaps, and the table must already have the series' columns.
void SeriesWindow::AddRow(std::size_t index) {
  const MeasurementSeries& series = recorder_.Series();
  const int row = static_cast<int>(index);
  table_->insertRow(row);
  for (std::size_t column = 0; column < series.ColumnCount(); ++column) {
    auto* item = new QTableWidgetItem(
        QString::fromStdString(series.Cell(index, static_cast<SeriesColumn>(column))));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, static_cast<int>(column), item);
  }
}

// To be called after any change of the rows, the zoom or the language, because picture and
// description are both made from the present state.
void SeriesWindow::Redraw() {
  DrawSeriesPlot(plotBitmap_, recorder_.Series(), ReadOutDecimalSeparator(),
                 ViewScaleOf(*this, zoom_));
  plot_->Show(plotBitmap_);
  plot_->setAccessibleDescription(
      QString::fromStdString(DescribeSeriesPlot(recorder_.Series(), ReadOutDecimalSeparator())));
}

void SeriesWindow::SayInStatus(const QString& text) {
  status_->setText(text);
}

void SeriesWindow::RemoveCurrentRow() {
  const int row = table_->currentRow();
  if (row < 0) return;
  // RowRemoved is handled before this call returns, so the row count below is already the new one.
  recorder_.Remove(static_cast<std::size_t>(row));
  // The cursor stays at the same place or moves to the new last row: deleting row 2 of three
  // leaves two, and min(2, 1) selects row 1.
  if (table_->rowCount() > 0) table_->setCurrentCell(std::min(row, table_->rowCount() - 1), 0);
}

void SeriesWindow::AskToClear() {
  if (recorder_.Series().Empty()) return;
  auto* question =
      new QMessageBox(QMessageBox::Question, QTr("Delete all"),
                      QTrPlural("Delete the %1 measurement?", "Delete all %1 measurements?",
                                recorder_.Series().Size())
                          .arg(recorder_.Series().Size()),
                      QMessageBox::Yes | QMessageBox::No, this);
  question->setObjectName(QStringLiteral("ClearQuestion"));
  // Only the label changes. The button is still Yes, which the finished handler compares with.
  question->button(QMessageBox::Yes)->setText(QTr("Delete all"));
  question->button(QMessageBox::No)->setText(QTr("Cancel"));
  // Enter pressed without reading keeps the rows.
  question->setDefaultButton(QMessageBox::No);
  question->setAttribute(Qt::WA_DeleteOnClose);
  FollowWindowZoom(*question, zoom_);
  connect(question, &QMessageBox::finished, this, [this](int result) {
    // Any other way of closing the question leaves the series as it is.
    if (result == QMessageBox::Yes) recorder_.Clear();
  });
  // Returns at once, so the question lives on the heap, deletes itself on closing, and the
  // deletion waits for finished.
  question->open();
}

void SeriesWindow::SaveCsv() {
  QFileDialog dialog(this, QTr("Save measurement series as CSV"),
                     // TRANSLATORS: the suggested file name of a saved measurement series.
                     QTrIn("file name", "measurement-series.csv"), QTr("CSV files (*.csv)"));
  dialog.setObjectName(QStringLiteral("SaveCsvDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  FollowWindowZoom(dialog, zoom_);
  // Cancelling ends here without an announcement.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SaveCsvTo(dialog.selectedFiles().constFirst());
}

bool SeriesWindow::SaveCsvTo(const QString& path) {
  // The default locale is the system's unless a test sets another.
  const bool german = QLocale().language() == QLocale::German;
  // The CSV format follows the default locale, not the language chosen for the window's texts.
  const std::string text = SeriesCsv(recorder_.Series(), german);
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and puts it in place only on commit. A failed open, a
  // short write or a failed commit therefore leaves an existing file at the path untouched.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
  if (written) {
    recorder_.Announce(QTr("Measurement series saved: %1").arg(path));
    return true;
  }
  const QString message =
      QTr("The file \u201C%1\u201D could not be saved. The measurement series is kept; please "
          "choose another place.")
          .arg(path);
  recorder_.Announce(message);
  auto* box =
      new QMessageBox(QMessageBox::Warning, QTr("Saving failed"), message, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("SaveFailed"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  FollowWindowZoom(*box, zoom_);
  // Does not wait for an answer: the caller gets false while the box is still open.
  box->open();
  return false;
}

void SeriesWindow::CopyToClipboard() {
  QApplication::clipboard()->setText(
      QString::fromStdString(SeriesTabSeparated(recorder_.Series())));
  recorder_.Announce(QTrPlural("Measurement series with %1 row copied.",
                               "Measurement series with %1 rows copied.", recorder_.Series().Size())
                         .arg(recorder_.Series().Size()));
}

// Delete removes the row under the cursor; Escape closes the window.
void SeriesWindow::keyPressEvent(QKeyEvent* event) {
  // Keys arrive here when the focused child has not used them. The focus test keeps Delete on a
  // button from removing a row.
  if (event->key() == Qt::Key_Delete && table_->hasFocus()) {
    RemoveCurrentRow();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

SeriesWindow* SeriesWindowOf(const TForm1& form) {
  // Finds the window by the object name set in its constructor, and only once ShowSeriesWindow has
  // made it a child of the form.
  return form.findChild<SeriesWindow*>(QStringLiteral("SeriesWindow"));
}

SeriesWindow* ShowSeriesWindow(TForm1& form, MeasurementRecorder& recorder) {
  SeriesWindow* window = SeriesWindowOf(form);
  if (window == nullptr) {
    window = new SeriesWindow(recorder);
    // A child of the main window for its lifetime, in a window of its own.
    window->setParent(&form, Qt::Window);
    // Set by hand this once, since the window missed the zoom changes made before it existed.
    window->SetZoom(form.Zoom());
  }
  window->show();
  window->raise();
  window->activateWindow();
  window->Table()->setFocus(Qt::OtherFocusReason);
  // Without a current cell, Delete would find no row. When the window is shown again, an existing
  // cursor stays where it was.
  if (window->Table()->currentRow() < 0 && window->Table()->rowCount() > 0) {
    window->Table()->setCurrentCell(0, 0);
  }
  return window;
}
