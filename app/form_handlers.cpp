// The window's event handlers: start-up, the sliders, the buttons, the paint boxes and the
// cursor read-out.
#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include "app/language/qt_text.h"
#include "app/startup/memory_release.h"
#include "app/unit1.h"
#include "app/zoom/view_scale.h"
#include "draw/spectrum_view.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"

namespace {

// The paint box's layout size at the scale, white, with the background picture (drawn at the
// same scale) copied in at (0, 0).
std::unique_ptr<TBitmap> MakeViewBitmap(const QSize& paintBox, TImage& image, double scale) {
  image.SetScale(scale);
  return std::make_unique<TBitmap>(
      ViewBitmapOver(paintBox.width(), paintBox.height(), image.Background()));
}

}  // namespace

void TForm1::MakeViewBitmaps(double scale) {
  DiagramBitmap = MakeViewBitmap(LayoutGeometry(*PaintBox1).size(), *Image3, scale);
  SpectrumBitmap = MakeViewBitmap(LayoutGeometry(*PaintBox3).size(), *Image2, scale);
  SetupBitmap = MakeViewBitmap(LayoutGeometry(*PaintBox2).size(), *Image1, scale);
  // The pictures at the new scale were drawn full size before they were packed.
  ReleaseFreedMemory();
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  // Qt paints every window double-buffered already; nothing to switch on.
  MakeViewBitmaps(ViewScaleOf(*this, Zoom()));
}

void TForm1::ApplyViewScale() {
  const double scale = ViewScaleOf(*this, Zoom());
  if (DiagramBitmap == nullptr || DiagramBitmap->Scale() == scale) return;
  MakeViewBitmaps(scale);
  // Before the first activation the views show their bare backgrounds, as at start-up.
  if (activated_) RedrawViews();
  for (TPaintBox* box : {PaintBox1, PaintBox2, PaintBox3}) box->update();
  for (TImage* image : {Image1, Image2, Image3}) image->update();
}

void TForm1::FormActivate(QObject* /*Sender*/) {
  // The first painting of the window, with the bare backgrounds, comes before the first
  // computation.
  QCoreApplication::processEvents();
  Recalculate();
  DrawSetup();
  Button3->setFocus(Qt::OtherFocusReason);
  // What the start-up's first painting and computation left behind, once they are done.
  QTimer::singleShot(0, this, [] { ReleaseFreedMemory(); });
}

void TForm1::ScrollBar1Change(QObject* /*Sender*/) {
  Recalculate();
  DrawSetup();
}

// The setup view depends on the angle alone.
void TForm1::ScrollBar2Change(QObject* /*Sender*/) {
  Recalculate();
}

void TForm1::ScrollBar3Change(QObject* /*Sender*/) {
  Recalculate();
}

void TForm1::Button3Click(QObject* /*Sender*/) {
  Panel5->setVisible(true);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  // Qt would hand the focus of a hidden button on to the next control; here it stays with
  // the window, on no control.
  QWidget* focused = focusWidget();
  if (focused != nullptr && focused->hasFocus() && Panel5->isAncestorOf(focused)) {
    focused->clearFocus();
  }
  Panel5->setVisible(false);
}

void TForm1::Button2Click(QObject* /*Sender*/) {
  close();
}

void TForm1::PaintBox1Paint(QObject* /*Sender*/) {
  PaintBox1->Draw(0, 0, *DiagramBitmap);
}

void TForm1::PaintBox2Paint(QObject* /*Sender*/) {
  PaintBox2->Draw(0, 0, *SetupBitmap);
}

void TForm1::PaintBox3Paint(QObject* /*Sender*/) {
  PaintBox3->Draw(0, 0, *SpectrumBitmap);
}

// The wavelength under the pointer: 25 pixels per picometre from column 0.
void TForm1::PaintBox3MouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int X,
                                int /*Y*/) {
  Edit12->SetText(QString::fromStdString(SpectrumCursorReadOut(X, ReadOutDecimalSeparator())));
}

void TForm1::Panel3MouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                             int /*Y*/) {
  Edit12->SetText(QTrIn("read-out", "Cursor"));
}

void TForm1::FormMouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                           int /*Y*/) {
  Edit12->SetText(QTrIn("read-out", "Cursor"));
}
