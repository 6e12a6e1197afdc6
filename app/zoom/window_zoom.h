// The window for a projector or a whiteboard: the zoom of its whole content and full
// screen. Ctrl+Plus (also Ctrl+= and the keypad's plus), Ctrl+Minus and Ctrl+0, and the
// wheel with Ctrl held, step the zoom from 50 % to 300 % in steps of 25 %, on top of the
// screen's own scale. F11 toggles full screen and Esc leaves it; in full screen the content
// is fitted to the screen, keeping its proportions, and centred. Leaving full screen returns
// to the zoom and the window state from before.
#pragma once

#include <QObject>

class QAction;
class TForm1;

class WindowZoom : public QObject {
  Q_OBJECT

 public:
  static constexpr int MinPercent = 50;
  static constexpr int MaxPercent = 300;
  static constexpr int StepPercent = 25;

  explicit WindowZoom(TForm1& form);

  // The zoom outside full screen, in percent.
  int Percent() const { return percent_; }
  // Sets that zoom (a percentage in range, a multiple of the step) and shows it unless the
  // window is in full screen.
  void SetPercent(int percent);
  void ZoomIn();
  void ZoomOut();

  void ToggleFullScreen();
  // Shows the window in full screen; leaving it returns to `returnTo`.
  void ShowFullScreen(Qt::WindowStates returnTo);
  void LeaveFullScreen();

  // The zoom that fits the layout into a window of the size, keeping its proportions.
  static double FitZoom(const QSize& window, const QSize& layout);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The zoom the window's state asks for: the fit in full screen, the percentage otherwise.
  void Show();
  void WatchWheel();

  TForm1& form_;
  int percent_ = 100;
  Qt::WindowStates returnTo_ = Qt::WindowNoState;
  // Wheel turns smaller than one notch (touchpads), gathered until they make one.
  int wheelRest_ = 0;
  QAction* leave_ = nullptr;
};
