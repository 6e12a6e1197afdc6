#include "app/accessibility/accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "app/accessibility/accessible_slider.h"
#include "app/accessibility/accessible_view.h"
#include "app/controls/focus_mark.h"
#include "app/redraw_listener.h"
#include "app/unit1.h"
#include "model/lesson/view_descriptions.h"

namespace {

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("TScrollBar")) {
    return new AccessibleSlider(static_cast<TScrollBar*>(object));
  }
  if (className == QLatin1String("TPaintBox")) {
    return new AccessibleView(static_cast<TPaintBox*>(object));
  }
  if (className == QLatin1String("TImage")) {
    return new AccessiblePicture(static_cast<TImage*>(object));
  }
  // The main window reads as a window with its caption, not as a plain widget.
  if (className == QLatin1String("TForm1")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (className == QLatin1String("TPanel")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  }
  return nullptr;
}

void SendDescriptionChanged(QWidget* widget) {
  QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

// After each redraw: the views' descriptions changed.
class RedrawAnnouncer final : public RedrawListener {
 public:
  void Recalculated(TForm1& form) override {
    if (!QAccessible::isActive()) return;
    SendDescriptionChanged(form.PaintBox1);
    SendDescriptionChanged(form.PaintBox3);
  }
  void SetupDrawn(TForm1& form) override {
    if (!QAccessible::isActive()) return;
    SendDescriptionChanged(form.PaintBox2);
  }
};

}  // namespace

void InstallAccessibleInterfaces() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(MakeInterface);
  static RedrawAnnouncer announcer;
  SetRedrawListener(&announcer);
}

void DescribeForAccessibility(TForm1& form) {
  // The sliders by their captions; the angle slider's caption "Winkel" says less than the
  // read-out it sets.
  form.ScrollBar1->setAccessibleName(QStringLiteral("Streuwinkel"));
  form.ScrollBar2->setAccessibleName(form.Label1->text());
  form.ScrollBar3->setAccessibleName(form.Label3->text());

  // Each read-out by the label beside it.
  form.Edit1->setAccessibleName(form.Label8->text());
  form.Edit2->setAccessibleName(form.Label7->text());
  form.Edit11->setAccessibleName(form.Label6->text());
  form.Edit3->setAccessibleName(form.Label5->text());
  form.Edit4->setAccessibleName(form.Label4->text());
  form.Edit7->setAccessibleName(form.Label2->text());
  form.Edit8->setAccessibleName(form.Label1->text() + QStringLiteral(" in ") + form.Label9->text());
  form.Edit12->setAccessibleName(QStringLiteral("Wellenl\u00E4nge am Mauszeiger in pm"));
  form.Edit12->setAccessibleDescription(
      QStringLiteral("Zeigt die Wellenl\u00E4nge unter dem Mauszeiger im Spektrum."));

  form.Panel1->setAccessibleName(QStringLiteral("Impulsdiagramm"));
  form.Panel2->setAccessibleName(QStringLiteral("Versuchsaufbau"));
  form.Panel3->setAccessibleName(QStringLiteral("Spektrum"));
  form.Panel4->setAccessibleName(QStringLiteral("Bedienung"));
  form.PaintBox1->setAccessibleName(QStringLiteral("Impulsdiagramm"));
  form.PaintBox2->setAccessibleName(QStringLiteral("Versuchsaufbau"));
  form.PaintBox3->setAccessibleName(QStringLiteral("Spektrum"));
  form.Image1->setAccessibleName(QStringLiteral("Hintergrund des Versuchsaufbaus"));
  form.Image2->setAccessibleName(QStringLiteral("Hintergrund des Spektrums"));
  form.Image3->setAccessibleName(QStringLiteral("Hintergrund des Impulsdiagramms"));

  const QString info = QString::fromStdString(InfoPictureText(ReadOutDecimalSeparator()));
  form.Panel5->setAccessibleName(QStringLiteral("Infobox"));
  form.Panel5->setAccessibleDescription(info);
  form.Image4->setAccessibleName(QStringLiteral("Der Compton-Effekt"));
  form.Image4->setAccessibleDescription(info);

  form.Button3->setAccessibleDescription(
      QStringLiteral("Zeigt die Erkl\u00E4rung des Compton-Effekts und der Bedienung."));
  form.Button2->setAccessibleDescription(QStringLiteral("Beendet das Programm."));
  form.Button1->setAccessibleDescription(
      QStringLiteral("Schlie\u00DFt die Erkl\u00E4rung; die Bilder erscheinen wieder."));

  // A slider's description carries its value with the unit: it changes with every step.
  for (TScrollBar* bar : {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3}) {
    QObject::connect(bar, &TScrollBar::Change, bar, [bar] {
      if (QAccessible::isActive()) SendDescriptionChanged(bar);
    });
  }

  new FocusMark(&form);
}
