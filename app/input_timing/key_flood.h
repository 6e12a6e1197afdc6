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
// while the program is busy with that key's steps (held steps wait, a press of it that went
// to Qt has not had its step yet, or the last step was taken less than a frame before), the
// key is one the focused slider answers, and no
// click, focus change or other press that Qt has not yet delivered lies before it (except
// presses of the held key itself: the same step in another order is the same). Any other
// input first applies the held steps, so every step lands on the slider it was meant for,
// before what came after it.
//
// The first press of a key no slider has answered yet has to reach one through Qt before
// the key is known. Its repeats that the reader finds behind it before it has arrived wait
// here; once the slider answers the first press they are its steps, and if nobody answers
// it they go back to Qt through the window system, in order. What a flood lets through
// thus depends on the order of the queue, not on how fast the program works through it: a
// press goes Qt's way only when nothing of its kind is waiting or on its way before it
// and the program has taken no step for a frame.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <array>
#include <functional>

class QWidget;

class KeyFlood : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  // An event of the X11 protocol, as its wire carries it.
  using WindowEvent = std::array<char, 32>;
  // Hands an event back to Qt: by default it is sent to the window it was meant for, through
  // the X server, which puts it in the program's queue again.
  using GiveBack = std::function<void(const WindowEvent&)>;

  explicit KeyFlood(GiveBack giveBack = SendToOwnWindow);
  ~KeyFlood() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Called by a slider for each key press it answered, once its step is taken: from then on
  // a flood of the same key (X key code and modifier state) may be held.
  static void Learn(quint32 keyCode, quint32 modifierState, int key);

  // Steps held and not yet applied.
  static int Held();

 protected:
  void customEvent(QEvent* event) override;

 private:
  static void SendToOwnWindow(const WindowEvent& event);
  // The waiting presses once the slider answered their first press.
  void TakeWaitingAsSteps(int key, QWidget* slider);
  void GiveBackWaiting();
  bool KeepWaiting(const void* message, bool press);
  void Hold(int key, QWidget* slider);
  void ApplyHeld(qint64 budgetMs);
  void NoteBreak();
  void PostCatchUp();

  GiveBack giveBack_;
};
