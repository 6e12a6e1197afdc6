#include "app/zoom/window_zoom.h"

#include <QAction>
#include <QEvent>
#include <QWheelEvent>
#include <algorithm>

#include "app/unit1.h"
#include "platform/scale.h"

namespace {

// One notch of a mouse wheel.
constexpr int WheelNotch = 120;

// A window shortcut: the zoom belongs to the main window, not to the series' table.
QAction* MakeCommand(TForm1& form, const char* name, const QList<QKeySequence>& keys) {
  auto* action = new QAction(&form);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  form.addAction(action);
  return action;
}

}  // namespace

WindowZoom::WindowZoom(TForm1& form) : QObject(&form), form_(form) {
  setObjectName(QStringLiteral("WindowZoom"));
  // Ctrl+= is Ctrl+Plus without Shift on keyboards that have plus over the equals sign; the
  // keypad's plus, minus and 0 reach the same commands, as Qt tries a key without its
  // keypad modifier when nothing takes it with.
  connect(
      MakeCommand(form, "ZoomIn",
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
      &QAction::triggered, this, &WindowZoom::ZoomIn);
  connect(MakeCommand(form, "ZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
          &QAction::triggered, this, &WindowZoom::ZoomOut);
  connect(MakeCommand(form, "ZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered,
          this, [this] {
            if (!form_.isFullScreen()) SetPercent(100);
          });
  connect(MakeCommand(form, "FullScreen", {QKeySequence(Qt::Key_F11)}), &QAction::triggered, this,
          &WindowZoom::ToggleFullScreen);
  // Escape keeps its ordinary meaning outside full screen.
  leave_ = MakeCommand(form, "LeaveFullScreen", {QKeySequence(Qt::Key_Escape)});
  leave_->setEnabled(false);
  connect(leave_, &QAction::triggered, this, &WindowZoom::LeaveFullScreen);

  form.installEventFilter(this);
  WatchWheel();
}

// The wheel turns at the control under the pointer, and most controls keep it for
// themselves (a slider steps, the scroll area scrolls); with Ctrl held it zooms wherever it
// turns, so every control is watched.
void WindowZoom::WatchWheel() {
  for (QWidget* widget : form_.findChildren<QWidget*>()) widget->installEventFilter(this);
}

void WindowZoom::SetPercent(int percent) {
  percent_ = std::clamp(percent, MinPercent, MaxPercent);
  if (!form_.isFullScreen()) Show();
}

// Full screen already fits the screen; the steps wait for the window outside it.
void WindowZoom::ZoomIn() {
  if (!form_.isFullScreen()) SetPercent(percent_ + StepPercent);
}

void WindowZoom::ZoomOut() {
  if (!form_.isFullScreen()) SetPercent(percent_ - StepPercent);
}

void WindowZoom::ToggleFullScreen() {
  if (form_.isFullScreen()) {
    LeaveFullScreen();
  } else {
    ShowFullScreen(form_.windowState());
  }
}

void WindowZoom::ShowFullScreen(Qt::WindowStates returnTo) {
  returnTo_ = returnTo & ~(Qt::WindowFullScreen | Qt::WindowMinimized);
  form_.showFullScreen();
  Show();
}

void WindowZoom::LeaveFullScreen() {
  if (!form_.isFullScreen()) return;
  form_.setWindowState(returnTo_);
  Show();
}

double WindowZoom::FitZoom(const QSize& window, const QSize& layout) {
  if (layout.isEmpty() || window.isEmpty()) return 1;
  const double fit = std::min(static_cast<double>(window.width()) / layout.width(),
                              static_cast<double>(window.height()) / layout.height());
  return std::clamp(fit, kMinScale, kMaxScale);
}

void WindowZoom::Show() {
  const bool fullScreen = form_.isFullScreen();
  leave_->setEnabled(fullScreen);
  form_.ApplyZoom(fullScreen ? FitZoom(form_.size(), form_.LayoutExtent()) : percent_ / 100.0,
                  fullScreen);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
      wheelRest_ += wheel->angleDelta().y();
      for (; wheelRest_ >= WheelNotch; wheelRest_ -= WheelNotch) ZoomIn();
      for (; wheelRest_ <= -WheelNotch; wheelRest_ += WheelNotch) ZoomOut();
      return true;
    }
    // Full screen comes and goes, and its size arrives, as the window manager grants them.
    case QEvent::WindowStateChange:
    case QEvent::Resize:
      if (watched == &form_) Show();
      return false;
    default:
      return false;
  }
}
