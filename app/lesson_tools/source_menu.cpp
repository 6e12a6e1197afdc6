/*
 * Links nuclide names and the energy slider in both directions. A menu action only moves
 * ScrollBar2, and the slider's Change signal then updates the label, so the two never call each
 * other. CreateNuclideLabel has to run first for a name to appear; ShowNuclideOfEnergy does
 * nothing without the label. Code that moves the slider with its signals blocked must call
 * ShowNuclideOfEnergy itself.
 */
#include "app/lesson_tools/source_menu.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "app/controls/window_style.h"
#include "app/language/qt_text.h"
#include "app/unit1.h"
#include "model/lesson/nuclide_sources.h"

namespace {

const QString LabelName = QStringLiteral("NuclideLabel");

QLabel* NuclideLabelOf(const TForm1& form) {
  return form.Panel4->findChild<QLabel*>(LabelName, Qt::FindDirectChildrenOnly);
}

// As wide as the widest name at its font, whichever it shows, so that it keeps its place
// and size at every zoom while the energy moves.
class NuclideNameLabel : public QLabel {
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    QSize widest;
    for (const NuclideSource& source : NuclideSources()) {
      // Width and height grow separately: names of 40 by 12 and 35 by 14 give 40 by 14.
      widest = widest.expandedTo(metrics.size(0, QString::fromUtf8(source.Name)));
    }
    const QMargins margins = contentsMargins();
    return widest.grownBy(margins);
  }
};

}  // namespace

void CreateNuclideLabel(TForm1& form) {
  // Right of "keV", on the line of the energy field, in the panel's free space.
  auto* label = new NuclideNameLabel(form.Panel4);
  label->setObjectName(LabelName);
  label->setFont(WindowFont(10, true));
  label->setPalette(form.Label9->palette());
  label->setAttribute(Qt::WA_NoMousePropagation);
  label->move(112, 67);
  label->adjustSize();
  label->setVisible(false);
}

void ShowNuclideOfEnergy(TForm1& form) {
  const int energy = form.ScrollBar2->Position();
  const QString name = QString::fromUtf8(NuclideAtEnergy(energy));
  QLabel* label = NuclideLabelOf(form);
  if (label != nullptr) {
    if (label->text() != name) label->setText(name);
    // An energy without a nuclide gives an empty name, and the label disappears.
    label->setVisible(!name.isEmpty());
  }
}

void FollowEnergyForNuclides(TForm1& form) {
  QObject::connect(form.ScrollBar2, &TScrollBar::Change, &form,
                   [&form] { ShowNuclideOfEnergy(form); });
  // The slider's present position sends no signal, so the first name is set here.
  ShowNuclideOfEnergy(form);
}

QMenu* MakeSourceMenu(TForm1& form, QWidget* parent) {
  auto* menu = new QMenu(QTrIn("menu", "Source"), parent);
  menu->setObjectName(QStringLiteral("SourceMenu"));
  for (const NuclideSource& source : NuclideSources()) {
    QAction* action =
        menu->addAction(QString::fromStdString(NuclideMenuText(source, ReadOutDecimalSeparator())));
    action->setObjectName(QStringLiteral("Source_") + QString::fromUtf8(source.Name));
    // Position 0 marks a source the slider cannot reach; its entry stays visible but disabled,
    // with the reason as its tooltip.
    if (source.EnergyPosition == 0) {
      action->setEnabled(false);
      action->setToolTip(QString::fromUtf8(NuclideUnreachableReason()));
      continue;
    }
    const int position = source.EnergyPosition;
    QObject::connect(action, &QAction::triggered, &form,
                     [&form, position] { form.ScrollBar2->setValue(position); });
  }
  // A QMenu shows no action tooltips unless told to, and the reason above would go unseen.
  menu->setToolTipsVisible(true);
  return menu;
}
