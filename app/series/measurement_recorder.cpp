#include "app/series/measurement_recorder.h"

#include <QAccessible>
#include <QLabel>

#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/unit1.h"
#include "model/lesson/prediction.h"

MeasurementRecorder::MeasurementRecorder(TForm1& form)
    : QObject(&form), form_(form), announcer_(new QLabel(form.Surface())) {
  setObjectName(QStringLiteral("MeasurementRecorder"));
  announcer_->setObjectName(QStringLiteral("SeriesAnnouncer"));
  announcer_->setGeometry(0, 0, 0, 0);
  // Named again after a switch of the language, as the window's other texts are.
  ApplyTextsNowAndOnChange(announcer_, [this] {
    announcer_->setAccessibleName(QTr("Message of the measurement series"));
  });
}

void MeasurementRecorder::Record() {
  const int angle = form_.ScrollBar1->Position();
  const int energy = form_.ScrollBar2->Position();
  if (CurrentPredictionGate.Enabled() && !CurrentPredictionGate.RevealedAt(angle, energy)) {
    Announce(QString::fromStdString(RecordWhileHiddenRefusal()));
    emit RecordingRefused();
    return;
  }
  MeasurementRow row = MakeMeasurementRow(angle, energy, ReadOutDecimalSeparator());
  // A prediction checked at these positions goes with the row.
  if (CurrentPredictionGate.RevealedAt(angle, energy)) {
    AddPrediction(row, CurrentPredictionGate.PredictionPm(), ReadOutDecimalSeparator());
  }
  const std::size_t number = series_.Add(std::move(row));
  emit RowAdded(number - 1);
  Announce(QString::fromStdString(RecordedAnnouncement(series_, number)));
}

void MeasurementRecorder::SetPredictionColumns(bool on) {
  const std::size_t before = series_.ColumnCount();
  series_.SetPredictionColumns(on);
  if (series_.ColumnCount() != before) emit ColumnsChanged();
}

void MeasurementRecorder::Remove(std::size_t index) {
  if (index >= series_.Size()) return;
  series_.Remove(index);
  emit RowRemoved(index);
  Announce(QString::fromStdString(RemovedAnnouncement(index + 1)));
}

void MeasurementRecorder::Clear() {
  series_.Clear();
  emit Cleared();
  Announce(QString::fromStdString(ClearedAnnouncement()));
}

// Qt has no live region: the label's new name goes out as a name change and an alert,
// which screen readers speak without moving the focus.
void MeasurementRecorder::Announce(const QString& text) {
  lastAnnouncement_ = text;
  announcer_->setText(text);
  announcer_->setAccessibleName(text);
  if (QAccessible::isActive()) {
    QAccessibleEvent alert(announcer_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
  emit Announced(text);
}

MeasurementRecorder* RecorderOf(const TForm1& form) {
  return form.findChild<MeasurementRecorder*>(QStringLiteral("MeasurementRecorder"),
                                              Qt::FindDirectChildrenOnly);
}
