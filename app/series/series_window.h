// The measurement series' own window "Messreihe": the table of recorded rows, deleting one
// or all, saving as CSV, copying for a spreadsheet, and the plot of delta lambda over
// (1 - cos theta) with the fitted Compton wavelength. Every part works by keyboard.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>

#include "app/zoom/zoomable.h"
#include "platform/bitmap.h"

class QLabel;
class QPushButton;
class QTableWidget;
class MeasurementRecorder;
class TForm1;

// The plot, drawn by the core into its bitmap at the screen's scale times the zoom and
// copied 1:1.
class SeriesPlotBox : public QWidget {
  Q_OBJECT

 public:
  explicit SeriesPlotBox(QWidget* parent);
  void Show(const TBitmap& bitmap);
  const TBitmap* Bitmap() const { return bitmap_; }
  // Its size at the zoom.
  void SetZoom(double zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TBitmap* bitmap_ = nullptr;
};

// At the main window's zoom (zoomable.h): a child of the main window, it is told every
// change of it, full screen's fit included.
class SeriesWindow : public QWidget, public Zoomable {
  Q_OBJECT

 public:
  explicit SeriesWindow(MeasurementRecorder& recorder);

  void SetZoom(double zoom) override;
  double Zoom() const { return zoom_; }

  QTableWidget* Table() const { return table_; }
  SeriesPlotBox* Plot() const { return plot_; }
  QLabel* Status() const { return status_; }

  // Writes the series to `path` as CSV in the locale's format; on failure says so in
  // German (the status line and a message box) and keeps every row. Returns success.
  bool SaveCsvTo(const QString& path);
  // Puts the tab-separated text on the clipboard.
  void CopyToClipboard();
  // Deletes the row under the table's cursor.
  void RemoveCurrentRow();
  // Asks first, then deletes every row.
  void AskToClear();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FollowColumns();
  void AddRow(std::size_t index);
  void Redraw();
  void SaveCsv();
  void SayInStatus(const QString& text);

  MeasurementRecorder& recorder_;
  QTableWidget* table_;
  SeriesPlotBox* plot_;
  QLabel* status_;
  TBitmap plotBitmap_;
  double zoom_ = 1;
  int rowHeight_ = 0;  // the table's rows at zoom 1
};

// Opens the series window of the window (making it the first time) and brings it to the
// front with the keyboard focus in the table.
SeriesWindow* ShowSeriesWindow(TForm1& form, MeasurementRecorder& recorder);
// The series window, if it was ever opened.
SeriesWindow* SeriesWindowOf(const TForm1& form);
