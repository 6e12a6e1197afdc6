// Key floods held before Qt handles them (app/input_timing/key_flood.h): the window-system events
// are fed to the filter as the X server writes them, to the real window on the offscreen platform,
// and the presses it lets through are passed on to the focused slider as Qt passes them.
#include <QApplication>
#include <QCoreApplication>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/input_timing/key_flood.h"
#include "app_window_fixture.h"

namespace {

constexpr quint8 RightCode = 114;
constexpr quint8 LeftCode = 113;
constexpr quint8 TabCode = 23;

using XEvent = std::array<char, 32>;

XEvent Key(quint8 type, quint8 code, quint32 time) {
  XEvent event{};
  event[0] = static_cast<char>(type);
  event[1] = static_cast<char>(code);
  std::memcpy(event.data() + 4, &time, sizeof time);
  return event;
}
XEvent Press(quint8 code, quint32 time) {
  return Key(2, code, time);
}
XEvent Release(quint8 code, quint32 time) {
  return Key(3, code, time);
}
XEvent ButtonPress(quint32 time) {
  return Key(4, 1, time);
}

class HeldFlood : public ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    KeyFlood::Learn(RightCode, 0, Qt::Key_Right);
    KeyFlood::Learn(LeftCode, 0, Qt::Key_Left);
    FocusSlider(form->ScrollBar2, 1000);
  }
  // True when the filter keeps the event from Qt.
  bool Feed(XEvent event) {
    qintptr result = 0;
    return flood.nativeEventFilter("xcb_generic_event_t", event.data(), &result);
  }
  // What Qt does with a press of an arrow that the filter let through: the event loop runs,
  // the focused slider takes the step and, as for every press from the window system, tells
  // the filter once it has taken it.
  static void PassOn(quint8 code) {
    QCoreApplication::processEvents();
    const Qt::Key key = code == RightCode ? Qt::Key_Right : Qt::Key_Left;
    QTest::keyClick(QApplication::focusWidget(), key);
    KeyFlood::Learn(code, 0, key);
  }
  // A burst: press and release of one key, every press a millisecond after the last. The
  // first goes Qt's way and, if it is an arrow, is passed on to the slider.
  int FeedBurst(quint8 code, int presses, quint32& time) {
    int held = 0;
    for (int i = 0; i < presses; ++i, ++time) {
      const bool kept = Feed(Press(code, time));
      held += kept ? 1 : 0;
      Feed(Release(code, time));
      if (i > 0) continue;
      if (!kept && code != TabCode) {
        PassOn(code);
      } else {
        QCoreApplication::processEvents();
      }
    }
    return held;
  }
  // Long enough after the last step that the program is idle.
  static void WaitPastAFrame() { std::this_thread::sleep_for(std::chrono::milliseconds(25)); }
  void ExpectWindowShowsItsPosition() {
    QCoreApplication::processEvents();
    ExpectWindowFollowsItsSliders(*form);
  }

  KeyFlood flood;
};

// A burst faster than the window handles it, then a click: the first press goes Qt's way,
// every later one is held, and the click first applies every held step, one by one.
TEST_F(HeldFlood, AClickAfterABurstFollowsEveryHeldStep) {
  quint32 time = 5000;
  const std::uint64_t recalculations = RecalculateRunCount();
  EXPECT_EQ(FeedBurst(RightCode, 300, time), 299);
  EXPECT_EQ(KeyFlood::Held(), 299);
  EXPECT_EQ(form->ScrollBar2->Position(), 1001);

  EXPECT_FALSE(Feed(ButtonPress(time)));
  EXPECT_EQ(KeyFlood::Held(), 0);
  EXPECT_EQ(form->ScrollBar2->Position(), 1300);
  EXPECT_EQ(RecalculateRunCount() - recalculations, 300u);
  ExpectWindowShowsItsPosition();
}

// A slow program spreads the window system's stamps: presses stamped 40 ms apart, each read
// right after the step before it was taken, waited in the queue and are held all the same;
// once the program has been idle for a frame, the next goes Qt's way.
TEST_F(HeldFlood, PressesThatWaitedForASlowProgramAreHeld) {
  quint32 time = 30000;
  EXPECT_FALSE(Feed(Press(RightCode, time)));
  PassOn(RightCode);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(Feed(Press(RightCode, time += 40))) << "press " << i;
  for (int i = 0; i < 1000 && KeyFlood::Held() > 0; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(form->ScrollBar2->Position(), 1051);
  WaitPastAFrame();
  EXPECT_FALSE(Feed(Press(RightCode, time += 40)));
  ExpectWindowShowsItsPosition();
}

// Held steps left alone are applied by the window's event loop, in slices.
TEST_F(HeldFlood, HeldStepsAreTakenByTheEventLoop) {
  quint32 time = 9000;
  FeedBurst(RightCode, 2001, time);
  FeedBurst(LeftCode, 501, time);  // the first Left goes after the held Rights
  for (int i = 0; i < 1000 && KeyFlood::Held() > 0; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(KeyFlood::Held(), 0);
  EXPECT_EQ(form->ScrollBar2->Position(), 1000 + 2001 - 501);
  ExpectWindowShowsItsPosition();
}

// What is not a flood goes Qt's way: presses that find the program idle (though stamped a
// millisecond apart), keys no slider answered, presses while the focus is elsewhere, and
// presses right after input Qt has not delivered.
TEST_F(HeldFlood, OnlyAFloodOfASliderKeyIsHeld) {
  quint32 time = 20000;
  for (int i = 0; i < 5; ++i) {
    WaitPastAFrame();
    EXPECT_FALSE(Feed(Press(RightCode, ++time))) << "press " << i;
    PassOn(RightCode);
  }
  FeedBurst(TabCode, 5, time);
  EXPECT_EQ(KeyFlood::Held(), 0);

  QCoreApplication::processEvents();
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  PassOn(RightCode);
  EXPECT_FALSE(Feed(ButtonPress(++time)));
  // The click may move the focus: until it is delivered, nothing is held.
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  PassOn(RightCode);
  PassOn(RightCode);
  EXPECT_TRUE(Feed(Press(RightCode, ++time)));

  form->Edit8->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));

  // A press of the held key that finds the program idle goes Qt's way and holding goes on;
  // another key, once handed to Qt, stops it until delivered, or its held kind would
  // overtake it.
  form->ScrollBar2->setFocus();
  QCoreApplication::processEvents();
  WaitPastAFrame();
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  PassOn(RightCode);
  EXPECT_TRUE(Feed(Press(RightCode, ++time)));
  for (int i = 0; i < 1000 && KeyFlood::Held() > 0; ++i) QCoreApplication::processEvents();
  WaitPastAFrame();
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  PassOn(RightCode);
  EXPECT_TRUE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(Press(LeftCode, ++time)));
  EXPECT_EQ(KeyFlood::Held(), 0);
  EXPECT_FALSE(Feed(Press(LeftCode, ++time)));
  PassOn(LeftCode);
  PassOn(LeftCode);
  EXPECT_TRUE(Feed(Press(LeftCode, ++time)));
}

}  // namespace
