// The window redraws only what changed: the screen (the window's backing store, read back
// through the platform's screen grab) equals the views drawn from scratch after every step,
// each paint box repaints only part of itself, and a read-out whose text stays the same is
// not set again.
#include <QKeyEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <chrono>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "tests/app_window_fixture.h"

namespace {

// What the screen shows at the paint box's place.
QImage ScreenUnder(const TForm1& form, const QWidget* paintBox) {
  const QPoint at = paintBox->mapTo(&form, QPoint(0, 0));
  return form.windowHandle()
      ->screen()
      ->grabWindow(form.winId(), at.x(), at.y(), paintBox->width(), paintBox->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the screen differs from the bitmap, or "" when it shows it exactly;
// pixels under `covered` (a control lying over the view) are not compared.
std::string ScreenDifference(const QImage& shown, const TBitmap& bitmap,
                             const QRect& covered = {}) {
  if (shown.width() != bitmap.Width() || shown.height() != bitmap.Height()) return "size";
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (row[x] != bitmap.ScanLine(y)[x] && !covered.contains(x, y)) {
        std::ostringstream where;
        where << "(" << x << ", " << y << ")";
        return where.str();
      }
    }
  }
  return "";
}

// What the screen shows at a control's place, against the control painted afresh whole.
std::string ControlDifference(const TForm1& form, QWidget* control) {
  const QPoint at = control->mapTo(&form, QPoint(0, 0));
  const QImage shown =
      form.windowHandle()
          ->screen()
          ->grabWindow(form.winId(), at.x(), at.y(), control->width(), control->height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
  const QImage fresh = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != fresh.size()) return "size";
  QRect differing;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != fresh.pixel(x, y)) differing |= QRect(x, y, 1, 1);
    }
  }
  if (differing.isEmpty()) return "";
  std::ostringstream where;
  where << "pixels in (" << differing.left() << ", " << differing.top() << ") to ("
        << differing.right() << ", " << differing.bottom() << ")";
  return where.str();
}

struct KeyStep {
  TScrollBar* TForm1::*slider;
  Qt::Key key;
};

TEST_F(ShownWindow, ScreenEqualsAFullRedrawAfterEveryStepOfEverySlider) {
  std::vector<KeyStep> steps;
  for (TScrollBar* TForm1::*slider :
       {&TForm1::ScrollBar1, &TForm1::ScrollBar2, &TForm1::ScrollBar3}) {
    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_PageDown,
          Qt::Key_PageDown, Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right,
          Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}) {
      steps.push_back({slider, key});
    }
  }
  // The cursor read-out lies over the spectrum.
  const QRect cursorField(form->Edit12->mapTo(form.get(), QPoint(0, 0)) -
                              form->PaintBox3->mapTo(form.get(), QPoint(0, 0)),
                          form->Edit12->size());
  for (const KeyStep& step : steps) {
    TScrollBar* bar = (*form).*step.slider;
    bar->setFocus();
    QTest::keyClick(bar, step.key);
    const int angle = form->ScrollBar1->Position();
    const int energy = form->ScrollBar2->Position();
    const int zoom = form->ScrollBar3->Position();
    std::ostringstream where;
    where << bar->objectName().toStdString() << " key " << step.key << " to angle " << angle
          << ", energy " << energy << ", zoom " << zoom;
    const ReferenceViews expected = DrawReferenceViews(*form, angle, energy, zoom);
    ASSERT_EQ(ScreenDifference(ScreenUnder(*form, form->PaintBox1), expected.diagram), "")
        << "diagram after " << where.str();
    ASSERT_EQ(ScreenDifference(ScreenUnder(*form, form->PaintBox3), expected.spectrum, cursorField),
              "")
        << "spectrum after " << where.str();
    ASSERT_EQ(ScreenDifference(ScreenUnder(*form, form->PaintBox2), expected.setup), "")
        << "setup after " << where.str();
    for (TEdit* readOut : {form->Edit1, form->Edit7, form->Edit8, form->Edit11, form->Edit3,
                           form->Edit4, form->Edit2}) {
      ASSERT_EQ(ControlDifference(*form, readOut), "")
          << readOut->objectName().toStdString() << " after " << where.str();
    }
  }
}

// A step repaints only the thumb's old and new place; at the ends the arrows change too.
// Steps into and out of both ends, jumps, and a drag with the thumb held down.
TEST_F(ShownWindow, SlidersOnScreenEqualAFreshPaintAfterEveryStep) {
  for (TScrollBar* bar : {form->ScrollBar1, form->ScrollBar2, form->ScrollBar3}) {
    const std::string name = bar->objectName().toStdString();
    bar->setFocus();
    bar->setValue(bar->Min() + 1);
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_End,
          Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Right}) {
      QTest::keyClick(bar, key);
      ASSERT_EQ(ControlDifference(*form, bar), "")
          << name << " after key " << key << " at " << bar->Position();
    }

    // Grab the thumb's middle and pull it along the bar a few pixels at a time.
    const QPoint thumb = SliderPart(*bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint along = bar->orientation() == Qt::Vertical ? QPoint(0, 3) : QPoint(3, 0);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
    for (int i = 1; i <= 6; ++i) {
      QTest::mouseMove(bar, thumb + i * along);
      ASSERT_EQ(ControlDifference(*form, bar), "")
          << name << " while dragged to " << bar->Position();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, thumb + 6 * along);
    // Letting go repaints the thumb raised again, in the window's next paint.
    QCoreApplication::processEvents();
    ASSERT_EQ(ControlDifference(*form, bar), "") << name << " after the drag";
  }
}

// Records the area of every paint event of the watched widgets.
class PaintAreas : public QObject {
 public:
  explicit PaintAreas(std::initializer_list<QWidget*> watched) {
    for (QWidget* widget : watched) widget->installEventFilter(this);
  }
  std::vector<std::pair<QString, QRegion>> painted;

  QRegion Of(const QString& name) const {
    QRegion all;
    for (const auto& [widget, region] : painted) {
      if (widget == name) all += region;
    }
    return all;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted.emplace_back(watched->objectName(), static_cast<QPaintEvent*>(event)->region());
    }
    return false;
  }
};

long long PixelsIn(const QRegion& region) {
  long long count = 0;
  for (const QRect& rect : region) count += static_cast<long long>(rect.width()) * rect.height();
  return count;
}

TEST_F(ShownWindow, AStepRepaintsOnlyThePartOfEachViewThatChanged) {
  PaintAreas areas{form->PaintBox1, form->PaintBox2, form->PaintBox3};
  form->ScrollBar1->setValue(-49);
  for (TPaintBox* box : {form->PaintBox1, form->PaintBox2, form->PaintBox3}) {
    const long long painted = PixelsIn(areas.Of(box->objectName()));
    const long long whole = static_cast<long long>(box->width()) * box->height();
    EXPECT_GT(painted, 0) << box->objectName().toStdString();
    EXPECT_LT(painted, whole / 2) << box->objectName().toStdString();
  }
}

// Counts the paint events of the read-outs after the window has handled its updates.
std::map<QString, int> ReadOutPaintsAfter(TForm1& form, const std::function<void()>& action) {
  QCoreApplication::processEvents();
  PaintAreas areas{form.Edit1, form.Edit7, form.Edit8, form.Edit11,
                   form.Edit3, form.Edit4, form.Edit2};
  action();
  QCoreApplication::processEvents();
  std::map<QString, int> paints;
  for (const auto& [widget, region] : areas.painted) ++paints[widget];
  return paints;
}

TEST_F(ShownWindow, OnlyTheReadOutsWhoseTextChangedAreSetAgain) {
  // An energy step changes the energy, the momenta and the electron angle, not the angle.
  std::map<QString, int> paints =
      ReadOutPaintsAfter(*form, [&] { form->ScrollBar2->setValue(3001); });
  EXPECT_EQ(paints.count("Edit1"), 0u);
  EXPECT_EQ(paints.count("Edit7"), 0u);
  EXPECT_GT(paints["Edit8"], 0);
  EXPECT_GT(paints["Edit11"], 0);
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(-50, 3001));

  // A zoom step changes no read-out at all.
  paints = ReadOutPaintsAfter(*form, [&] { form->ScrollBar3->setValue(21); });
  EXPECT_TRUE(paints.empty());
  EXPECT_EQ(ShownReadOuts(*form), ModelReadOuts(-50, 3001));
}

// Text typed into the energy field stays only until the next recalculation, also when the
// energy read-out itself does not change.
TEST_F(ShownWindow, TypedEnergyTextIsReplacedByTheNextRecalculation) {
  form->Edit8->setFocus();
  QTest::keyClicks(form->Edit8, "12");
  ASSERT_NE(form->Edit8->Text(), QStringLiteral("300"));
  form->ScrollBar3->setValue(21);
  EXPECT_EQ(form->Edit8->Text(), QStringLiteral("300"));
}

// Key presses that waited in the queue (a held key or a flood under a slow display) still
// each compute and draw their step, but leave the screen copy to the window's next paint,
// after the waiting input; presses handled on time copy at once.
TEST_F(ShownWindow, LateKeyPressesLeaveTheScreenCopyToTheNextPaint) {
  TScrollBar* bar = form->ScrollBar2;
  bar->setFocus();
  PressAgedKey(bar, Qt::Key_Right, 0);  // on time: learns the window system's clock
  PaintRecorder recorder{form->PaintBox1, form->PaintBox3};
  const std::uint64_t recalculations = RecalculateRunCount();
  PressAgedKey(bar, Qt::Key_Right, 500);
  PressAgedKey(bar, Qt::Key_Right, 499);
  EXPECT_EQ(RecalculateRunCount() - recalculations, 2u);
  EXPECT_TRUE(recorder.painted.isEmpty());

  QCoreApplication::processEvents();
  const ReferenceViews expected = DrawReferenceViews(*form, -50, 3003, 20);
  EXPECT_EQ(ScreenDifference(ScreenUnder(*form, form->PaintBox1), expected.diagram), "");
  EXPECT_EQ(ScreenDifference(ScreenUnder(*form, form->PaintBox3), expected.spectrum,
                             QRect(form->Edit12->mapTo(form.get(), QPoint(0, 0)) -
                                       form->PaintBox3->mapTo(form.get(), QPoint(0, 0)),
                                   form->Edit12->size())),
            "");

  recorder.painted.clear();
  PressAgedKey(bar, Qt::Key_Left, 0);
  EXPECT_EQ(recorder.painted, (QStringList{"PaintBox1", "PaintBox3"}));
}

}  // namespace
