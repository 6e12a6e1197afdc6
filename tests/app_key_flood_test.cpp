// Key floods held before Qt handles them (app/input_timing/key_flood.h): the window-system events
// are fed to the filter as the X server writes them, to the real window on the offscreen platform.
#include <QCoreApplication>
#include <array>
#include <cstring>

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
  // A burst: press and release of one key, every press a millisecond after the last. The
  // first goes Qt's way; the event loop runs once, as it does when Qt delivers it.
  int FeedBurst(quint8 code, int presses, quint32& time) {
    int held = 0;
    for (int i = 0; i < presses; ++i, ++time) {
      held += Feed(Press(code, time)) ? 1 : 0;
      Feed(Release(code, time));
      if (i == 0) QCoreApplication::processEvents();
    }
    return held;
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
  EXPECT_EQ(form->ScrollBar2->Position(), 1000);

  EXPECT_FALSE(Feed(ButtonPress(time)));
  EXPECT_EQ(KeyFlood::Held(), 0);
  EXPECT_EQ(form->ScrollBar2->Position(), 1299);
  EXPECT_EQ(RecalculateRunCount() - recalculations, 299u);
  QCoreApplication::processEvents();
  ExpectWindowFollowsItsSliders(*form);
}

// Held steps left alone are applied by the window's event loop, in slices.
TEST_F(HeldFlood, HeldStepsAreTakenByTheEventLoop) {
  quint32 time = 9000;
  FeedBurst(RightCode, 2001, time);
  FeedBurst(LeftCode, 501, time);  // the first Left goes after the held Rights
  for (int i = 0; i < 1000 && KeyFlood::Held() > 0; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(KeyFlood::Held(), 0);
  EXPECT_EQ(form->ScrollBar2->Position(), 1000 + 2000 - 500);
  QCoreApplication::processEvents();
  ExpectWindowFollowsItsSliders(*form);
}

// What is not a flood goes Qt's way: presses a frame apart, keys no slider answered,
// presses while the focus is elsewhere, and presses right after input Qt has not delivered.
TEST_F(HeldFlood, OnlyAFloodOfASliderKeyIsHeld) {
  quint32 time = 20000;
  for (int i = 0; i < 5; ++i, time += 16) EXPECT_FALSE(Feed(Press(RightCode, time)));
  time += 100;
  FeedBurst(TabCode, 5, time);
  EXPECT_EQ(KeyFlood::Held(), 0);

  QCoreApplication::processEvents();
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(ButtonPress(++time)));
  // The click may move the focus: until it is delivered, nothing is held.
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Feed(Press(RightCode, ++time)));

  form->Edit8->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(Press(RightCode, ++time)));

  // A slow press of the held key goes Qt's way and holding goes on; another key, once
  // handed to Qt, stops it until delivered, or its held kind would overtake it.
  form->ScrollBar2->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Feed(Press(RightCode, time += 100)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(Press(RightCode, time += 20)));
  EXPECT_TRUE(Feed(Press(RightCode, ++time)));
  EXPECT_FALSE(Feed(Press(LeftCode, ++time)));
  EXPECT_EQ(KeyFlood::Held(), 0);
  EXPECT_FALSE(Feed(Press(LeftCode, ++time)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Feed(Press(LeftCode, ++time)));
}

}  // namespace
