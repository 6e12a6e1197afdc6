// What the window tests share: a shown and activated window, the read-outs the model
// expects, and the views as their drawing routines would make them from scratch.
#pragma once

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QObject>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/classroom/classroom_window.h"
#include "app/controls/scroll_bar.h"
#include "app/unit1.h"
#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/spectrum_view.h"
#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"
#include "platform/canvas.h"

// The seven read-outs in a fixed order: Edit1, Edit7, Edit8, Edit11, Edit3, Edit4, Edit2.
using ReadOuts = std::array<std::string, 7>;

inline ReadOuts ShownReadOuts(const TForm1& form) {
  return {form.Edit1->Text().toStdString(), form.Edit7->Text().toStdString(),
          form.Edit8->Text().toStdString(), form.Edit11->Text().toStdString(),
          form.Edit3->Text().toStdString(), form.Edit4->Text().toStdString(),
          form.Edit2->Text().toStdString()};
}

inline ReadOuts ModelReadOuts(int anglePosition, int energyPosition,
                              const std::string& separator = ReadOutDecimalSeparator()) {
  const ReadOutTexts texts = KinematicsAt(anglePosition, energyPosition, separator).Texts;
  return {std::string(texts.Edit1.View()), std::string(texts.Edit7.View()),
          std::string(texts.Edit8.View()), std::string(texts.Edit11.View()),
          std::string(texts.Edit3.View()), std::string(texts.Edit4.View()),
          std::string(texts.Edit2.View())};
}

// A part of a slider (its thumb, groove, arrows or the trough beside the thumb), in the
// slider's own coordinates, as its style lays it out.
inline QRect SliderPart(const TScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// Asks for the window's context menu over a control, as a right click (or the menu key,
// with `reason` Keyboard) at `at` in the control's coordinates would, and waits until the
// menu shows. Null if it never does.
inline QMenu* OpenContextMenu(QWidget& window, QWidget& control, QPoint at,
                              QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
  QContextMenuEvent request(reason, at, control.mapToGlobal(at));
  QCoreApplication::sendEvent(&control, &request);
  QMenu* menu = nullptr;
  const bool shown = QTest::qWaitFor([&] {
    menu = window.findChild<QMenu*>(QStringLiteral("ContextMenu"));
    return menu != nullptr && menu->isVisible();
  });
  return shown ? menu : nullptr;
}

// A key press as the window system delivers it, stamped `age` milliseconds ago on a clock
// that runs with the steady clock.
inline void PressAgedKey(QWidget* target, Qt::Key key, std::uint64_t age) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  press.setTimestamp(static_cast<std::uint64_t>(now.count()) - age);
  QCoreApplication::sendEvent(target, &press);
}

inline TBitmap FreshBitmap(int width, int height) {
  TBitmap bitmap;
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  return bitmap;
}

inline bool SameBitmap(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  return std::equal(a.Bits(), a.Bits() + static_cast<std::size_t>(a.Width()) * a.Height(),
                    b.Bits());
}

// The views drawn once, on fresh bitmaps, for the given slider positions.
struct ReferenceViews {
  TBitmap diagram;
  TBitmap spectrum;
  TBitmap setup;
};

inline ReferenceViews DrawReferenceViews(const TForm1& form, int angle, int energy, int zoom) {
  Kinematics at = KinematicsAt(angle, energy, ".");
  ReferenceViews views{FreshBitmap(480, 340), FreshBitmap(735, 241), FreshBitmap(420, 419)};
  DrawMomentumDiagram(views.diagram, form.Image3->Background(), at.State, zoom);
  views.spectrum.RestoreBackground(form.Image2->Background());
  const double peak = SampleSpectrum(at.Values.PrimaryWavelength, at.Values.ScatteredWavelength,
                                     at.Values.PhotonEnergy, at.State.SpectrumSamples);
  DrawSpectrumCurve(views.spectrum.Canvas(), at.State.SpectrumSamples, peak);
  DrawSetupView(views.setup, form.Image1->Background(), angle);
  return views;
}

// What a paint box puts on the screen, rendered through its own paint handler.
inline bool PaintBoxShows(QWidget* paintBox, const TBitmap& bitmap) {
  const QImage shown = paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.width() != bitmap.Width() || shown.height() != bitmap.Height()) return false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
    if (!std::equal(row, row + bitmap.Width(), bitmap.ScanLine(y))) return false;
  }
  return true;
}

// The window shows what its sliders say: the read-outs the model gives for their positions,
// the three views as drawn from scratch for them, and each paint box showing its view.
inline void ExpectWindowFollowsItsSliders(const TForm1& form) {
  const int angle = form.ScrollBar1->Position();
  const int energy = form.ScrollBar2->Position();
  EXPECT_EQ(ShownReadOuts(form), ModelReadOuts(angle, energy));
  const ReferenceViews expected =
      DrawReferenceViews(form, angle, energy, form.ScrollBar3->Position());
  EXPECT_TRUE(SameBitmap(*DiagramBitmap, expected.diagram));
  EXPECT_TRUE(SameBitmap(*SpectrumBitmap, expected.spectrum));
  EXPECT_TRUE(SameBitmap(*SetupBitmap, expected.setup));
  EXPECT_TRUE(PaintBoxShows(form.PaintBox1, *DiagramBitmap));
  EXPECT_TRUE(PaintBoxShows(form.PaintBox3, *SpectrumBitmap));
  EXPECT_TRUE(PaintBoxShows(form.PaintBox2, *SetupBitmap));
}

// Names the widgets that paint, in the order they paint.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(std::initializer_list<QWidget*> watched) {
    for (QWidget* widget : watched) widget->installEventFilter(this);
  }
  QStringList painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted << watched->objectName();
    return false;
  }
};

// A window shown and activated, so that its start-up drawing has run.
class ShownWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<ClassroomWindow>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Puts the slider at the position and gives it the keyboard focus, with the event loop
  // run once so that the focus has arrived.
  TScrollBar* FocusSlider(TScrollBar* bar, int position) {
    bar->setValue(position);
    bar->setFocus();
    QCoreApplication::processEvents();
    return bar;
  }

  std::unique_ptr<ClassroomWindow> form;
};

// A shown window for tests that change a remembered choice (the language, predict first):
// the choices go to a test folder, not the user's configuration.
class ShownWindowWithTestSettings : public ShownWindow {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ShownWindow::SetUp();
  }
};
