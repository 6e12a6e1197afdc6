// "Bild speichern…" and "Bild kopieren": the saved and copied pictures are the core's
// drawing at the chosen scale, the whole window shows its read-outs and views at that
// scale, and a failed write says so.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/menu/picture_export.h"
#include "draw/slider_step.h"
#include "pictures/load_picture.h"
#include "tests/app_window_fixture.h"
#include "tests/support/view_set.h"

namespace {

const StartPositions kSetting{-90, 6617, 40};

const char* SubjectWord(PictureSubject subject) {
  switch (subject) {
    case PictureSubject::Window:
      return "window";
    case PictureSubject::Setup:
      return "setup";
    case PictureSubject::Diagram:
      return "diagram";
    case PictureSubject::Spectrum:
      return "spectrum";
  }
  return "";
}

// The spectrum as the window draws it on a screen of the scale: its background drawn at the
// scale, then the slider step.
TBitmap WindowSpectrumAt(double scale) {
  const PackedPicture background(LoadPictureAt(PictureId::Spectrum, scale));
  TBitmap spectrum = ViewBitmapOver(735, 241, background);
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(kSetting.Angle, kSetting.Energy, ".", state, values, texts);
  TBitmap diagram = FreshBitmap(480, 340);
  DrawRecalculatedViews(state, values, kSetting.Zoom, diagram,
                        PackedPicture(LoadPicture(PictureId::Diagram)), spectrum, background);
  return spectrum;
}

// The bitmap's pixels in the image from `at` on, all but those inside `covered` (image
// coordinates), where another widget lies over the view.
bool ImageEqualsBitmap(const QImage& image, const TBitmap& bitmap, QPoint at = {},
                       QRect covered = {}) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  if (at.isNull() && rgb.size() != QSize(bitmap.Width(), bitmap.Height())) return false;
  if (!rgb.rect().contains(QRect(at, QSize(bitmap.Width(), bitmap.Height())))) return false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(at.y() + y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (row[at.x() + x] != bitmap.ScanLine(y)[x] && !covered.contains(at + QPoint(x, y))) {
        return false;
      }
    }
  }
  return true;
}

class PictureExport : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<ClassroomWindow>(kSetting);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  std::unique_ptr<ClassroomWindow> form;
};

TEST_F(PictureExport, SavedSpectrumIsTheCoreDrawingAtTheScale) {
  EXPECT_EQ(SuggestedPictureName(*form, PictureSubject::Spectrum),
            QStringLiteral("gammastreu-spektrum-90grad-661,7keV.png"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    double scale;
    QSize size;
  };
  for (const Case& c : {Case{1, {735, 241}}, Case{2, {1470, 482}}, Case{3.125, {2297, 753}}}) {
    SCOPED_TRACE(c.scale);
    const QString path = dir.filePath(QStringLiteral("spektrum-%1.png").arg(c.scale));
    ASSERT_TRUE(SavePicture(*form, PictureSubject::Spectrum, c.scale, path));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), c.size);
    EXPECT_TRUE(ImageEqualsBitmap(saved, WindowSpectrumAt(c.scale)));
  }
  // The window's own view is untouched.
  EXPECT_TRUE(PaintBoxShows(form->PaintBox3, *SpectrumBitmap));
  EXPECT_TRUE(SameBitmap(*SpectrumBitmap, WindowSpectrumAt(1)));
}

TEST_F(PictureExport, FailedWriteSaysSoInGerman) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("fehlt/bild.png"));
  QString shown;
  QTimer::singleShot(0, [&] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  EXPECT_FALSE(SavePicture(*form, PictureSubject::Setup, 2, path));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(path)));
  EXPECT_FALSE(QFile::exists(path));
}

// At 2× the window is twice its size, every read-out is drawn as it is drawn alone at that
// ratio, and the spectrum's paint box shows the core's drawing at 2, not an enlargement.
TEST_F(PictureExport, WholeWindowAtTwiceShowsReadOutsAndViewsAtThatScale) {
  const QImage picture = RenderPicture(*form, PictureSubject::Window, 2);
  ASSERT_EQ(picture.size(), form->size() * 2);
  for (TEdit* readOut : {form->Edit1, form->Edit3, form->Edit7, form->Edit12}) {
    SCOPED_TRACE(readOut->objectName().toStdString());
    QImage alone(readOut->size() * 2, QImage::Format_RGB32);
    alone.setDevicePixelRatio(2);
    alone.fill(Qt::magenta);
    readOut->render(&alone);
    alone.setDevicePixelRatio(1);
    const QRect where(readOut->mapTo(form.get(), QPoint(0, 0)) * 2, alone.size());
    const QImage region = picture.copy(where).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(region, alone);
  }
  // The cursor read-out lies over the spectrum's corner.
  const QRect cursorReadOut(form->Edit12->mapTo(form.get(), QPoint(0, 0)) * 2,
                            form->Edit12->size() * 2);
  EXPECT_TRUE(ImageEqualsBitmap(picture, WindowSpectrumAt(2),
                                form->PaintBox3->mapTo(form.get(), QPoint(0, 0)) * 2,
                                cursorReadOut));
  EXPECT_TRUE(PaintBoxShows(form->PaintBox3, *SpectrumBitmap));
  EXPECT_EQ(SpectrumBitmap->Scale(), 1);
}

// A slider step after each kind of export, saved and copied, of a view or the whole window
// at each scale: the window draws the step over its own 1x backgrounds, exactly as a window
// that never exported draws it, and shows it.
TEST_F(PictureExport, StepAfterEachExportEqualsAFreshDrawing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    PictureSubject subject;
    double scale;
    bool save;
  };
  int angle = kSetting.Angle;
  for (const Case& c :
       {Case{PictureSubject::Window, 2, true}, Case{PictureSubject::Window, 2, false},
        Case{PictureSubject::Window, 3.125, true}, Case{PictureSubject::Window, 3.125, false},
        Case{PictureSubject::Window, 1, false}, Case{PictureSubject::Setup, 2, true},
        Case{PictureSubject::Diagram, 3.125, false}, Case{PictureSubject::Spectrum, 2, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << SubjectWord(c.subject) << " at " << c.scale << (c.save ? " saved" : " copied"));
    if (c.save) {
      ASSERT_TRUE(SavePicture(*form, c.subject, c.scale, dir.filePath(QStringLiteral("bild.png"))));
    } else {
      CopyPicture(*form, c.subject, c.scale);
    }
    // The angle's step redraws all three views.
    QTest::keyClick(form->ScrollBar1, Qt::Key_Down);
    ++angle;
    ASSERT_EQ(form->ScrollBar1->Position(), angle);
    ViewSet fresh(1);
    ScatterState state;
    ScatterCallValues values;
    ReadOutTexts texts;
    ComputeKinematics(angle, kSetting.Energy, ".", state, values, texts);
    DrawRecalculatedViews(state, values, kSetting.Zoom, fresh.diagram, fresh.diagramPicture,
                          fresh.spectrum, fresh.spectrumPicture);
    DrawSetupView(fresh.setup, fresh.setupPicture, angle);
    EXPECT_TRUE(SameBitmap(*DiagramBitmap, fresh.diagram));
    EXPECT_TRUE(SameBitmap(*SpectrumBitmap, fresh.spectrum));
    EXPECT_TRUE(SameBitmap(*SetupBitmap, fresh.setup));
    QCoreApplication::processEvents();
    EXPECT_TRUE(PaintBoxShows(form->PaintBox1, fresh.diagram));
    EXPECT_TRUE(PaintBoxShows(form->PaintBox3, fresh.spectrum));
    EXPECT_TRUE(PaintBoxShows(form->PaintBox2, fresh.setup));
  }
}

// The menu's pictures are of the view it opens over, and of the whole window elsewhere, with
// the file name saying which.
TEST_F(PictureExport, SubjectIsTheViewUnderThePointer) {
  struct Case {
    QWidget* widget;
    PictureSubject subject;
    const char* word;
  };
  for (const Case& c : {Case{form->PaintBox2, PictureSubject::Setup, "aufbau"},
                        Case{form->PaintBox1, PictureSubject::Diagram, "impulsdiagramm"},
                        Case{form->PaintBox3, PictureSubject::Spectrum, "spektrum"},
                        Case{form->ScrollBar2, PictureSubject::Window, "fenster"},
                        Case{form->Edit1, PictureSubject::Window, "fenster"}}) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    EXPECT_EQ(PictureSubjectAt(*form, c.widget->mapToGlobal(QPoint(3, 3))), c.subject);
    EXPECT_EQ(SuggestedPictureName(*form, c.subject),
              QStringLiteral("gammastreu-%1-90grad-661,7keV.png").arg(QLatin1String(c.word)));
  }
}

// Right click on the spectrum, then from the keyboard: down to "Bild kopieren", into its
// submenu, down to "2×", Return: the clipboard holds the spectrum at 2.
TEST_F(PictureExport, CopyFromTheSpectrumsMenu) {
  QGuiApplication::clipboard()->clear();
  QMenu* menu = OpenContextMenu(*form, *form->PaintBox3, QPoint(100, 100));
  ASSERT_NE(menu, nullptr);
  auto* copy = menu->findChild<QMenu*>(QStringLiteral("CopyPictureMenu"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->title(), QStringLiteral("Bild kopieren"));
  QStringList scales;
  for (QAction* action : copy->actions()) scales << action->text();
  EXPECT_EQ(scales, QStringList({QStringLiteral("1\u00D7"), QStringLiteral("2\u00D7"),
                                 QStringLiteral("300 dpi")}));
  for (int step = 0; step < menu->actions().size() && menu->activeAction() != copy->menuAction();
       ++step) {
    QTest::keyClick(menu, Qt::Key_Down);
  }
  ASSERT_EQ(menu->activeAction(), copy->menuAction());
  QTest::keyClick(menu, Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitFor([&] { return copy->isVisible(); }));
  if (copy->activeAction() == nullptr) QTest::keyClick(copy, Qt::Key_Down);
  QTest::keyClick(copy, Qt::Key_Down);
  ASSERT_EQ(copy->activeAction(), copy->actions().at(1));
  QTest::keyClick(copy, Qt::Key_Return);
  EXPECT_TRUE(ImageEqualsBitmap(QGuiApplication::clipboard()->image(), WindowSpectrumAt(2)));
}

}  // namespace
