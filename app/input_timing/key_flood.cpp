#include "app/input_timing/key_flood.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <cstring>

#include "app/input_timing/input_lag.h"
#include "app/input_timing/key_stepper.h"

namespace {

// A repeated press read within a frame of a 60 Hz screen after the last step was taken finds
// the program busy: either the presses come faster than any hand types (a held key repeats
// 25 to 30 times a second) or they waited in the queue while the steps before them were
// drawn. Measured on the program's own clock from the end of its last step, this holds a
// flood whether the sender or the program is the slow one; the gaps between the window
// system's stamps of arrival grow on a slow machine, and would let the flood through.
constexpr qint64 BusyWithinMs = 16;
// Held steps are applied in slices of this length, so that the event reader's queue is
// emptied between them whatever the input rate.
constexpr qint64 SliceMs = 8;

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
  // A click, focus change or other key went to Qt and may not be delivered yet: until it
  // is, the focused slider now is not necessarily the one the next press goes to.
  bool undeliveredBreak = false;
  bool catchUpPosted = false;
  int held = 0;
  int heldKey = 0;
  QPointer<QWidget> heldSlider;
};

State state;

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

KeyFlood::KeyFlood() = default;

// The learned keys stay: they describe the keyboard, not this filter.
KeyFlood::~KeyFlood() {
  state.held = 0;
  state.heldSlider = nullptr;
  state.catchUpPosted = false;
  state.undeliveredBreak = false;
  state.seenPress = false;
  state.lastPressHeld = false;
  state.holding = false;
  state.sinceStep.invalidate();
}

void KeyFlood::Learn(quint32 keyCode, quint32 modifierState, int key) {
  if (keyCode == 0 || keyCode > 0xff) return;
  state.learned.insert(LearnedIndex(keyCode, modifierState), key);
  state.sinceStep.start();
}

int KeyFlood::Held() {
  return state.held;
}

bool KeyFlood::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const auto type = static_cast<quint8>(Field<quint8>(message, 0) & 0x7f);

  if (type == KeyPress) {
    const KeyStroke stroke{Field<quint8>(message, 1), Field<quint16>(message, 28)};
    // Steps still waiting are input already queued behind this press's kind.
    const bool busy =
        state.held > 0 || (state.sinceStep.isValid() && state.sinceStep.elapsed() < BusyWithinMs);
    const bool repeats = state.seenPress && stroke == state.lastPress && busy;
    state.seenPress = true;
    state.lastPress = stroke;
    const auto learned = state.learned.constFind(LearnedIndex(stroke.code, stroke.state));
    QWidget* slider = QApplication::focusWidget();
    const bool sliderKey =
        learned != state.learned.constEnd() && dynamic_cast<KeyStepper*>(slider) != nullptr;
    if (repeats && sliderKey && !state.undeliveredBreak &&
        (state.held == 0 || (state.heldSlider == slider && state.heldKey == *learned))) {
      Hold(*learned, slider);
      state.heldStroke = stroke;
      state.holding = true;
      state.lastPressHeld = true;
      return true;
    }
    state.lastPressHeld = false;
    // Whatever Qt is handed goes after every step held before it.
    ApplyHeld(-1);
    // Until Qt has delivered this press, later ones are not held: they would be applied
    // before it. Only a press of the held key may be overtaken by its own kind.
    if (!(sliderKey && state.holding && stroke == state.heldStroke)) {
      state.holding = false;
      NoteBreak();
    }
    return false;
  }
  if (type == KeyRelease) {
    // The release of a held press is held with it.
    return state.lastPressHeld && Field<quint8>(message, 1) == state.lastPress.code;
  }
  if (type == MappingNotify) {
    ApplyHeld(-1);
    state.learned.clear();
    return false;
  }
  if (IsBreak(message, type)) {
    ApplyHeld(-1);
    state.lastPressHeld = false;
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
  if (event->type() != QEvent::User) return;
  state.catchUpPosted = false;
  state.undeliveredBreak = false;
  ApplyHeld(SliceMs);
  if (state.held > 0) PostCatchUp();
}
