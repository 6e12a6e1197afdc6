/*
 * Turns one view or the whole window into an image at a chosen scale, then saves it as PNG or puts
 * it on the clipboard. The subject is settled from the pointer's position when the menu opens, and
 * each menu entry carries it with its scale to the rendering. A single view is drawn into a bitmap
 * of its own, while the window rendering borrows the global view bitmaps and must put them back
 * before it returns. Both take angle, energy and zoom from the sliders as they stand at that
 * moment.
 */
#include "app/menu/picture_export.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/language/qt_text.h"
#include "app/unit1.h"
#include "app/zoom/zoomed_window.h"
#include "draw/view_picture.h"
#include "pictures/load_picture.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"
#include "platform/scale.h"

namespace {

StartPositions PositionsOf(const TForm1& form) {
  return {form.ScrollBar1->Position(), form.ScrollBar2->Position(), form.ScrollBar3->Position()};
}

// A hidden widget keeps its rectangle, so visibility is tested as well.
bool Under(const QWidget& widget, QPoint globalPos) {
  return widget.isVisible() && widget.rect().contains(widget.mapFromGlobal(globalPos));
}

// A copy of the bitmap's pixels, whose words are already in the RGB32 layout.
QImage ImageOf(const TBitmap& bitmap) {
  // The QImage only wraps the bitmap's memory, at four bytes a pixel; without the deep copy it
  // would point into freed memory once RenderView's temporary bitmap is gone.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                bitmap.Width() * 4, QImage::Format_RGB32)
      .copy();
}

// The window's zoom plays no part here: the same scale gives the same size of picture at every
// zoom.
QImage RenderView(const TForm1& form, ViewPictureKind view, PictureId background, double scale) {
  // Predict first: a picture kept while the answer is hidden hides it too.
  return ImageOf(DrawViewPicture(view, PackedPicture(LoadPictureAt(background, scale)),
                                 PositionsOf(form), scale, ScatteredPartsWhen(ScatteredHidden())));
}

// The window as the screen would show it at the scale: the views' bitmaps and backgrounds
// are made at the scale for this one rendering, then the window's own are put back. Nothing
// the window shows changes.
// At a zoom the window is rendered as zoomed, and its views at the scale times the zoom.
QImage RenderWindow(TForm1& form, double scale) {
  TImage* const images[] = {form.Image3, form.Image2, form.Image1};
  // Read before the swap below, after which DiagramBitmap is the one made for this rendering.
  const double shownScale = DiagramBitmap->Scale();
  // At zoom 1.5 a scale of 2 asks for views at 3; the product is held within the scales allowed.
  const double viewScale = std::clamp(scale * form.Zoom(), kMinScale, kMaxScale);
  auto makeBitmap = [&form](const QWidget& box, const TImage& image) {
    const QSize size = form.LayoutGeometry(box).size();
    return std::make_unique<TBitmap>(
        ViewBitmapOver(size.width(), size.height(), image.Background()));
  };
  // Must come before makeBitmap, which builds each bitmap over the image's background at the new
  // scale.
  for (TImage* image : images) image->SetScale(viewScale);
  std::unique_ptr<TBitmap> diagram = makeBitmap(*form.PaintBox1, *form.Image3);
  std::unique_ptr<TBitmap> spectrum = makeBitmap(*form.PaintBox3, *form.Image2);
  std::unique_ptr<TBitmap> setup = makeBitmap(*form.PaintBox2, *form.Image1);
  std::swap(diagram, DiagramBitmap);
  std::swap(spectrum, SpectrumBitmap);
  std::swap(setup, SetupBitmap);
  // Draws into whatever the three globals hold, hence after the swap; unlike Recalculate it
  // repaints nothing on the screen.
  RedrawViews();

  // Sized in device pixels: a window 800 wide becomes 2500 at 3.125. The pixel ratio set next lets
  // the widgets go on painting in layout coordinates.
  QImage picture(DeviceLength(form.width(), scale), DeviceLength(form.height(), scale),
                 QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  // A new QImage's pixels are uninitialised until filled.
  picture.fill(form.palette().color(QPalette::Window));
  form.render(&picture);

  // The window gets its own bitmaps back with their pixels untouched; the temporary ones are freed
  // on return.
  std::swap(diagram, DiagramBitmap);
  std::swap(spectrum, SpectrumBitmap);
  std::swap(setup, SetupBitmap);
  for (TImage* image : images) image->SetScale(shownScale);
  // Back to plain pixels, so the result measures the same way as a single view's picture.
  picture.setDevicePixelRatio(1);
  return picture;
}

const char* SubjectWord(PictureSubject subject) {
  switch (subject) {
    // TRANSLATORS: words in a picture's file name: lower case, no spaces.
    case PictureSubject::Window:
      return TrIn("file name", "window");
    case PictureSubject::Setup:
      return TrIn("file name", "setup");
    case PictureSubject::Diagram:
      return TrIn("file name", "momentum-diagram");
    case PictureSubject::Spectrum:
      return TrIn("file name", "spectrum");
  }
  // Reached only by a value outside the enumeration.
  return "";
}

QString ScaleLabel(double scale) {
  // The exact comparison holds because 3.125 has an exact binary form; 1 and 2 become "1×" and
  // "2×".
  if (scale == 3.125) return QStringLiteral("300 dpi");
  return QStringLiteral("%1\u00D7").arg(scale);
}

}  // namespace

// Each view counts as hit on its paint box or on its image; a point on neither falls through to
// the window.
PictureSubject PictureSubjectAt(const TForm1& form, QPoint globalPos) {
  if (Under(*form.PaintBox2, globalPos) || Under(*form.Image1, globalPos)) {
    return PictureSubject::Setup;
  }
  if (Under(*form.PaintBox1, globalPos) || Under(*form.Image3, globalPos)) {
    return PictureSubject::Diagram;
  }
  if (Under(*form.PaintBox3, globalPos) || Under(*form.Image2, globalPos)) {
    return PictureSubject::Spectrum;
  }
  return PictureSubject::Window;
}

QImage RenderPicture(TForm1& form, PictureSubject subject, double scale) {
  switch (subject) {
    case PictureSubject::Setup:
      return RenderView(form, ViewPictureKind::Setup, PictureId::Setup, scale);
    case PictureSubject::Diagram:
      return RenderView(form, ViewPictureKind::Diagram, PictureId::Diagram, scale);
    case PictureSubject::Spectrum:
      return RenderView(form, ViewPictureKind::Spectrum, PictureId::Spectrum, scale);
    case PictureSubject::Window:
      break;
  }
  return RenderWindow(form, scale);
}

// One arg call fills all three places in a single pass, so a percent sign in an inserted text is
// not taken for a place.
QString SuggestedPictureName(const TForm1& form, PictureSubject subject) {
  const StartPositions positions = PositionsOf(form);
  // TRANSLATORS: a picture's file name: %1 what it shows, %2 the angle, %3 the energy.
  return QTrIn("file name", "gammastreu-%1-%2deg-%3keV.png")
      .arg(QString::fromUtf8(SubjectWord(subject)),
           QString::fromStdString(StartValueText(StartOption::Angle, positions.Angle)),
           QString::fromStdString(StartValueText(StartOption::Energy, positions.Energy)));
}

// The format is fixed as PNG whatever the path's extension. False is returned only after the
// message box is closed.
bool SavePicture(TForm1& form, PictureSubject subject, double scale, const QString& path) {
  QImageWriter writer(path, "png");
  if (writer.write(RenderPicture(form, subject, scale))) return true;
  QMessageBox box(QMessageBox::Warning, QTr("Save picture"),
                  QTr("The picture could not be saved:\n%1\n\nPlease choose another "
                      "place or name.")
                      .arg(QDir::toNativeSeparators(path)),
                  QMessageBox::Ok, &form);
  box.setObjectName(QStringLiteral("SavePictureFailed"));
  FollowWindowZoom(box, form.Zoom());
  box.exec();
  return false;
}

void SavePictureWithDialog(TForm1& form, PictureSubject subject, double scale) {
  QFileDialog dialog(&form, QTr("Save picture"),
                     QDir::home().filePath(SuggestedPictureName(form, subject)),
                     QTr("PNG picture (*.png)"));
  dialog.setObjectName(QStringLiteral("SavePictureDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  FollowWindowZoom(dialog, form.Zoom());
  // Cancelling writes nothing. SavePicture reports a failure itself, so its result is not needed
  // here.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SavePicture(form, subject, scale, dialog.selectedFiles().constFirst());
}

void CopyPicture(TForm1& form, PictureSubject subject, double scale) {
  QGuiApplication::clipboard()->setImage(RenderPicture(form, subject, scale));
}

// The subject is captured by value, so moving the pointer through the open menu does not change
// what is saved or copied.
void AddPictureMenus(QMenu& menu, TForm1& form, PictureSubject subject) {
  QMenu* save = menu.addMenu(QTr("Save picture\u2026"));
  save->setObjectName(QStringLiteral("SavePictureMenu"));
  QMenu* copy = menu.addMenu(QTr("Copy picture"));
  copy->setObjectName(QStringLiteral("CopyPictureMenu"));
  for (const double scale : kPictureScales) {
    save->addAction(ScaleLabel(scale), &form,
                    [&form, subject, scale] { SavePictureWithDialog(form, subject, scale); });
    copy->addAction(ScaleLabel(scale), &form,
                    [&form, subject, scale] { CopyPicture(form, subject, scale); });
  }
}
