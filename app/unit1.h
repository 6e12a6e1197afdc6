// Unit1: the main window TForm1 with every control and handler, its one instance Form1,
// the two routines that tie the model to the views, and the state they share.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "app/controls/edit.h"
#include "app/controls/image.h"
#include "app/controls/paint_box.h"
#include "app/controls/panel.h"
#include "app/controls/scroll_bar.h"
#include "app/zoom/zoom_layout.h"
#include "model/lesson/prediction.h"
#include "model/lesson/start_values.h"
#include "model/physics/scatter_state.h"
#include "platform/bitmap.h"

class QLabel;
class QPushButton;
class QScreen;
class QScrollArea;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds every control, then runs FormCreate. Sets Form1 to this window. The sliders
  // get their start positions before any handler is attached. The program builds it with
  // its classroom features attached, as ClassroomWindow (classroom_window.h).
  explicit TForm1(QWidget* parent = nullptr);
  explicit TForm1(const StartPositions& start, QWidget* parent = nullptr);
  ~TForm1() override;

  // Controls, named as on the screen (also their objectName).
  TPanel* Panel1;
  TPanel* Panel2;
  TScrollBar* ScrollBar1;
  TPanel* Panel3;
  TPanel* Panel4;
  TPanel* Panel5;
  TImage* Image3;
  TPaintBox* PaintBox1;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit11;
  TEdit* Edit3;
  TEdit* Edit4;
  QLabel* Label2;
  TImage* Image1;
  TPaintBox* PaintBox2;
  TEdit* Edit7;
  TImage* Image2;
  TPaintBox* PaintBox3;
  TEdit* Edit12;
  QLabel* Label1;
  QLabel* Label9;
  QLabel* Label3;
  TScrollBar* ScrollBar2;
  TEdit* Edit8;
  QPushButton* Button2;
  QPushButton* Button3;
  TScrollBar* ScrollBar3;
  TImage* Image4;
  QPushButton* Button1;

  // Handlers. Sender is the control that raised the event; none of them reads it.
  void FormCreate(QObject* Sender);
  void FormActivate(QObject* Sender);
  void ScrollBar1Change(QObject* Sender);
  void ScrollBar2Change(QObject* Sender);
  void ScrollBar3Change(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void PaintBox1Paint(QObject* Sender);
  void PaintBox2Paint(QObject* Sender);
  void PaintBox3Paint(QObject* Sender);
  void PaintBox3MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void Panel3MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void FormMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);

  // Draws the views anew when the screen's scale is no longer theirs: new bitmaps and
  // backgrounds at the scale, the views from the sliders' positions, shown with the next
  // paint. Nothing else changes (read-outs, what screen readers hear, the run counts).
  void ApplyViewScale();
  // Takes the current colour profile's colours: the window's, the panels' and captions', and
  // the pictures and views drawn anew in them. The sliders, the read-outs, the zoom and
  // full screen stay.
  void ApplyColourProfile();

  // The positions the sliders started with (the command line's, or the usual ones).
  const StartPositions& StartValues() const { return start_; }

  // Takes the controls' places and fonts afresh as the layout at 100 %, for a control that a
  // feature adds once the window is made.
  void RecordLayout() { layout_.Record(*this, *surface_); }

  // The scrolled surface that holds the five panels and the angle slider.
  QWidget* Surface() const { return surface_; }

  // The zoom of the whole content: logical pixels per layout pixel (window_zoom.h).
  double Zoom() const { return layout_.Zoom(); }
  // Places every control at the zoom, the content at the window's top left or centred in
  // it (full screen, without scroll bars), and draws the views anew at the screen's scale
  // times the zoom. The read-outs and the sliders stay as they are.
  void ApplyZoom(double zoom, bool centred);
  // The layout's extent, and a control's geometry in its parent, in layout pixels.
  QSize LayoutExtent() const { return layout_.Extent(); }
  QRect LayoutGeometry(const QWidget& control) const { return layout_.LayoutGeometry(control); }

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();
  void MakeViewBitmaps(double scale);
  void WatchScreen(QScreen* screen);

  StartPositions start_;
  QScrollArea* scrollArea_ = nullptr;
  QWidget* surface_ = nullptr;
  ZoomLayout layout_;
  bool activated_ = false;
  QMetaObject::Connection screenConnection_;
  QMetaObject::Connection dpiConnection_;
};

extern TForm1* Form1;

// The offscreen bitmaps behind the three views, made by FormCreate.
extern std::unique_ptr<TBitmap> DiagramBitmap;
extern std::unique_ptr<TBitmap> SpectrumBitmap;
extern std::unique_ptr<TBitmap> SetupBitmap;

// The model values of the latest Recalculate.
extern ScatterState CurrentScatterState;

// Predict first (app/lesson_tools/predict_first.h switches it): whether Recalculate hides
// the scattered photon's and the electron's read-outs and strokes, and whether the latest
// one did.
extern PredictionGate CurrentPredictionGate;
bool ScatteredHidden();

// Reads the three sliders of Form1, writes the seven read-outs, redraws the momentum
// diagram and the spectrum and copies their changed areas to the screen at once, or leaves
// the copy to the window's next paint while the window is behind its input (input_lag.h).
void Recalculate();
// Redraws the setup view from the angle slider and copies its changed area to the screen
// the same way.
void DrawSetup();
// The three views drawn from the sliders' positions as Recalculate and DrawSetup draw
// them, onto the present bitmaps, without touching the read-outs or the screen.
void RedrawViews();

// How often each routine has run in this process, for the tests of the event flow.
std::uint64_t RecalculateRunCount();
std::uint64_t DrawSetupRunCount();

// The decimal separator of every read-out: the user's locale's (UTF-8).
const std::string& ReadOutDecimalSeparator();
