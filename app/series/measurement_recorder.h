// The window's measurement series: recording the sliders' present values as a row,
// deleting rows, and the German sentence a screen reader speaks after each change. It lives
// as long as the window, and nothing in a slider step touches it.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>

#include "model/lesson/measurement_series.h"

class QLabel;
class TForm1;

class MeasurementRecorder : public QObject {
  Q_OBJECT

 public:
  explicit MeasurementRecorder(TForm1& form);

  const MeasurementSeries& Series() const { return series_; }

  // Adds a row for the sliders' present positions, with the read-outs' decimal separator;
  // while predict first hides the answer, refuses instead (RecordingRefused), since the row
  // would show it.
  void Record();
  // Predict first: the series shows the prediction's two columns while it is on (and while
  // a row holds a prediction).
  void SetPredictionColumns(bool on);
  // Row `index` (0-based); out of range does nothing.
  void Remove(std::size_t index);
  void Clear();

  // Speaks a sentence through the window's announcer (an empty, sizeless label: nothing in
  // the window changes).
  void Announce(const QString& text);
  // The last announcement, as the screen reader was told it.
  QString LastAnnouncement() const { return lastAnnouncement_; }

 signals:
  void RowAdded(std::size_t index);
  void RowRemoved(std::size_t index);
  void Cleared();
  void ColumnsChanged();
  void Announced(const QString& text);
  void RecordingRefused();

 private:
  TForm1& form_;
  MeasurementSeries series_;
  QLabel* announcer_;
  QString lastAnnouncement_;
};

// The recorder of the window (made with its context menu).
MeasurementRecorder* RecorderOf(const TForm1& form);
