/*
 * Runs the cycle of hiding, predicting and revealing around the global CurrentPredictionGate. A
 * PredictionBar, owned by the form and found by name, holds the controls and what the line last
 * showed. A slider step leads to FollowStep, which empties the field when the answer has become
 * hidden; Enter or the button leads to CheckTypedPrediction, which reveals the answer and
 * recalculates. CreatePredictionBar must run before InstallPredictFirst, which connects these
 * handlers. Code that changes the gate keeps wasHidden in step, so that FollowStep can tell a new
 * hiding from an old one.
 */
#include "app/lesson_tools/predict_first.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "app/controls/edit.h"
#include "app/controls/window_style.h"
#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/lesson_tools/lesson_announcer.h"
#include "app/menu/window_command.h"
#include "app/series/measurement_recorder.h"
#include "app/settings/remembered_choices.h"
#include "app/unit1.h"
#include "model/lesson/prediction.h"

namespace {

const QString kSettingKey = QStringLiteral("predictFirst");
const QString kBarName = QStringLiteral("PredictionBar");

// What the line under the field says.
enum class LineShows { Hidden, Result, Refusal, RecordRefused };

// The bar's controls and what it last showed, for the window's lifetime.
class PredictionBar : public QObject {
 public:
  explicit PredictionBar(TForm1& form) : QObject(&form) { setObjectName(kBarName); }

  TEdit* field = nullptr;
  QLabel* unit = nullptr;
  QPushButton* check = nullptr;
  QLabel* line = nullptr;
  QAction* command = nullptr;
  // The line's state is kept as a kind plus its data, not as finished text, so that ShowLine can
  // write it again after a language change. lastCheck counts only for Result and refusedInput only
  // for Refusal.
  LineShows shows = LineShows::Hidden;
  PredictionCheck lastCheck;
  QString refusedInput;
  // Whether the answer was hidden after the last step the bar followed.
  bool wasHidden = false;
};

// Null until CreatePredictionBar has run for this form, so callers test for it.
PredictionBar* BarOf(const TForm1& form) {
  return form.findChild<PredictionBar*>(kBarName, Qt::FindDirectChildrenOnly);
}

// The line's text in the current language; its size follows the text.
void ShowLine(PredictionBar& bar) {
  const std::string_view separator = ReadOutDecimalSeparator();
  QString shown;
  QString spoken;
  switch (bar.shows) {
    case LineShows::Hidden:
      shown = QString::fromStdString(HiddenLine());
      spoken = QString::fromStdString(HiddenAnnouncement());
      break;
    case LineShows::Result:
      shown = QString::fromStdString(PredictionShortResultText(bar.lastCheck, separator));
      spoken = QString::fromStdString(PredictionResultText(bar.lastCheck, separator));
      break;
    case LineShows::RecordRefused:
      shown = QString::fromStdString(RecordWhileHiddenLine());
      spoken = QString::fromStdString(RecordWhileHiddenRefusal());
      break;
    case LineShows::Refusal: {
      // The refused input is read again rather than its message stored, so that the reason comes
      // out in the language current now.
      const PredictionReading reading = ReadPrediction(bar.refusedInput.toStdString(), separator);
      shown = QString::fromStdString(reading.Shown);
      spoken = QString::fromStdString(reading.Reason);
      break;
    }
  }
  bar.line->setText(shown);
  // The line shows the short form; the tooltip and the screen reader get the full sentence.
  bar.line->setToolTip(spoken);
  bar.line->setAccessibleName(spoken);
  bar.line->adjustSize();
}

// The hidden read-outs say so to a screen reader; shown, they say nothing more than before.
void DescribeHiddenReadOuts(TForm1& form, bool hidden) {
  const QString description = hidden ? QTr("Hidden until the prediction is checked.") : QString();
  for (TEdit* edit : {form.Edit3, form.Edit4, form.Edit2}) {
    // Only a description that differs is written, so repeated calls leave the fields alone.
    if (edit->accessibleDescription() != description) edit->setAccessibleDescription(description);
  }
}

// After a step: when the answer has just been hidden again, the field empties and a screen
// reader hears it.
void FollowStep(TForm1& form) {
  PredictionBar* bar = BarOf(form);
  if (bar == nullptr) return;
  const bool hidden = ScatteredHidden();
  // Acts only on the change from shown to hidden. After a check wasHidden is false, so the first
  // step that hides the answer clears the field and announces it; on the next step both are true
  // and nothing happens, which keeps a prediction being typed while the slider moves.
  if (hidden && !bar->wasHidden) {
    bar->field->clear();
    bar->shows = LineShows::Hidden;
    ShowLine(*bar);
    DescribeHiddenReadOuts(form, true);
    AnnounceLesson(form, QString::fromStdString(HiddenAnnouncement()));
  }
  bar->wasHidden = hidden;
}

void ApplyTexts(TForm1& form, PredictionBar& bar) {
  bar.check->setText(QTrIn("prediction", "Check"));
  bar.check->setAccessibleDescription(
      QTr("Checks the prediction and shows the hidden values and the deviation."));
  bar.field->setAccessibleName(QTr("Prediction of \u0394\u03BB in pm"));
  bar.field->setAccessibleDescription(QString::fromStdString(PredictionFieldHint()));
  if (bar.command != nullptr) bar.command->setText(QTr("Predict first"));
  ShowLine(bar);
  DescribeHiddenReadOuts(form, ScatteredHidden());
}

}  // namespace

void CreatePredictionBar(TForm1& form) {
  // One window at a time has the mode, and a new one starts without it.
  CurrentPredictionGate.SetEnabled(false);
  auto* bar = new PredictionBar(form);
  QWidget* panel = form.Panel4;
  // Below the zoom slider, the button under "Ende"'s column; the energy field's look.
  bar->field = new TEdit(panel);
  bar->field->setObjectName(QStringLiteral("PredictionEdit"));
  bar->field->setGeometry(16, 160, 57, 22);
  bar->field->setFont(WindowFont(10, true));
  bar->field->setPalette(form.Edit8->palette());
  bar->field->setPlaceholderText(QStringLiteral("\u0394\u03BB"));
  bar->field->setMaxLength(40);

  bar->unit = new QLabel(QStringLiteral("pm"), panel);
  bar->unit->setObjectName(QStringLiteral("PredictionUnit"));
  bar->unit->setFont(WindowFont(10, true));
  bar->unit->setPalette(form.Label9->palette());
  // Mouse events on the label end here instead of passing on to the panel below it.
  bar->unit->setAttribute(Qt::WA_NoMousePropagation);
  // The field ends at x = 16 + 57 = 73, so the unit starts 4 pixels to its right.
  bar->unit->move(77, 163);
  bar->unit->adjustSize();

  bar->check = new QPushButton(panel);
  bar->check->setObjectName(QStringLiteral("PredictionButton"));
  bar->check->setGeometry(128, 160, 89, 22);
  bar->check->setFont(WindowFont(10, true));
  bar->check->setPalette(form.Button2->palette());
  bar->check->setAutoDefault(false);
  bar->check->setAttribute(Qt::WA_NoMousePropagation);

  bar->line = new QLabel(panel);
  bar->line->setObjectName(QStringLiteral("PredictionResult"));
  bar->line->setTextFormat(Qt::PlainText);
  bar->line->setFont(WindowFont(8));
  bar->line->setPalette(form.Label9->palette());
  bar->line->setAttribute(Qt::WA_NoMousePropagation);
  // The row above ends at y = 160 + 22 = 182, which leaves 5 pixels before this line.
  bar->line->move(16, 187);

  // After the zoom slider in the focus order, the field before its button.
  QWidget::setTabOrder(form.ScrollBar3, bar->field);
  QWidget::setTabOrder(bar->field, bar->check);
  ShowLine(*bar);
  for (QWidget* control : {static_cast<QWidget*>(bar->field), static_cast<QWidget*>(bar->unit),
                           static_cast<QWidget*>(bar->check), static_cast<QWidget*>(bar->line)}) {
    control->setVisible(false);
  }
}

QAction* InstallPredictFirst(TForm1& form) {
  PredictionBar* bar = BarOf(form);
  if (bar == nullptr) return nullptr;
  // No key of its own: the teacher sets it up once, through the menu or the command line.
  bar->command = MakeCommand(form, QString(), QKeySequence(), "PredictFirst");
  bar->command->setCheckable(true);
  bar->command->setChecked(PredictFirstOn());
  // The signal is triggered, not toggled: it comes from the user's choice and not from setChecked,
  // so SetPredictFirst can correct the check mark without being called again.
  QObject::connect(bar->command, &QAction::triggered, &form,
                   [&form](bool checked) { SetPredictFirst(form, checked); });
  QObject::connect(bar->field, &QLineEdit::returnPressed, &form,
                   [&form] { CheckTypedPrediction(form); });
  QObject::connect(bar->check, &QPushButton::clicked, &form,
                   [&form] { CheckTypedPrediction(form); });
  for (TScrollBar* slider : {form.ScrollBar1, form.ScrollBar2}) {
    // ResetAll moves the sliders with their signals blocked and so bypasses this; it calls
    // ForgetPrediction for the same effect on the bar.
    QObject::connect(slider, &TScrollBar::Change, bar, [&form] { FollowStep(form); });
  }
  if (MeasurementRecorder* recorder = RecorderOf(form)) {
    QObject::connect(recorder, &MeasurementRecorder::RecordingRefused, bar, [bar] {
      bar->shows = LineShows::RecordRefused;
      ShowLine(*bar);
    });
  }
  // The first call also gives the button and the command their texts, so the command must be set
  // on the bar before.
  ApplyTextsNowAndOnChange(bar, [&form, bar] { ApplyTexts(form, *bar); });
  return bar->command;
}

QAction* PredictFirstCommand(const TForm1& form) {
  const PredictionBar* bar = BarOf(form);
  return bar == nullptr ? nullptr : bar->command;
}

bool PredictFirstOn() {
  return CurrentPredictionGate.Enabled();
}

bool RememberedPredictFirst() {
  return RememberedChoices().value(kSettingKey, false).toBool();
}

void SetPredictFirst(TForm1& form, bool on, bool remember) {
  if (remember) RememberedChoices().setValue(kSettingKey, on);
  PredictionBar* bar = BarOf(form);
  if (bar != nullptr && bar->command != nullptr && bar->command->isChecked() != on) {
    bar->command->setChecked(on);
  }
  // The check mark and the recorder's columns are brought in line even when the gate already has
  // the wanted state.
  if (MeasurementRecorder* recorder = RecorderOf(form)) recorder->SetPredictionColumns(on);
  // From here on only a real change counts. Without this return, switching on a mode that is on
  // would clear the field and hide an answer already checked.
  if (on == CurrentPredictionGate.Enabled()) return;
  CurrentPredictionGate.SetEnabled(on);
  if (bar != nullptr) {
    for (QWidget* control : {static_cast<QWidget*>(bar->field), static_cast<QWidget*>(bar->unit),
                             static_cast<QWidget*>(bar->check), static_cast<QWidget*>(bar->line)}) {
      control->setVisible(on);
    }
    bar->field->clear();
    bar->shows = LineShows::Hidden;
    // The hiding is announced below, so FollowStep must not take it for a new one at the next
    // slider step.
    bar->wasHidden = on;
    ShowLine(*bar);
  }
  DescribeHiddenReadOuts(form, on);
  // Before the window's first drawing there is nothing to draw again: it comes hidden.
  if (form.Edit1->Text().isEmpty()) return;
  Recalculate();
  if (on) AnnounceLesson(form, QString::fromStdString(HiddenAnnouncement()));
}

bool CheckTypedPrediction(TForm1& form) {
  PredictionBar* bar = BarOf(form);
  if (bar == nullptr || !PredictFirstOn()) return false;
  const std::string_view separator = ReadOutDecimalSeparator();
  const QString typed = bar->field->text();
  const PredictionReading reading = ReadPrediction(typed.toStdString(), separator);
  // Bad input leaves the gate and the field as they are: the answer stays as it was, and the typed
  // text can be corrected.
  if (!reading.Valid) {
    bar->shows = LineShows::Refusal;
    bar->refusedInput = typed;
    ShowLine(*bar);
    AnnounceLesson(form, QString::fromStdString(reading.Reason));
    return false;
  }
  // The positions are read once, so that the check and the reveal belong to the same step.
  const int angle = form.ScrollBar1->Position();
  const int energy = form.ScrollBar2->Position();
  bar->lastCheck = CheckPrediction(reading.Pm, angle, energy);
  // The reveal must come before Recalculate, or the read-outs would be worked out with the answer
  // still hidden.
  CurrentPredictionGate.RevealAt(angle, energy, reading.Pm);
  Recalculate();
  // Marks the answer as shown, so that the next step that hides it empties the field again.
  bar->wasHidden = false;
  bar->shows = LineShows::Result;
  ShowLine(*bar);
  DescribeHiddenReadOuts(form, false);
  AnnounceLesson(form, QString::fromStdString(PredictionResultText(bar->lastCheck, separator)));
  return true;
}

// Neither draws nor announces: the caller recalculates afterwards, as ResetAll does, and speaks
// its own sentence. With the mode off there is nothing to hide.
void ForgetPrediction(TForm1& form) {
  if (!PredictFirstOn()) return;
  // The gate is on already; enabling it again takes back an earlier reveal.
  CurrentPredictionGate.SetEnabled(true);
  PredictionBar* bar = BarOf(form);
  if (bar == nullptr) return;
  bar->field->clear();
  bar->shows = LineShows::Hidden;
  bar->wasHidden = true;
  ShowLine(*bar);
  DescribeHiddenReadOuts(form, true);
}
