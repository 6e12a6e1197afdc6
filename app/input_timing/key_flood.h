// Key presses that arrive faster than any hand types (a scripted flood, a stuck key
// repeater) are taken from the window system's event stream before Qt handles them, and
// the focused slider takes their steps itself, each one, in order.
//
// Why: for every key press Qt's X11 layer writes the window's _NET_WM_USER_TIME
// property, and the window manager answers every write with a property read. Ten thousand
// presses a second leave the window manager seconds behind, and while it is behind it
// holds every click (it grabs the pointer on a click to focus the window, and lets the click
// through only when it gets to it). Held here, a flood costs the window manager nothing,
// and the reader's queue is emptied at once: what waits is a count, not ten thousand events.
//
// A press is held only when it repeats the previous press (same key, same modifiers)
// while the program is busy with that key's steps (held steps wait, or the last step was
// taken less than a frame before), the key is one the focused slider answers, and no
// click, focus change or other press that Qt has not yet delivered lies before it (except
// presses of the held key itself: the same step in another order is the same). Any other
// input first applies the held steps, so every step lands on the slider it was meant for,
// before what came after it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

class KeyFlood : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  KeyFlood();
  ~KeyFlood() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  // Called by a slider for each key press it answered, once its step is taken: from then on
  // a flood of the same key (X key code and modifier state) may be held.
  static void Learn(quint32 keyCode, quint32 modifierState, int key);

  // Steps held and not yet applied.
  static int Held();

 protected:
  void customEvent(QEvent* event) override;

 private:
  void Hold(int key, QWidget* slider);
  void ApplyHeld(qint64 budgetMs);
  void NoteBreak();
  void PostCatchUp();
};
