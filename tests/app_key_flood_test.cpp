// Key floods held before Qt handles them (app/input_timing/key_flood.h): the window-system events
// are fed to the filter as the X server writes them, to the real window on the offscreen platform,
// and the presses it lets through are passed on to the focused slider as Qt passes them.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "app/input_timing/key_flood.h"
#include "app_window_fixture.h"

namespace {

constexpr quint8 RightCode = 114;
constexpr quint8 LeftCode = 113;
constexpr quint8 TabCode = 23;
constexpr quint8 UpCode = 111;
constexpr quint8 ACode = 38;
constexpr quint16 ShiftState = 1;
constexpr quint8 MappingNotify = 34;

using XEvent = KeyFlood::WindowEvent;

XEvent Key(quint8 type, quint8 code, quint32 time, quint16 modifiers = 0) {
  XEvent event{};
  event[0] = static_cast<char>(type);
  event[1] = static_cast<char>(code);
  std::memcpy(event.data() + 4, &time, sizeof time);
  std::memcpy(event.data() + 28, &modifiers, sizeof modifiers);
  return event;
}
XEvent Press(quint8 code, quint32 time, quint16 modifiers = 0) {
  return Key(2, code, time, modifiers);
}
XEvent Release(quint8 code, quint32 time, quint16 modifiers = 0) {
  return Key(3, code, time, modifiers);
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

  // Events the filter handed back to Qt, in order.
  std::vector<XEvent> givenBack;
  KeyFlood flood{[this](const XEvent& event) { givenBack.push_back(event); }};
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

// A slow drawing after the last step lets a repeat go Qt's way; the repeats the reader finds
// behind it before its step is taken waited in the queue and are held, however long the
// program took; they follow its step.
TEST_F(HeldFlood, RepeatsBehindAPressOnItsWayAreHeld) {
  quint32 time = 60000;
  FeedBurst(RightCode, 10, time);
  for (int i = 0; i < 1000 && KeyFlood::Held() > 0; ++i) QCoreApplication::processEvents();
  WaitPastAFrame();
  EXPECT_FALSE(Feed(Press(RightCode, time++)));
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Feed(Press(RightCode, time++))) << "press " << i;
  PassOn(RightCode);
  for (int i = 0; i < 1000 && KeyFlood::Held() > 0; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(form->ScrollBar2->Position(), 1000 + 10 + 1 + 20);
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

// Keys no slider has answered yet (the fixture's sliders know the plain arrows only): the
// first press goes to Qt, and its repeats that the reader finds behind it before Qt has
// handed it to a control wait for that control's answer.
class FirstPressOfAKey : public HeldFlood {
 protected:
  void SetUp() override {
    HeldFlood::SetUp();
    ForgetKeys();
  }
  // A new keyboard map: the filter forgets the keys the sliders answered, and learns the
  // plain arrows again.
  void ForgetKeys() {
    Feed(Key(MappingNotify, 0, 0));
    KeyFlood::Learn(RightCode, 0, Qt::Key_Right);
    KeyFlood::Learn(LeftCode, 0, Qt::Key_Left);
  }
  // Qt hands a press from the window system to the focused control, with its native key
  // code and modifiers; a slider that answers it takes its step and tells the filter.
  void Deliver(quint8 code, quint16 modifiers, Qt::Key key) {
    const int before = form->ScrollBar2->Position();
    QKeyEvent press(QEvent::KeyPress, key,
                    (modifiers & ShiftState) != 0 ? Qt::ShiftModifier : Qt::NoModifier, code, 0,
                    modifiers);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    if (form->ScrollBar2->Position() != before) KeyFlood::Learn(code, modifiers, key);
  }
  // Repeats with their releases, a millisecond apart; true when every one was kept from Qt.
  bool FeedRepeats(quint8 code, quint16 modifiers, int presses, quint32& time) {
    bool kept = true;
    for (int i = 0; i < presses; ++i, ++time) {
      kept = Feed(Press(code, time, modifiers)) && kept;
      kept = Feed(Release(code, time, modifiers)) && kept;
    }
    return kept;
  }
  void DrainHeld() {
    for (int i = 0; i < 1000 && KeyFlood::Held() > 0; ++i) QCoreApplication::processEvents();
  }
};

struct NewKey {
  const char* name;
  quint8 code;
  quint16 modifiers;
  Qt::Key key;
  int step;  // on the horizontal energy slider
};
constexpr std::array<NewKey, 2> NewKeys{{
    {"Up", UpCode, 0, Qt::Key_Up, -1},
    {"Shift+Right", RightCode, ShiftState, Qt::Key_Right, 1},
}};

// A flood of a new key, read in one go before Qt delivered its first press: the repeats
// wait, become the slider's steps once it answers the first, and the flood goes on held.
TEST_F(FirstPressOfAKey, RepeatsWaitForTheSlidersAnswer) {
  for (const NewKey& c : NewKeys) {
    SCOPED_TRACE(c.name);
    FocusSlider(form->ScrollBar2, 1000);
    quint32 time = 40000;
    EXPECT_FALSE(Feed(Press(c.code, time, c.modifiers)));
    EXPECT_FALSE(Feed(Release(c.code, time++, c.modifiers)));
    EXPECT_TRUE(FeedRepeats(c.code, c.modifiers, 200, time));
    EXPECT_EQ(form->ScrollBar2->Position(), 1000);

    Deliver(c.code, c.modifiers, c.key);
    EXPECT_TRUE(Feed(Press(c.code, time++, c.modifiers))) << "the flood after the answer";
    DrainHeld();
    EXPECT_EQ(form->ScrollBar2->Position(), 1000 + 202 * c.step);
    EXPECT_TRUE(givenBack.empty());
    ExpectWindowShowsItsPosition();
  }
}

// Input that goes to Qt behind the waiting presses: the presses after it do not join them,
// and the slider takes the waiting steps at once when it answers the first, before that
// input is delivered.
TEST_F(FirstPressOfAKey, InputBehindTheWaitingPressesComesAfterThem) {
  struct Behind {
    const char* name;
    XEvent event;
  };
  const std::array<Behind, 3> cases{{
      {"click", ButtonPress(41000)},
      {"another key", Press(LeftCode, 41000)},
      {"focus change", Key(10, 0, 0)},
  }};
  for (const Behind& c : cases) {
    SCOPED_TRACE(c.name);
    FocusSlider(form->ScrollBar2, 1000);
    quint32 time = 40000;
    EXPECT_FALSE(Feed(Press(RightCode, time++, ShiftState)));
    EXPECT_TRUE(FeedRepeats(RightCode, ShiftState, 50, time));
    EXPECT_FALSE(Feed(c.event));
    EXPECT_FALSE(Feed(Press(RightCode, time++, ShiftState)));

    Deliver(RightCode, ShiftState, Qt::Key_Right);
    EXPECT_EQ(KeyFlood::Held(), 0);
    EXPECT_EQ(form->ScrollBar2->Position(), 1051);
    QCoreApplication::processEvents();
    ForgetKeys();
  }
}

// Presses of a key nobody answers: those that waited go back to Qt, with their releases and
// in their order, once the first press has been handled elsewhere, or once the event loop
// has come round a few times without it reaching a handler (an input method took it); given
// back, they come again marked as sent, and go Qt's way.
TEST_F(FirstPressOfAKey, PressesNobodyAnswersGoBackToQt) {
  for (const bool handled : {true, false}) {
    SCOPED_TRACE(handled ? "handled by another control" : "taken before any handler");
    givenBack.clear();
    FocusSlider(form->ScrollBar2, 1000);
    quint32 time = 50000;
    EXPECT_FALSE(Feed(Press(ACode, time)));
    EXPECT_FALSE(Feed(Release(ACode, time++)));
    EXPECT_TRUE(FeedRepeats(ACode, 0, 20, time));
    EXPECT_TRUE(Feed(Press(ACode, time)));  // its release comes after they went back
    // The event loop coming round before Qt delivers the first press changes nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(givenBack.empty());
    if (handled) Deliver(ACode, 0, Qt::Key_A);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(Feed(Release(ACode, time)));

    ASSERT_EQ(givenBack.size(), 41u);
    for (std::size_t i = 0; i < givenBack.size(); ++i) {
      XEvent expected = (i % 2 == 0 ? Press : Release)(ACode, 50001 + i / 2, 0);
      EXPECT_EQ(givenBack[i], expected) << "event " << i;
    }
    EXPECT_EQ(form->ScrollBar2->Position(), 1000);
    for (XEvent event : givenBack) {
      event[0] = static_cast<char>(event[0] | 0x80);
      EXPECT_FALSE(Feed(event));
    }
  }
}

}  // namespace
