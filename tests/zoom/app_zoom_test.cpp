// The window at a zoom and in full screen on a 1920x1080 screen and on the other shapes of
// classroom screens (Qt's offscreen platform with the screens of whiteboard_screen.json): the zoom
// keys and Ctrl+wheel, the fit of full screen, the views drawn by the core at the zoom and shown
// 1:1, the way back to the exact 1x pixels, and the pointer, a drag, the focus mark and a touch at
// a zoom.
#include <QContextMenuEvent>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/menu/picture_export.h"
#include "app/startup/command_line.h"
#include "app/zoom/window_zoom.h"
#include "app/zoom/zoomable.h"
#include "draw/slider_step.h"
#include "pictures/load_picture.h"
#include "pictures/pictures.h"
#include "platform/scale.h"
#include "tests/app_window_fixture.h"
#include "tests/support/view_set.h"

namespace {

const double FullScreenFit = 1080.0 / 713.0;

// The window's three views compared byte for byte with the core's own drawing at the scale
// for the sliders' positions, and each paint box showing its bitmap 1:1.
void ExpectViewsDrawnAt(const TForm1& form, double scale, const std::string& when) {
  const int angle = form.ScrollBar1->Position();
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(angle, form.ScrollBar2->Position(), ".", state, values, texts);
  ViewSet fresh(scale);
  DrawRecalculatedViews(state, values, form.ScrollBar3->Position(), fresh.diagram,
                        fresh.diagramPicture, fresh.spectrum, fresh.spectrumPicture);
  DrawSetupView(fresh.setup, fresh.setupPicture, angle);

  const struct {
    const char* name;
    const TBitmap& shown;
    const TBitmap& core;
    QWidget* box;
  } views[] = {{"diagram", *DiagramBitmap, fresh.diagram, form.PaintBox1},
               {"spectrum", *SpectrumBitmap, fresh.spectrum, form.PaintBox3},
               {"setup", *SetupBitmap, fresh.setup, form.PaintBox2}};
  for (const auto& view : views) {
    EXPECT_EQ(view.shown.Scale(), scale) << view.name << " " << when;
    EXPECT_TRUE(SameBitmap(view.shown, view.core)) << view.name << " " << when;
    EXPECT_TRUE(PaintBoxShows(view.box, view.shown)) << view.name << " on the screen " << when;
  }
}

void PressZoomKey(QWidget* focused, Qt::Key key, Qt::KeyboardModifiers extra = {}) {
  QTest::keyClick(focused, key, Qt::ControlModifier | extra);
}

void TurnWheel(QWidget* under, int delta, Qt::KeyboardModifiers modifiers) {
  const QPointF at = QRectF(under->rect()).center();
  QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(under, &wheel);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

class ZoomedWindow : public ShownWindow {
 protected:
  void SetZoomPercent(int percent) {
    form->Zooming().SetPercent(percent);
    QCoreApplication::processEvents();
  }
};

// Three presses of the zoom-in key, each way of writing it, from 100 % give 175 %: every
// control at 1.75 times its place, the read-outs as they were, the views drawn by the core
// at 1.75; Ctrl+0 gives back exactly the pixels of 100 %.
TEST_F(ZoomedWindow, ZoomKeysStepTheWholeContentAndCtrl0RestoresTheExactPixels) {
  form->ScrollBar2->setFocus();
  QCoreApplication::processEvents();
  const QImage before = form->grab().toImage();
  const ReadOuts readOuts = ShownReadOuts(*form);
  const int labelFont = form->Label1->font().pixelSize();

  PressZoomKey(form->ScrollBar2, Qt::Key_Plus);
  PressZoomKey(form->ScrollBar2, Qt::Key_Equal);
  PressZoomKey(form->ScrollBar2, Qt::Key_Plus, Qt::KeypadModifier);
  QCoreApplication::processEvents();
  ASSERT_EQ(form->Zooming().Percent(), 175);
  EXPECT_EQ(form->Zoom(), 1.75);
  EXPECT_EQ(form->Surface()->size(), QSize(1780, 1248));
  EXPECT_EQ(form->Panel3->geometry(), QRect(448, 784, 1318, 450));
  EXPECT_EQ(form->ScrollBar2->geometry(), QRect(28, 79, 366, 21));
  EXPECT_EQ(form->Label1->font().pixelSize(), std::lround(labelFont * 1.75));
  EXPECT_EQ(ShownReadOuts(*form), readOuts);
  EXPECT_EQ(form->ScrollBar2->Position(), 3000);
  ExpectViewsDrawnAt(*form, 1.75, "at 175 %");

  // A slider's key at the zoom: the model's read-outs and the views drawn anew at 1.75.
  QTest::keyClick(form->ScrollBar2, Qt::Key_Right);
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(-50, 3001));
  ExpectViewsDrawnAt(*form, 1.75, "after a step at 175 %");
  QTest::keyClick(form->ScrollBar2, Qt::Key_Left);

  PressZoomKey(form->ScrollBar2, Qt::Key_0);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->Zoom(), 1);
  ExpectViewsDrawnAt(*form, 1, "back at 100 %");
  EXPECT_TRUE(form->grab().toImage() == before) << "the window differs from its 100 % pixels";
}

// The range ends at 50 % and 300 %; Ctrl+wheel zooms over any control, which keeps its own
// wheel for itself without Ctrl.
TEST_F(ZoomedWindow, StepsStopAtTheEndsAndCtrlWheelZoomsAnywhere) {
  for (int i = 0; i < 4; ++i) PressZoomKey(form->ScrollBar1, Qt::Key_Minus);
  EXPECT_EQ(form->Zooming().Percent(), 50);
  ExpectViewsDrawnAt(*form, 0.5, "at 50 %");
  for (int i = 0; i < 12; ++i) PressZoomKey(form->ScrollBar1, Qt::Key_Plus);
  EXPECT_EQ(form->Zooming().Percent(), 300);
  PressZoomKey(form->ScrollBar1, Qt::Key_0);

  const int zoomPosition = form->ScrollBar3->Position();
  TurnWheel(form->ScrollBar3, 120, Qt::ControlModifier);
  EXPECT_EQ(form->Zooming().Percent(), 125);
  EXPECT_EQ(form->ScrollBar3->Position(), zoomPosition);
  // A touchpad's small turns add up to a notch.
  TurnWheel(form->PaintBox1, -60, Qt::ControlModifier);
  EXPECT_EQ(form->Zooming().Percent(), 125);
  TurnWheel(form->PaintBox1, -60, Qt::ControlModifier);
  EXPECT_EQ(form->Zooming().Percent(), 100);
  TurnWheel(form->ScrollBar3, -120, Qt::NoModifier);
  EXPECT_EQ(form->Zooming().Percent(), 100);
  EXPECT_NE(form->ScrollBar3->Position(), zoomPosition);
}

// The context menu opened over a view at 100 % and at 200 %: its text, and the text of the
// picture submenus, grows with the window's, and at 100 % it keeps the system's size.
TEST_F(ZoomedWindow, ContextMenuTextGrowsWithTheZoom) {
  const auto openMenu = [this] { return OpenContextMenu(*form, *form->PaintBox3, QPoint(40, 40)); };
  const auto closeMenu = [](QMenu* menu) {
    menu->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };

  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  const QFont systemFont = QMenu().font();
  EXPECT_EQ(menu->font(), systemFont);
  const int heightAt100 = menu->sizeHint().height();
  closeMenu(menu);

  SetZoomPercent(200);
  menu = openMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QMenu*> submenus = menu->findChildren<QMenu*>();
  ASSERT_FALSE(submenus.isEmpty());  // the view's picture entries
  for (const QMenu* shown :
       QList<const QMenu*>{menu} + QList<const QMenu*>(submenus.begin(), submenus.end())) {
    EXPECT_DOUBLE_EQ(shown->font().pointSizeF(), systemFont.pointSizeF() * 2)
        << shown->title().toStdString();
  }
  EXPECT_GT(menu->sizeHint().height(), heightAt100 * 3 / 2);
  closeMenu(menu);
}

// A screen of whiteboard_screen.json and the key that leaves full screen on it.
struct FullScreenCase {
  const char* screen;
  Qt::Key leave;
};

void PrintTo(const FullScreenCase& c, std::ostream* out) {
  *out << c.screen;
}

class FullScreen : public ZoomedWindow, public ::testing::WithParamInterface<FullScreenCase> {
 protected:
  QScreen* Screen() const {
    for (QScreen* screen : QGuiApplication::screens()) {
      if (screen->name() == QLatin1String(GetParam().screen)) return screen;
    }
    return nullptr;
  }
};

// F11 on the screen fits the content to the smaller of its two ratios to the layout (the
// height on a wide screen, the width on a 4:3 projector or a portrait screen), centred on the
// window's grey with every control inside the screen; Esc or F11 again return to the zoom
// and the window size from before.
TEST_P(FullScreen, FitsTheContentCentredAndLeavesToThePreviousZoom) {
  QScreen* screen = Screen();
  ASSERT_NE(screen, nullptr) << GetParam().screen << " is not in whiteboard_screen.json";
  const QSize room = screen->geometry().size();
  form->windowHandle()->setScreen(screen);
  form->move(screen->geometry().topLeft() + QPoint(52, 40));
  SetZoomPercent(125);
  const QSize windowBefore = form->size();
  QTest::keyClick(form->ScrollBar1, Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == room; }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->isFullScreen());
  const double fit = std::min(room.width() / 1017.0, room.height() / 713.0);
  EXPECT_EQ(form->Zoom(), fit);
  const QSize content(ZoomedLength(1017, fit), ZoomedLength(713, fit));
  EXPECT_EQ(form->Surface()->size(), content);
  const QRect shown(form->Surface()->mapTo(form.get(), QPoint(0, 0)), content);
  EXPECT_TRUE(form->rect().contains(shown)) << "content cut off: " << shown.x() << ", " << shown.y()
                                            << ", " << shown.width() << " x " << shown.height();
  // Centred: the margins on either side differ by the odd pixel at most.
  EXPECT_LE(std::abs(shown.left() - (room.width() - 1 - shown.right())), 1) << shown.left();
  EXPECT_LE(std::abs(shown.top() - (room.height() - 1 - shown.bottom())), 1) << shown.top();
  ExpectViewsDrawnAt(*form, fit, "in full screen");
  // The zoom keys wait for the window outside full screen.
  PressZoomKey(form->ScrollBar1, Qt::Key_Plus);
  EXPECT_EQ(form->Zoom(), fit);

  QTest::keyClick(form->ScrollBar1, GetParam().leave);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == windowBefore; }));
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_EQ(form->Zooming().Percent(), 125);
  EXPECT_EQ(form->Zoom(), 1.25);
  EXPECT_EQ(form->Surface()->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
  ExpectViewsDrawnAt(*form, 1.25, "after full screen");
  // Outside full screen Esc is no command of the window.
  QTest::keyClick(form->ScrollBar1, Qt::Key_Escape);
  EXPECT_EQ(form->size(), windowBefore);
}

// The whiteboard's 16:9 (fit by the height) left both ways; 4:3 and 5:4 projectors and a
// portrait screen (fit by the width), 16:10 and 21:9 (by the height).
INSTANTIATE_TEST_SUITE_P(On, FullScreen,
                         ::testing::Values(FullScreenCase{"whiteboard", Qt::Key_Escape},
                                           FullScreenCase{"whiteboard", Qt::Key_F11},
                                           FullScreenCase{"projector-4-3", Qt::Key_Escape},
                                           FullScreenCase{"monitor-5-4", Qt::Key_F11},
                                           FullScreenCase{"projector-16-10", Qt::Key_Escape},
                                           FullScreenCase{"ultrawide", Qt::Key_F11},
                                           FullScreenCase{"portrait", Qt::Key_Escape}),
                         [](const ::testing::TestParamInfo<FullScreenCase>& info) {
                           std::string name =
                               std::string(info.param.screen) + "_LeftBy" +
                               (info.param.leave == Qt::Key_Escape ? "Escape" : "F11");
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The pointer, a drag, a click on the trough, a touch and the focus mark, at 100 % and at
// zooms that round: each reads or moves in layout terms.
class AtZoom : public ZoomedWindow, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ZoomedWindow::SetUp();
    // The whole content in the window at every zoom, so that the pointer reaches it all.
    form->resize(2400, 1700);
    SetZoomPercent(GetParam());
    zoom = GetParam() / 100.0;
  }
  double zoom = 1;
};

TEST_P(AtZoom, CursorReadOutTakesTheLayoutColumnUnderThePointer) {
  for (const int column : {0, 1, 137, 250, 734}) {
    // The middle of the layout column, in the box's logical pixels.
    const QPoint at(static_cast<int>(std::floor((column + 0.5) * zoom)), 60);
    QTest::mouseMove(form->PaintBox3, at);
    EXPECT_EQ(form->Edit12->Text().toStdString(),
              SpectrumCursorReadOut(column, ReadOutDecimalSeparator()))
        << "column " << column;
    QTest::mouseClick(form->PaintBox3, Qt::LeftButton, {}, at);
    EXPECT_EQ(form->Edit12->Text().toStdString(),
              SpectrumCursorReadOut(column, ReadOutDecimalSeparator()))
        << "click on column " << column;
  }
}

TEST_P(AtZoom, DraggingTheThumbFollowsThePointerToTheEndsAndTheMiddle) {
  TScrollBar* bar = form->ScrollBar3;
  const QRect groove = SliderPart(*bar, QStyle::SC_ScrollBarGroove);
  const QPoint grab = SliderPart(*bar, QStyle::SC_ScrollBarSlider).center();
  const int thumbToCentre = grab.x() - SliderPart(*bar, QStyle::SC_ScrollBarSlider).left();
  const int thumbLength = SliderPart(*bar, QStyle::SC_ScrollBarSlider).width();
  SendMouse(bar, QEvent::MouseButtonPress, grab, Qt::LeftButton);
  SendMouse(bar, QEvent::MouseMove, QPoint(groove.right() + 20, grab.y()), Qt::LeftButton);
  EXPECT_EQ(bar->Position(), bar->Max());
  // The thumb's middle over the groove's middle: the middle of the range.
  const int middle = groove.left() + (groove.width() - thumbLength) / 2 + thumbToCentre;
  SendMouse(bar, QEvent::MouseMove, QPoint(middle, grab.y()), Qt::LeftButton);
  EXPECT_NEAR(bar->Position(), (bar->Min() + bar->Max()) / 2.0, 1.0);
  SendMouse(bar, QEvent::MouseButtonRelease, QPoint(middle, grab.y()), Qt::NoButton);
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(-50, 3000));
  ExpectViewsDrawnAt(*form, zoom, "after the drag");
}

// A touch on the trough beside the thumb reaches the slider through Qt's mouse synthesis, as
// a click there does: one large step.
TEST_P(AtZoom, TouchOnTheTroughStepsTheSlider) {
  static QPointingDevice* const touchScreen = QTest::createTouchDevice();
  TScrollBar* bar = form->ScrollBar2;
  const QPoint trough = SliderPart(*bar, QStyle::SC_ScrollBarAddPage).center();
  const QPoint at = bar->mapTo(form.get(), trough);
  QTest::touchEvent(form.get(), touchScreen).press(0, at);
  QTest::touchEvent(form.get(), touchScreen).release(0, at);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->Position(), 3000 + bar->LargeChange());
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(-50, 3000 + bar->LargeChange()));
}

TEST_P(AtZoom, FocusMarkRingsTheFocusedSliderAtTheZoom) {
  form->ScrollBar2->setFocus();
  QCoreApplication::processEvents();
  const auto* mark = form->findChild<QFocusFrame*>(QStringLiteral("FocusMark"));
  ASSERT_NE(mark, nullptr);
  ASSERT_TRUE(mark->isVisible());
  const QRect bar = form->ScrollBar2->geometry();
  const QRect ring = mark->geometry();
  EXPECT_TRUE(ring.contains(bar) && ring != bar) << "the ring lies around the slider";
  const QImage shown = form->Panel4->grab(ring).toImage();
  const int width = std::max(1, static_cast<int>(std::nearbyint(2 * zoom)));
  const int middle = shown.height() / 2;
  for (int x = 0; x < width; ++x) {
    EXPECT_EQ(shown.pixelColor(x, middle), QColor(255, 255, 0)) << "column " << x;
  }
  EXPECT_NE(shown.pixelColor(width, middle), QColor(255, 255, 0)) << "the ring is too wide";
}

// The info box's picture, a stored one, fills its place at the zoom to the last pixel.
TEST_P(AtZoom, InfoPictureFillsItsPlace) {
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  ASSERT_TRUE(form->Panel5->isVisible());
  const QImage shown = form->Image4->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(ZoomedLength(768, zoom), ZoomedLength(482, zoom)));
  const TBitmap& picture = form->Image4->Picture();
  for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
    const QPoint inPicture(corner.x() * (picture.Width() - 1), corner.y() * (picture.Height() - 1));
    const QPoint onScreen(corner.x() * (shown.width() - 1), corner.y() * (shown.height() - 1));
    const QColor expected = QColor::fromRgb(picture.ScanLine(inPicture.y())[inPicture.x()]);
    const QColor got = shown.pixelColor(onScreen);
    EXPECT_LE(std::abs(got.red() - expected.red()) + std::abs(got.green() - expected.green()) +
                  std::abs(got.blue() - expected.blue()),
              24)
        << "corner " << corner.x() << ", " << corner.y();
  }
}

// At a zoom the info picture is drawn at the zoom, not enlarged: the screen shows its
// pixels 1:1. At 100 % in German it is the stored picture.
TEST_P(AtZoom, InfoPictureDrawnAtTheZoom) {
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  const QImage shown = form->Image4->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const TBitmap& picture = form->Image4->Picture();
  EXPECT_EQ(picture.Scale(), std::clamp(zoom, kMinScale, kMaxScale));
  ASSERT_EQ(shown.size(), QSize(picture.Width(), picture.Height()));
  const QImage drawn(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                     picture.Height(), picture.Width() * 4, QImage::Format_RGB32);
  EXPECT_TRUE(shown == drawn) << "the picture is shown 1:1";
  if (zoom == 1) {
    EXPECT_TRUE(drawn == QImage(InfoPicturePath).convertToFormat(QImage::Format_RGB32));
  }
}

// "Bild kopieren" of the whole window at 2x: the window as the screen shows it at the zoom,
// twice as large, with the views drawn by the core at twice the zoom (up to the core's
// largest scale), and the screen's own bitmaps as they were.
TEST_P(AtZoom, WindowPictureDrawsTheViewsAtTheScaleTimesTheZoom) {
  const QImage picture =
      RenderPicture(*form, PictureSubject::Window, 2).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), form->size() * 2);
  EXPECT_EQ(DiagramBitmap->Scale(), zoom);
  const double scale = 2 * zoom;
  if (scale > kMaxScale) return;
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(form->ScrollBar1->Position(), form->ScrollBar2->Position(), ".", state, values,
                    texts);
  const PackedPicture background(LoadPictureAt(PictureId::Diagram, scale));
  TBitmap diagram = ViewBitmapOver(480, 340, background);
  const PackedPicture spectrumBackground(LoadPictureAt(PictureId::Spectrum, scale));
  TBitmap spectrum = ViewBitmapOver(735, 241, spectrumBackground);
  DrawRecalculatedViews(state, values, form->ScrollBar3->Position(), diagram, background, spectrum,
                        spectrumBackground);
  const QPoint at = form->PaintBox1->mapTo(form.get(), QPoint(0, 0)) * 2;
  for (int y = 0; y < diagram.Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(at.y() + y));
    ASSERT_TRUE(
        std::equal(diagram.ScanLine(y), diagram.ScanLine(y) + diagram.Width(), row + at.x()))
        << "the diagram differs in row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Percent, AtZoom, ::testing::Values(100, 150, 225));

// --vergroesserung and --vollbild reach the window as main gives them to it.
TEST(WhiteboardStart, CommandLineZoomAndFullScreen) {
  const CommandLineDecision decision =
      ReadCommandLine({QStringLiteral("gammastreu"), QStringLiteral("--vergroesserung"),
                       QStringLiteral("150"), QStringLiteral("--vollbild")});
  ASSERT_TRUE(decision.StartWindow);
  EXPECT_EQ(decision.ZoomPercent, 150);
  EXPECT_TRUE(decision.FullScreen);

  ClassroomWindow form;
  form.Zooming().SetPercent(decision.ZoomPercent);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(form.Zoom(), 1.5);
  ExpectViewsDrawnAt(form, 1.5, "started at 150 %");
  form.Zooming().ShowFullScreen(Qt::WindowMaximized);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isFullScreen() && form.Zoom() == FullScreenFit; }));
  form.Zooming().LeaveFullScreen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }));
  EXPECT_EQ(form.Zoom(), 1.5);
}

}  // namespace
