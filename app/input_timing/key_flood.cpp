#include "app/input_timing/key_flood.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <cstring>
#include <utility>

#include "app/input_timing/input_lag.h"
#include "app/input_timing/key_stepper.h"

namespace {

// A repeated press read within a frame of a 60 Hz screen after the last step was taken finds
// the program busy: either the presses come faster than any hand types (a held key repeats
// 25 to 30 times a second) or they waited in the queue while the steps before them were
// drawn. Measured on the program's own clock from the end of its last step, this holds a
// flood whether the sender or the program is the slow one; the gaps between the window
// system's stamps of arrival grow on a slow machine, and would let the flood through. A
// drawing slower than this lets one press through, and the queue does the rest: the repeats
// behind it are held because its step is not taken yet (passAwaitingStep).
constexpr qint64 BusyWithinMs = 16;
// Held steps are applied in slices of this length, so that the event reader's queue is
// emptied between them whatever the input rate.
constexpr qint64 SliceMs = 8;
// The first press of a key that went to Qt is handled by the time the event loop has come
// round this often (usually once).
constexpr int UnhandledAfterCatchUps = 3;

// The parts of the X11 protocol's events read here, by their fixed wire layout (every
// event is 32 bytes; generic events carry their own type at byte 8).
enum : quint8 {
  KeyPress = 2,
  KeyRelease = 3,
  ButtonPress = 4,
  ButtonRelease = 5,
  FocusIn = 9,
  FocusOut = 10,
  MappingNotify = 34,
  GenericEvent = 35,
};
// Input extension events that neither move the focus nor press anything.
enum : quint16 { XiMotion = 6, XiEnter = 7, XiLeave = 8, XiRawFirst = 13, XiRawLast = 17 };

template <typename T>
T Field(const void* event, std::size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(event) + offset, sizeof value);
  return value;
}

struct KeyStroke {
  quint8 code = 0;
  quint16 state = 0;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Presses of a key no slider has answered yet, that came right behind its first press while
// that press was still on its way through Qt. Until it arrives, nobody knows whether the
// focused slider answers the key, and a flood faster than the program reads would go to Qt
// whole: they wait here instead, and become the slider's steps once it answers the first
// press, or go back to Qt, in order, if it does not.
struct WaitingRun {
  bool open = false;
  // Other input went to Qt behind the presses kept here: no more join them.
  bool closed = false;
  // The first press has reached a handler; what is still open after it was not answered.
  bool delivering = false;
  // Catch-ups that ran while the first press had not reached a handler: an input method or a
  // dead key may take it before any does, and then the waiting ones go back after a few.
  int catchUps = 0;
  KeyStroke stroke;
  int presses = 0;
  std::vector<KeyFlood::WindowEvent> events;  // the presses and their releases, in order
};

struct State {
  // The keys the sliders answer, learned from presses Qt delivered to them.
  QHash<quint32, int> learned;  // (state << 8 | code) -> Qt key
  KeyStroke lastPress;
  // The key of the held steps: a press of it that goes Qt's way may be delivered after
  // them, which changes nothing, as every one is the same step.
  KeyStroke heldStroke;
  bool holding = false;
  // Started when the last key step was taken, by the slider or from the held ones.
  QElapsedTimer sinceStep;
  bool seenPress = false;
  bool lastPressHeld = false;
  // A press of a slider's key went to Qt and its step is not taken yet: a repeat read
  // behind it waited in the queue, however long the program took since its last step (a
  // slow drawing after it, say).
  bool passAwaitingStep = false;
  // A click, focus change or other key went to Qt and may not be delivered yet: until it
  // is, the focused slider now is not necessarily the one the next press goes to.
  bool undeliveredBreak = false;
  bool catchUpPosted = false;
  int held = 0;
  int heldKey = 0;
  QPointer<QWidget> heldSlider;
  WaitingRun run;
  bool lastPressWaiting = false;
  KeyFlood* filter = nullptr;
};

State state;

// The first press of the waiting presses has been handled and no slider answered it.
constexpr QEvent::Type FirstPressHandled = static_cast<QEvent::Type>(QEvent::User + 1);

quint32 LearnedIndex(quint32 code, quint32 modifiers) {
  return (modifiers & 0xffff) << 8 | (code & 0xff);
}

bool IsBreak(const void* event, quint8 type) {
  switch (type) {
    case ButtonPress:
    case ButtonRelease:
    case FocusIn:
    case FocusOut:
      return true;
    case GenericEvent: {
      const auto xiType = Field<quint16>(event, 8);
      const bool harmless = xiType == XiMotion || xiType == XiEnter || xiType == XiLeave ||
                            (xiType >= XiRawFirst && xiType <= XiRawLast);
      return !harmless;
    }
    default:
      return false;
  }
}

}  // namespace

KeyFlood::KeyFlood(GiveBack giveBack) : giveBack_(std::move(giveBack)) {
  state.filter = this;
  // Sees the first press of waiting ones reach its handler (eventFilter).
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->installEventFilter(this);
}

// The learned keys stay: they describe the keyboard, not this filter.
KeyFlood::~KeyFlood() {
  state.held = 0;
  state.heldSlider = nullptr;
  state.catchUpPosted = false;
  state.undeliveredBreak = false;
  state.seenPress = false;
  state.lastPressHeld = false;
  state.lastPressWaiting = false;
  state.passAwaitingStep = false;
  state.holding = false;
  state.sinceStep.invalidate();
  state.run = {};
  state.filter = nullptr;
}

void KeyFlood::Learn(quint32 keyCode, quint32 modifierState, int key) {
  if (keyCode == 0 || keyCode > 0xff) return;
  state.learned.insert(LearnedIndex(keyCode, modifierState), key);
  state.sinceStep.start();
  state.passAwaitingStep = false;
  const WaitingRun& run = state.run;
  if (run.open && state.filter != nullptr &&
      LearnedIndex(run.stroke.code, run.stroke.state) == LearnedIndex(keyCode, modifierState))
    state.filter->TakeWaitingAsSteps(key, QApplication::focusWidget());
}

int KeyFlood::Held() {
  return state.held;
}

void KeyFlood::SendToOwnWindow(const WindowEvent& event) {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  // With no event mask the server sends it to the client that made the window: this one.
  xcb_send_event(connection, 0, Field<quint32>(event.data(), 12), XCB_EVENT_MASK_NO_EVENT,
                 event.data());
  xcb_flush(connection);
}

// A press (or its release) of the waiting kind that came behind its first press, before
// anything else went to Qt after that press: kept here.
bool KeyFlood::KeepWaiting(const void* message, bool press) {
  WaitingRun& run = state.run;
  if (!run.open || run.closed) return false;
  const KeyStroke stroke{Field<quint8>(message, 1), Field<quint16>(message, 28)};
  if (press ? !(stroke == run.stroke) : !state.lastPressWaiting || stroke.code != run.stroke.code)
    return false;
  KeyFlood::WindowEvent copy;
  std::memcpy(copy.data(), message, copy.size());
  run.events.push_back(copy);
  if (press) ++run.presses;
  return true;
}

void KeyFlood::TakeWaitingAsSteps(int key, QWidget* slider) {
  WaitingRun run = std::exchange(state.run, {});
  if (dynamic_cast<KeyStepper*>(slider) == nullptr) {
    state.run = std::move(run);
    return;
  }
  ApplyHeld(-1);
  state.held = run.presses;
  state.heldKey = key;
  state.heldSlider = slider;
  state.heldStroke = run.stroke;
  state.holding = true;
  if (run.closed) {
    // Other input follows in Qt's queue: the steps go first.
    ApplyHeld(-1);
    return;
  }
  // Nothing went to Qt behind the first press but its own kind, which waited here: Qt has
  // nothing undelivered that later presses could overtake.
  state.undeliveredBreak = false;
  if (state.held > 0) PostCatchUp();
}

void KeyFlood::GiveBackWaiting() {
  WaitingRun run = std::exchange(state.run, {});
  // A release still to come goes to Qt too: it must not lose the release of a press it gets.
  state.lastPressWaiting = false;
  state.lastPressHeld = false;
  for (const WindowEvent& event : run.events) giveBack_(event);
}

bool KeyFlood::eventFilter(QObject* watched, QEvent* event) {
  WaitingRun& run = state.run;
  if (run.open && !run.delivering &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.nativeScanCode() == run.stroke.code &&
        (key.nativeModifiers() & 0xffff) == run.stroke.state) {
      // Posted now, it comes once the first press has been handled, by whoever handles it.
      run.delivering = true;
      QCoreApplication::postEvent(this, new QEvent(FirstPressHandled));
    }
  }
  return QObject::eventFilter(watched, event);
}

bool KeyFlood::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const auto responseType = Field<quint8>(message, 0);
  const auto type = static_cast<quint8>(responseType & 0x7f);
  // Events this filter gave back come again, marked as sent: they go Qt's way, as other input.
  const bool givenBack = (responseType & 0x80) != 0;

  if (type == KeyPress && !givenBack) {
    const KeyStroke stroke{Field<quint8>(message, 1), Field<quint16>(message, 28)};
    if (KeepWaiting(message, true)) {
      state.seenPress = true;
      state.lastPress = stroke;
      state.lastPressHeld = true;
      state.lastPressWaiting = true;
      return true;
    }
    state.lastPressWaiting = false;
    // Steps still waiting are input already queued behind this press's kind.
    const bool busy = state.held > 0 || state.passAwaitingStep ||
                      (state.sinceStep.isValid() && state.sinceStep.elapsed() < BusyWithinMs);
    const bool repeats = state.seenPress && stroke == state.lastPress && busy;
    state.seenPress = true;
    state.lastPress = stroke;
    const auto learned = state.learned.constFind(LearnedIndex(stroke.code, stroke.state));
    QWidget* slider = QApplication::focusWidget();
    const bool sliderFocused = dynamic_cast<KeyStepper*>(slider) != nullptr;
    const bool sliderKey = learned != state.learned.constEnd() && sliderFocused;
    if (repeats && sliderKey && !state.undeliveredBreak && !state.run.open &&
        (state.held == 0 || (state.heldSlider == slider && state.heldKey == *learned))) {
      Hold(*learned, slider);
      state.heldStroke = stroke;
      state.holding = true;
      state.lastPressHeld = true;
      return true;
    }
    state.lastPressHeld = false;
    state.passAwaitingStep = sliderKey;
    // Whatever Qt is handed goes after every step held before it.
    ApplyHeld(-1);
    if (state.run.open) state.run.closed = true;
    // Until Qt has delivered this press, later ones are not held: they would be applied
    // before it. Only a press of the held key may be overtaken by its own kind.
    if (!(sliderKey && state.holding && stroke == state.heldStroke)) {
      state.holding = false;
      NoteBreak();
    }
    // A key the focused slider may answer: its repeats wait for the answer.
    if (!sliderKey && sliderFocused && !state.run.open) {
      state.run.open = true;
      state.run.stroke = stroke;
    }
    return false;
  }
  if (type == KeyRelease && !givenBack) {
    if (KeepWaiting(message, false)) return true;
    // The release of a held press is held with it.
    return state.lastPressHeld && Field<quint8>(message, 1) == state.lastPress.code;
  }
  if (type == MappingNotify) {
    ApplyHeld(-1);
    if (state.run.open) state.run.closed = true;
    state.learned.clear();
    return false;
  }
  if (givenBack ? type == KeyPress : IsBreak(message, type)) {
    ApplyHeld(-1);
    if (state.run.open) state.run.closed = true;
    state.lastPressHeld = false;
    state.lastPressWaiting = false;
    state.holding = false;
    NoteBreak();
  }
  return false;
}

void KeyFlood::Hold(int key, QWidget* slider) {
  state.heldKey = key;
  state.heldSlider = slider;
  ++state.held;
  PostCatchUp();
}

// budgetMs < 0: every held step now, because other input is about to follow them.
void KeyFlood::ApplyHeld(qint64 budgetMs) {
  if (state.held == 0) return;
  // Held presses waited by definition: their screen copies go with the next paint.
  const ApplyingHeldInput late;
  QElapsedTimer clock;
  clock.start();
  while (state.held > 0) {
    if (state.heldSlider.isNull()) {
      state.held = 0;
      break;
    }
    --state.held;
    dynamic_cast<KeyStepper&>(*state.heldSlider).StepForKey(state.heldKey);
    if (budgetMs >= 0 && clock.elapsed() >= budgetMs) break;
  }
  state.sinceStep.start();
}

void KeyFlood::NoteBreak() {
  state.undeliveredBreak = true;
  PostCatchUp();
}

void KeyFlood::PostCatchUp() {
  if (state.catchUpPosted) return;
  state.catchUpPosted = true;
  QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

// Posted events come after the window-system events Qt read with the ones that posted
// them: everything handed to Qt before has been delivered.
void KeyFlood::customEvent(QEvent* event) {
  if (event->type() == FirstPressHandled) {
    // Nobody answered the first press (a slider that did took the waiting ones already).
    if (state.run.open && state.run.delivering) GiveBackWaiting();
    return;
  }
  if (event->type() != QEvent::User) return;
  state.catchUpPosted = false;
  state.undeliveredBreak = false;
  state.passAwaitingStep = false;
  ApplyHeld(SliceMs);
  if (state.run.open && !state.run.delivering && ++state.run.catchUps > UnhandledAfterCatchUps)
    GiveBackWaiting();
  if (state.held > 0 || state.run.open) PostCatchUp();
}
