#include "app/accessibility/accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "app/accessibility/accessible_slider.h"
#include "app/accessibility/accessible_view.h"
#include "app/controls/focus_mark.h"
#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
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

namespace {

// Names and fixed descriptions in the current language; set again after a language switch.
void NameControls(TForm1& form) {
  // The sliders by their captions; the angle slider's caption "Angle" says less than the
  // read-out it sets.
  form.ScrollBar1->setAccessibleName(QTr("Scattering angle"));
  form.ScrollBar2->setAccessibleName(form.Label1->text());
  form.ScrollBar3->setAccessibleName(form.Label3->text());

  // Each read-out by the label beside it.
  form.Edit1->setAccessibleName(form.Label8->text());
  form.Edit2->setAccessibleName(form.Label7->text());
  form.Edit11->setAccessibleName(form.Label6->text());
  form.Edit3->setAccessibleName(form.Label5->text());
  form.Edit4->setAccessibleName(form.Label4->text());
  form.Edit7->setAccessibleName(form.Label2->text());
  // TRANSLATORS: %1 the energy slider's caption, %2 its unit.
  form.Edit8->setAccessibleName(QTr("%1 in %2").arg(form.Label1->text(), form.Label9->text()));
  form.Edit12->setAccessibleName(QTr("Wavelength at the mouse pointer in pm"));
  form.Edit12->setAccessibleDescription(
      QTr("Shows the wavelength under the mouse pointer in the spectrum."));

  form.Panel1->setAccessibleName(QTr("Momentum diagram"));
  form.Panel2->setAccessibleName(QTr("Experimental setup"));
  form.Panel3->setAccessibleName(QTr("Spectrum"));
  form.Panel4->setAccessibleName(QTr("Controls"));
  form.PaintBox1->setAccessibleName(QTr("Momentum diagram"));
  form.PaintBox2->setAccessibleName(QTr("Experimental setup"));
  form.PaintBox3->setAccessibleName(QTr("Spectrum"));
  form.Image1->setAccessibleName(QTr("Background of the experimental setup"));
  form.Image2->setAccessibleName(QTr("Background of the spectrum"));
  form.Image3->setAccessibleName(QTr("Background of the momentum diagram"));

  const QString info = QString::fromStdString(InfoPictureText(ReadOutDecimalSeparator()));
  form.Panel5->setAccessibleName(QTr("Info box"));
  form.Panel5->setAccessibleDescription(info);
  form.Image4->setAccessibleName(QTr("The Compton effect"));
  form.Image4->setAccessibleDescription(info);

  form.Button3->setAccessibleDescription(
      QTr("Shows the explanation of the Compton effect and of the controls."));
  form.Button2->setAccessibleDescription(QTr("Quits the program."));
  form.Button1->setAccessibleDescription(QTr("Closes the explanation; the pictures appear again."));

  // The views' and sliders' descriptions are asked for afresh, now in the new words.
  if (QAccessible::isActive()) {
    for (QWidget* described :
         std::initializer_list<QWidget*>{form.PaintBox1, form.PaintBox2, form.PaintBox3,
                                         form.ScrollBar1, form.ScrollBar2, form.ScrollBar3}) {
      SendDescriptionChanged(described);
    }
  }
}

}  // namespace

void DescribeForAccessibility(TForm1& form) {
  ApplyTextsNowAndOnChange(&form, [&form] { NameControls(form); });

  // A slider's description carries its value with the unit: it changes with every step.
  for (TScrollBar* bar : {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3}) {
    QObject::connect(bar, &TScrollBar::Change, bar, [bar] {
      if (QAccessible::isActive()) SendDescriptionChanged(bar);
    });
  }

  new FocusMark(&form);
}
