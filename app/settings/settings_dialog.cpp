#include "app/settings/settings_dialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/controls/window_dialog.h"
#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/lesson_tools/predict_first.h"
#include "app/settings/colour_profile_choice.h"
#include "app/unit1.h"
#include "app/zoom/zoomed_window.h"

namespace {

const QString DialogName = QStringLiteral("SettingsDialog");

// The profile's radio buttons, each checked while its profile is current.
QGroupBox* MakeProfileChoice(QDialog& dialog) {
  auto* box = new QGroupBox(&dialog);
  box->setObjectName(QStringLiteral("ProfileChoice"));
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  auto* standard = new QRadioButton(box);
  standard->setObjectName(QStringLiteral("Profile_standard"));
  auto* projector = new QRadioButton(box);
  projector->setObjectName(QStringLiteral("Profile_projektor"));
  for (QRadioButton* button : {standard, projector}) {
    group->addButton(button);
    layout->addWidget(button);
  }
  const auto showCurrent = [standard, projector] {
    (CurrentColourProfile() == ColourProfile::Projector ? projector : standard)->setChecked(true);
  };
  showCurrent();
  QObject::connect(&ColourProfileEvents::Instance(), &ColourProfileEvents::Changed, box,
                   showCurrent);
  // Clicked, by the mouse or the arrow keys, and not toggled: showing a profile that the
  // command line chose for this run must not remember it.
  QObject::connect(standard, &QRadioButton::clicked, box,
                   [] { SwitchColourProfile(ColourProfile::Standard); });
  QObject::connect(projector, &QRadioButton::clicked, box,
                   [] { SwitchColourProfile(ColourProfile::Projector); });
  ApplyTextsNowAndOnChange(box, [box, standard, projector] {
    box->setTitle(QTr("Colour profile"));
    // TRANSLATORS: the colour profiles' names; the German ones are "Standard" and
    // "Projektor", as the command line's values are.
    standard->setText(QTrIn("colour profile", "Standard"));
    projector->setText(QTrIn("colour profile", "Projector"));
    projector->setToolTip(QTr("Light panels and darker lines for a projector in a lit room"));
  });
  return box;
}

// One radio button per language, named in itself, as the context menu's submenu has them.
QGroupBox* MakeLanguageChoice(QDialog& dialog) {
  auto* box = new QGroupBox(QStringLiteral("Sprache / Language"), &dialog);
  box->setObjectName(QStringLiteral("LanguageChoice"));
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (const QString& code : LanguageCodes()) {
    auto* button = new QRadioButton(LanguageName(code), box);
    button->setObjectName(QStringLiteral("Language_") + code);
    group->addButton(button);
    layout->addWidget(button);
    QObject::connect(button, &QRadioButton::clicked, box, [code] { SwitchLanguage(code); });
  }
  ApplyTextsNowAndOnChange(box, [box] {
    const QString current = QString::fromUtf8(CurrentLanguage());
    for (QRadioButton* button : box->findChildren<QRadioButton*>()) {
      if (button->objectName() == QStringLiteral("Language_") + current) button->setChecked(true);
    }
  });
  return box;
}

// "Erst vorhersagen", the same switch as the context menu's checkable entry: each follows
// the other.
QCheckBox* MakePredictFirstChoice(QDialog& dialog, TForm1& form) {
  auto* box = new QCheckBox(&dialog);
  box->setObjectName(QStringLiteral("PredictFirstChoice"));
  box->setChecked(PredictFirstOn());
  if (QAction* command = PredictFirstCommand(form)) {
    QObject::connect(command, &QAction::toggled, box, [box](bool on) {
      if (box->isChecked() != on) box->setChecked(on);
    });
  }
  QObject::connect(box, &QCheckBox::clicked, box, [&form](bool on) { SetPredictFirst(form, on); });
  ApplyTextsNowAndOnChange(box, [box] {
    box->setText(QTr("Predict first"));
    box->setToolTip(QTr("Predict \u0394\u03BB, then check."));
  });
  return box;
}

}  // namespace

void ShowSettings(TForm1& form) {
  QDialog* dialog = NewWindowDialog(form, DialogName);
  if (dialog == nullptr) return;
  FollowWindowZoom(*dialog, form.Zoom());
  auto* layout = new QVBoxLayout(dialog);
  QGroupBox* profile = MakeProfileChoice(*dialog);
  layout->addWidget(profile);
  layout->addWidget(MakeLanguageChoice(*dialog));
  // Further choices of a lesson go here, each a row of its own above the buttons.
  layout->addWidget(MakePredictFirstChoice(*dialog, form));
  AddCloseButton(*dialog, *layout);
  ApplyTextsNowAndOnChange(dialog, [dialog] {
    dialog->setWindowTitle(QTr("Settings") + QStringLiteral(" \u2013 Gammastreu"));
    dialog->setAccessibleName(QTr("Settings"));
    dialog->setAccessibleDescription(
        QTr("The colour profile, the language and predict first; each takes effect at once. "
            "Esc closes."));
  });
  dialog->show();
  // The choice that is checked takes the focus, so the arrow keys move between its buttons.
  for (QRadioButton* button : profile->findChildren<QRadioButton*>()) {
    if (button->isChecked()) button->setFocus(Qt::OtherFocusReason);
  }
}

QDialog* SettingsDialogOf(const TForm1& form) {
  return WindowDialogOf(form, DialogName);
}
