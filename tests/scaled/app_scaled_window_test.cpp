// The window on a scaled screen (run once per scale, with QT_SCALE_FACTOR set, and once on
// two screens of different scales): the views are drawn at the device pixel ratio, reach the
// screen device pixel for device pixel, repaint only what changed, follow the window to a
// screen of another scale, and the pointer still reads the layout column it is over.
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <sstream>
#include <vector>

#include "draw/slider_step.h"
#include "model/physics/constants.h"
#include "platform/scale.h"
#include "tests/app_window_fixture.h"
#include "tests/support/steep_columns.h"

namespace {

struct ViewPlace {
  const char* name;
  TPaintBox* TForm1::*box;
  std::unique_ptr<TBitmap>* bitmap;
};

const ViewPlace Views[] = {
    {"diagram", &TForm1::PaintBox1, &DiagramBitmap},
    {"spectrum", &TForm1::PaintBox3, &SpectrumBitmap},
    {"setup", &TForm1::PaintBox2, &SetupBitmap},
};

// The offscreen platform's grab crops the window's device pixels to the window's logical
// size; a window this large holds the whole layout's device pixels within that at scale 2.
constexpr QSize GrabbableWindow(2100, 1500);

// The window's pixels as the screen shows them, in device pixels.
QImage WindowOnScreen(const TForm1& form) {
  return form.windowHandle()
      ->screen()
      ->grabWindow(form.winId(), 0, 0, form.width(), form.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Where a paint box's top-left corner lies on the screen, in device pixels.
QPoint DeviceOrigin(const TForm1& form, const QWidget* box, double scale) {
  const QPoint at = box->mapTo(&form, QPoint(0, 0));
  return {static_cast<int>(std::lround(at.x() * scale)),
          static_cast<int>(std::lround(at.y() * scale))};
}

// The first pixel where the screen differs from the bitmap shown at `origin`, or "" when
// it shows it exactly; pixels under `covered` (bitmap coordinates) are not compared.
std::string ScreenDifference(const QImage& screen, QPoint origin, const TBitmap& bitmap,
                             const QRect& covered = {}) {
  if (!screen.rect().contains(QRect(origin, QSize(bitmap.Width(), bitmap.Height())))) {
    std::ostringstream where;
    where << "the bitmap (" << bitmap.Width() << " x " << bitmap.Height() << " at " << origin.x()
          << ", " << origin.y() << ") lies off the screen (" << screen.width() << " x "
          << screen.height() << ")";
    return where.str();
  }
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(screen.constScanLine(origin.y() + y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (row[origin.x() + x] != bitmap.ScanLine(y)[x] && !covered.contains(x, y)) {
        std::ostringstream where;
        where << "(" << x << ", " << y << ")";
        return where.str();
      }
    }
  }
  return "";
}

// The device rectangle, relative to `under`, that covers the control lying over it.
QRect DeviceCoverOf(const TForm1& form, const QWidget& control, const QWidget& under,
                    double scale) {
  const QPoint at = control.mapTo(&form, QPoint(0, 0)) - under.mapTo(&form, QPoint(0, 0));
  const int left = static_cast<int>(std::floor(at.x() * scale)) - 1;
  const int top = static_cast<int>(std::floor(at.y() * scale)) - 1;
  const int right = static_cast<int>(std::ceil((at.x() + control.width()) * scale)) + 1;
  const int bottom = static_cast<int>(std::ceil((at.y() + control.height()) * scale)) + 1;
  return {left, top, right - left, bottom - top};
}

TBitmap FreshScaledBitmap(int width, int height, double scale) {
  TBitmap bitmap = WhiteBitmapAt(width, height, scale);
  return bitmap;
}

// The views drawn once, at the scale, on fresh bitmaps over the window's backgrounds.
ReferenceViews DrawScaledViews(const TForm1& form, int angle, int energy, int zoom, double scale) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(angle, energy, ".", state, values, texts);
  ReferenceViews views{FreshScaledBitmap(480, 340, scale), FreshScaledBitmap(735, 241, scale),
                       FreshScaledBitmap(420, 419, scale)};
  DrawRecalculatedViews(state, values, zoom, views.diagram, form.Image3->Background(),
                        views.spectrum, form.Image2->Background());
  DrawSetupView(views.setup, form.Image1->Background(), angle);
  return views;
}

// Every view bitmap and background at the scale, the screen equal to the bitmaps, and the
// bitmaps equal to the views drawn afresh for the sliders' positions.
void ExpectViewsAtScale(const TForm1& form, double scale, const std::string& when) {
  const ReferenceViews expected =
      DrawScaledViews(form, form.ScrollBar1->Position(), form.ScrollBar2->Position(),
                      form.ScrollBar3->Position(), scale);
  const TBitmap* fresh[] = {&expected.diagram, &expected.spectrum, &expected.setup};
  const QImage screen = WindowOnScreen(form);
  // The cursor read-out lies over the spectrum.
  const QRect cursorField = DeviceCoverOf(form, *form.Edit12, *form.PaintBox3, scale);
  for (int i = 0; i < 3; ++i) {
    const ViewPlace& view = Views[i];
    const TPaintBox* box = form.*view.box;
    const TBitmap& bitmap = **view.bitmap;
    ASSERT_EQ(bitmap.Scale(), scale) << view.name << " " << when;
    ASSERT_EQ(bitmap.Width(), DeviceLength(box->width(), scale)) << view.name << " " << when;
    ASSERT_EQ(bitmap.Height(), DeviceLength(box->height(), scale)) << view.name << " " << when;
    ASSERT_TRUE(SameBitmap(bitmap, *fresh[i]))
        << view.name << " differs from a fresh drawing " << when;
    ASSERT_EQ(ScreenDifference(screen, DeviceOrigin(form, box, scale), bitmap,
                               box == form.PaintBox3 ? cursorField : QRect()),
              "")
        << view.name << " on the screen " << when;
  }
}

}  // namespace

class ScaledWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<ClassroomWindow>();
    form->resize(GrabbableWindow);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    scale = form->windowHandle()->devicePixelRatio();
    if (scale == 1) GTEST_SKIP() << "run with QT_SCALE_FACTOR set";
  }
  std::unique_ptr<ClassroomWindow> form;
  double scale = 1;
};

TEST_F(ScaledWindow, ViewsAreDrawnAtTheScreensScaleAndShownDevicePixelForDevicePixel) {
  ExpectViewsAtScale(*form, scale, "at start-up");
  // Each slider's steps repaint only the changed part; the screen must still equal the
  // whole bitmap after each, so the changed device pixels were covered in logical units.
  for (TScrollBar* bar : {form->ScrollBar1, form->ScrollBar2, form->ScrollBar3}) {
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_PageDown,
                              Qt::Key_End, Qt::Key_Home, Qt::Key_Right}) {
      bar->setFocus();
      QTest::keyClick(bar, key);
      std::ostringstream when;
      when << "after key " << key << " on " << bar->objectName().toStdString() << " to "
           << bar->Position();
      ASSERT_NO_FATAL_FAILURE(ExpectViewsAtScale(*form, scale, when.str()));
    }
  }
}

namespace {

// The first pixel where two images differ, or "" when they are equal.
std::string ImageDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "size";
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        std::ostringstream where;
        where << "(" << x << ", " << y << ") of " << a.width() << " x " << a.height();
        return where.str();
      }
    }
  }
  return "";
}

}  // namespace

// A slider step repaints only the thumb's old and new place (TScrollBar::sliderChange); at
// the screen's scale the screen must still show each slider as a fresh paint of it would.
TEST_F(ScaledWindow, SlidersOnTheScreenEqualAFreshPaintAfterEveryStep) {
  // At a fractional scale a control's device place is fractional too, and a control painted
  // alone is painted at another phase than in the window.
  if (scale != std::floor(scale)) GTEST_SKIP() << "needs a whole scale";
  for (TScrollBar* bar : {form->ScrollBar1, form->ScrollBar2, form->ScrollBar3}) {
    bar->setFocus();
    bar->setValue(bar->Min() + 1);
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left,
          Qt::Key_Left, Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right}) {
      QTest::keyClick(bar, key);
      const QImage fresh = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage shown =
          WindowOnScreen(*form).copy(QRect(DeviceOrigin(*form, bar, scale), fresh.size()));
      ASSERT_EQ(ImageDifference(shown, fresh), "")
          << bar->objectName().toStdString() << " after key " << key << " at " << bar->Position();
    }
  }
}

// On a whole scale a step of a slider at rest shows its thumb copied from pixels the style
// painted once with the thumb elsewhere (TScrollBar::paintEvent). At every position of the
// angle slider, and along stretches of the others that reach both ends, the screen must show
// the bar as the style paints it there: a fresh paint of the whole bar, which takes in the
// arrows and so is always the style's own.
TEST_F(ScaledWindow, EveryPositionOfASliderShowsTheBarAsTheStylePaintsIt) {
  if (scale != std::floor(scale)) GTEST_SKIP() << "the copy is used on whole scales only";
  struct Walk {
    TScrollBar* bar;
    int from;
    int steps;
  };
  const auto nearMax = [](TScrollBar* bar, int steps) { return bar->Max() - steps; };
  for (const Walk& walk : {
           Walk{form->ScrollBar1, form->ScrollBar1->Min(),
                form->ScrollBar1->Max() - form->ScrollBar1->Min()},
           Walk{form->ScrollBar2, form->ScrollBar2->Min(), 40},
           Walk{form->ScrollBar2, (form->ScrollBar2->Min() + form->ScrollBar2->Max()) / 2, 40},
           Walk{form->ScrollBar2, nearMax(form->ScrollBar2, 40), 40},
           Walk{form->ScrollBar3, form->ScrollBar3->Min(),
                form->ScrollBar3->Max() - form->ScrollBar3->Min()},
       }) {
    TScrollBar* bar = walk.bar;
    bar->setFocus();
    bar->setValue(walk.from);
    QCoreApplication::processEvents();
    const QPoint at = bar->mapTo(form.get(), QPoint(0, 0));
    for (int step = 0; step < walk.steps; ++step) {
      QTest::keyClick(bar, Qt::Key_Right);
      const QImage shown =
          form->windowHandle()
              ->screen()
              ->grabWindow(form->winId(), at.x(), at.y(), bar->width(), bar->height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
      const QImage fresh = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(ImageDifference(shown, fresh), "")
          << bar->objectName().toStdString() << " at " << bar->Position();
    }
  }
}

// The same for a lone slider at scales where the offscreen grab does not reach the whole
// window's sliders (4): in a window of its own, near its top-left corner but away from
// the pointer, shaped and ranged like the angle slider and like the energy slider.
TEST(LoneSlider, EveryPositionShowsTheBarAsTheStylePaintsIt) {
  struct Case {
    Qt::Orientation orientation;
    QSize size;
    int min;
    int max;
    std::vector<int> walksFrom;
    int steps;
  };
  for (const Case& shape : {
           Case{Qt::Vertical,
                {12, 337},
                AnglePositionMin,
                AnglePositionMax,
                {AnglePositionMin},
                AnglePositionMax - AnglePositionMin},
           Case{Qt::Horizontal,
                {209, 12},
                EnergyPositionMin,
                EnergyPositionMax,
                {EnergyPositionMin + 1, (EnergyPositionMin + EnergyPositionMax) / 2,
                 EnergyPositionMax - 30},
                30},
       }) {
    QWidget window;
    window.resize(1600, 1600);
    auto* bar = new TScrollBar(shape.orientation, &window);
    bar->setGeometry(QRect(QPoint(40, 40), shape.size));
    bar->setRange(shape.min, shape.max);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const double scale = window.windowHandle()->devicePixelRatio();
    if (scale == 1 || scale != std::floor(scale)) GTEST_SKIP() << "needs a whole scale above 1";
    bar->setFocus();
    for (const int from : shape.walksFrom) {
      bar->setValue(from);
      QCoreApplication::processEvents();
      for (int step = 0; step < shape.steps; ++step) {
        QTest::keyClick(bar, Qt::Key_Right);
        // Alone, the bar's repaint waits for the event loop (in the program, the views'
        // repaint right after a step paints it at once).
        QCoreApplication::processEvents();
        const QImage shown = window.windowHandle()
                                 ->screen()
                                 ->grabWindow(window.winId(), 40, 40, bar->width(), bar->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(ImageDifference(shown, fresh), "") << "at " << bar->Position();
      }
    }
  }
}

// On a scaled screen the pointer's logical position falls between whole layout pixels: the
// read-out takes the layout column the pointer's device pixel lies in.
TEST_F(ScaledWindow, CursorReadOutTakesTheLayoutColumnUnderThePointer) {
  TPaintBox* plot = form->PaintBox3;
  for (const int deviceColumn : {0, 1, 2, 3, 151, 152, 153, 1000, DeviceLength(735, scale) - 1}) {
    const QPointF at(deviceColumn / scale, 50.0);
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(plot, &move);
    const int layoutColumn = static_cast<int>(std::floor(deviceColumn / scale));
    EXPECT_EQ(form->Edit12->Text().toStdString(),
              SpectrumCursorReadOut(layoutColumn, ReadOutDecimalSeparator()))
        << "device column " << deviceColumn;
  }
}

// What the screen shows is drawn at device resolution, not a 1x picture blown up: few steep
// columns of the red strokes repeat their neighbour.
TEST_F(ScaledWindow, ViewsOnTheScreenAreNotBlownUp) {
  // A steep photon vector in the diagram and a tall, narrow line in the spectrum.
  form->ScrollBar1->setValue(-62);
  form->ScrollBar2->setValue(6617);
  form->ScrollBar3->setValue(60);
  QCoreApplication::processEvents();
  const QImage screen = WindowOnScreen(*form);
  for (const ViewPlace& view : {Views[0], Views[1]}) {
    const TPaintBox* box = (*form).*view.box;
    const QRect area(DeviceOrigin(*form, box, scale),
                     QSize(DeviceLength(box->width(), scale), DeviceLength(box->height(), scale)));
    const SteepColumns columns = MeasureSteepColumns(screen, area, scale);
    EXPECT_GE(columns.steep, 10) << view.name;
    EXPECT_LT(columns.Share(), 0.08) << view.name << ": " << columns.repeated << " of "
                                     << columns.steep << " steep columns repeat";
  }
}

// Two screens of different scales (the offscreen platform's screen configuration): the
// window moved from one to the other draws its views anew at the new scale, and nothing
// else happens (no computation, the read-outs stay).
TEST(WindowOnTwoScreens, MovingToAScreenOfAnotherScaleDrawsTheViewsAnewAtThatScale) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
    GTEST_SKIP() << "needs two screens of different scales";
  }
  ClassroomWindow form;
  form.winId();
  form.windowHandle()->setScreen(screens[0]);
  form.move(screens[0]->geometry().topLeft());
  form.resize(GrabbableWindow);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ASSERT_NO_FATAL_FAILURE(ExpectViewsAtScale(form, screens[0]->devicePixelRatio(), "first"));
  const ReadOuts readOuts = ShownReadOuts(form);
  const std::uint64_t runs = RecalculateRunCount();

  form.windowHandle()->setScreen(screens[1]);
  form.move(screens[1]->geometry().topLeft());
  const double newScale = screens[1]->devicePixelRatio();
  ASSERT_TRUE(QTest::qWaitFor([&] { return DiagramBitmap->Scale() == newScale; }));
  QCoreApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(ExpectViewsAtScale(form, newScale, "after the move"));
  EXPECT_EQ(ShownReadOuts(form), readOuts);
  EXPECT_EQ(RecalculateRunCount(), runs);

  // And back.
  form.windowHandle()->setScreen(screens[0]);
  form.move(screens[0]->geometry().topLeft());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return DiagramBitmap->Scale() == screens[0]->devicePixelRatio(); }));
  QCoreApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(
      ExpectViewsAtScale(form, screens[0]->devicePixelRatio(), "after the move back"));
}
