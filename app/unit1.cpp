// The main window: its controls in their places, the focus order and the wiring of every
// event to its handler.
#include "app/unit1.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include "app/controls/caption.h"
#include "app/controls/window_style.h"
#include "app/language/language_choice.h"
#include "app/language/qt_text.h"
#include "app/settings/colour_profile_choice.h"
#include "model/physics/constants.h"
#include "pictures/pictures.h"

TForm1* Form1 = nullptr;

namespace {

// The layout's extent: the panels reach (1009, 705), with the same margin on every side.
constexpr int SurfaceWidth = 1017;
constexpr int SurfaceHeight = 713;

void SetBackground(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColorFromTColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  const QColor text = QColorFromTColor(color);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  widget->setPalette(palette);
}

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

TPanel* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  int bevelWidth = 2) {
  return Place(new TPanel(parent, bevelWidth), name, left, top, width, height);
}

// A label's size follows its text, within the box its place leaves it (boxWidth, up to the
// next control or the panel's bevel); the font substitute sets the width.
TCaption* MakeLabel(QWidget* parent, const char* name, int left, int top, int boxWidth, bool bold) {
  auto* label = new TCaption(parent, boxWidth, WindowFont(10, bold));
  label->setObjectName(QString::fromLatin1(name));
  SetTextColor(label, CurrentWindowColours().Caption);
  label->setAttribute(Qt::WA_NoMousePropagation);
  label->move(left, top);
  label->adjustSize();
  return label;
}

TEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width, int height,
                const QFont& font, TColor textColor, bool readOnly) {
  auto* edit = Place(new TEdit(parent), name, left, top, width, height);
  edit->setFont(font);
  SetTextColor(edit, textColor);
  edit->setReadOnly(readOnly);
  return edit;
}

TScrollBar* MakeScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int left,
                          int top, int width, int height, int min, int max, int position,
                          int largeStep) {
  auto* bar = Place(new TScrollBar(orientation, parent), name, left, top, width, height);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  bar->setPageStep(largeStep);
  bar->setValue(position);
  return bar;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& text, TColor textColor) {
  auto* button = Place(new QPushButton(text, parent), name, left, top, width, height);
  button->setFont(WindowFont(10, true));
  SetTextColor(button, textColor);
  // Enter presses the focused button, as Space does.
  button->setAutoDefault(true);
  button->setAttribute(Qt::WA_NoMousePropagation);
  return button;
}

// The window's captions in the current language. A label's size follows its text; the
// cursor read-out shows its word only while no wavelength stands in it.
void SetWindowTexts(TForm1& form) {
  static QString shownCursorWord;
  const auto caption = [](QLabel* label, const QString& text) {
    static_cast<TCaption*>(label)->SetCaption(text);
  };
  // TRANSLATORS: captions beside the momentum diagram's read-outs; about 150 pixels wide.
  caption(form.Label4, QTr("Electron momentum"));
  caption(form.Label5, QTr("Scattered photon"));
  caption(form.Label6, QTr("Incident photon"));
  // TRANSLATORS: captions before the angle read-outs; about 120 pixels wide.
  caption(form.Label7, QTr("Electron angle"));
  caption(form.Label8, QTr("Photon angle"));
  // TRANSLATORS: the caption over the angle slider's read-out; about 50 pixels wide.
  caption(form.Label2, QTrIn("slider caption", "Angle"));
  // TRANSLATORS: captions over the energy and zoom sliders; about 210 pixels wide.
  caption(form.Label1, QTr("Gamma ray energy"));
  caption(form.Label9, QStringLiteral("keV"));
  caption(form.Label3, QTr("Momentum diagram zoom"));
  // TRANSLATORS: buttons of about 85 pixels.
  form.Button2->setText(QTr("Quit"));
  form.Button3->setText(QTrIn("button", "Info"));
  // TRANSLATORS: a button of about 150 pixels.
  form.Button1->setText(QTr("Close info"));
  // TRANSLATORS: the wavelength read-out's word while the mouse is outside the spectrum;
  // about 40 pixels wide.
  const QString cursorWord = QTrIn("read-out", "Cursor");
  if (form.Edit12->Text().isEmpty() || form.Edit12->Text() == shownCursorWord) {
    form.Edit12->SetText(cursorWord);
  }
  shownCursorWord = cursorWord;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(StartPositions{}, parent) {}

TForm1::TForm1(const StartPositions& start, QWidget* parent) : QWidget(parent), start_(start) {
  Form1 = this;
  setWindowTitle(QStringLiteral("Gammastreu"));
  setFont(WindowFont(8));
  SetBackground(this, CurrentWindowColours().Window);
  // Restored bounds; the frame that the window manager adds comes on top of this size.
  move(52, 206);
  resize(1072, 1246);

  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetBackground(scrollArea_->viewport(), CurrentWindowColours().Window);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea_);

  surface_ = new QWidget;
  surface_->setObjectName(QStringLiteral("Surface"));
  surface_->setFixedSize(SurfaceWidth, SurfaceHeight);
  SetBackground(surface_, CurrentWindowColours().Window);
  scrollArea_->setWidget(surface_);

  CreateControls();
  // The zoom records every control's own place and font before the texts come, so that a
  // caption or field that gives way to a long text in the first language is not taken for
  // the layout.
  layout_.Record(*this, *surface_);
  // The captions in the current language, now and after every switch.
  ApplyTextsNowAndOnChange(this, [this] { SetWindowTexts(*this); });
  SetTabOrder();
  FormCreate(this);
  ConnectHandlers();
  // The views' labels and the pictures' captions follow the language as the window's
  // captions do: the backgrounds are drawn again, then the views over them.
  connect(&LanguageEvents::Instance(), &LanguageEvents::Changed, this, [this] {
    if (DiagramBitmap == nullptr) return;
    MakeViewBitmaps(DiagramBitmap->Scale());
    if (activated_) RedrawViews();
    for (TPaintBox* box : {PaintBox1, PaintBox2, PaintBox3}) box->update();
    for (TImage* image : {Image1, Image2, Image3}) image->update();
  });
  connect(&ColourProfileEvents::Instance(), &ColourProfileEvents::Changed, this,
          &TForm1::ApplyColourProfile);
}

void TForm1::ApplyColourProfile() {
  const WindowColours& colours = CurrentWindowColours();
  for (QWidget* background : {static_cast<QWidget*>(this), scrollArea_->viewport(), surface_}) {
    SetBackground(background, colours.Window);
  }
  SetTextColor(Panel4, colours.Caption);
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) {
    for (QLabel* label : panel->findChildren<QLabel*>()) SetTextColor(label, colours.Caption);
    panel->update();
  }
  if (DiagramBitmap == nullptr) return;
  // The pictures and the views in the profile's colours, from the sliders as they stand.
  MakeViewBitmaps(DiagramBitmap->Scale());
  if (activated_) RedrawViews();
  for (TPaintBox* box : {PaintBox1, PaintBox2, PaintBox3}) box->update();
  for (TImage* image : {Image1, Image2, Image3}) image->update();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

// In back-to-front order within each parent: a later control lies in front.
void TForm1::CreateControls() {
  QWidget* window = surface_;
  const QFont small = WindowFont(8);
  const QFont smallBold = WindowFont(8, true);
  const QFont largeBold = WindowFont(10, true);

  Panel1 = MakePanel(window, "Panel1", 512, 8, 497, 433);
  Panel2 = MakePanel(window, "Panel2", 8, 8, 497, 433);
  ScrollBar1 = MakeScrollBar(window, "ScrollBar1", Qt::Vertical, 464, 56, 12, 337, AnglePositionMin,
                             AnglePositionMax, start_.Angle, 1);
  Panel3 = MakePanel(window, "Panel3", 256, 448, 753, 257);
  Panel4 = MakePanel(window, "Panel4", 8, 448, 241, 257);
  Panel4->setFont(WindowFont(10));
  SetTextColor(Panel4, CurrentWindowColours().Caption);
  Panel5 = MakePanel(window, "Panel5", 8, 8, 1001, 697, 1);

  Image3 = Place(new TImage(Panel1, PictureId::Diagram), "Image3", 8, 8, 480, 340);
  PaintBox1 = Place(new TPaintBox(Panel1), "PaintBox1", 8, 8, 480, 340);
  Label4 = MakeLabel(Panel1, "Label4", 248, 407, 408 - 4 - 248, false);
  Label5 = MakeLabel(Panel1, "Label5", 248, 383, 408 - 4 - 248, false);
  Label6 = MakeLabel(Panel1, "Label6", 249, 359, 408 - 4 - 249, false);
  Label7 = MakeLabel(Panel1, "Label7", 25, 398, 152 - 4 - 25, false);
  Label8 = MakeLabel(Panel1, "Label8", 25, 365, 152 - 4 - 25, false);
  Edit1 = MakeEdit(Panel1, "Edit1", 152, 364, 41, 19, small, clWindowText, true);
  Edit2 = MakeEdit(Panel1, "Edit2", 152, 396, 41, 19, small, clWindowText, true);
  Edit11 = MakeEdit(Panel1, "Edit11", 408, 356, 73, 19, small, clWindowText, true);
  Edit3 = MakeEdit(Panel1, "Edit3", 408, 380, 73, 19, small, clWindowText, true);
  Edit4 = MakeEdit(Panel1, "Edit4", 408, 404, 73, 19, small, clWindowText, true);

  Label2 = MakeLabel(Panel2, "Label2", 440, 17, 497 - 2 - 440, true);
  Image1 = Place(new TImage(Panel2, PictureId::Setup), "Image1", 8, 8, 418, 418);
  PaintBox2 = Place(new TPaintBox(Panel2), "PaintBox2", 8, 8, 420, 419);
  Edit7 = MakeEdit(Panel2, "Edit7", 440, 395, 43, 22, largeBold, clBlack, true);

  Image2 = Place(new TImage(Panel3, PictureId::Spectrum), "Image2", 9, 8, 735, 241);
  PaintBox3 = Place(new TPaintBox(Panel3), "PaintBox3", 9, 8, 735, 241);
  PaintBox3->setCursor(Qt::CrossCursor);
  Edit12 = MakeEdit(Panel3, "Edit12", 684, 194, 45, 19, smallBold, clWindowText, false);
  Edit12->FitWords();
  {
    QPalette palette = Edit12->palette();
    palette.setColor(QPalette::Base, QColorFromTColor(0xD7D7D7));
    Edit12->setPalette(palette);
  }

  Label1 = MakeLabel(Panel4, "Label1", 17, 22, 241 - 2 - 17, true);
  Label9 = MakeLabel(Panel4, "Label9", 72, 67, 241 - 2 - 72, true);
  Label3 = MakeLabel(Panel4, "Label3", 17, 121, 241 - 2 - 17, true);
  ScrollBar2 = MakeScrollBar(Panel4, "ScrollBar2", Qt::Horizontal, 16, 45, 209, 12,
                             EnergyPositionMin, EnergyPositionMax, start_.Energy, 10);
  Edit8 = MakeEdit(Panel4, "Edit8", 16, 64, 49, 22, largeBold, clBlack, false);
  Button2 = MakeButton(Panel4, "Button2", 128, 208, 89, 25, QString(), clWindowText);
  Button3 = MakeButton(Panel4, "Button3", 24, 208, 89, 25, QString(), clBlack);
  ScrollBar3 = MakeScrollBar(Panel4, "ScrollBar3", Qt::Horizontal, 16, 144, 209, 12,
                             ZoomPositionMin, ZoomPositionMax, start_.Zoom, 1);

  Image4 = Place(new TImage(Panel5), "Image4", 112, 64, 768, 482);
  Button1 = MakeButton(Panel5, "Button1", 429, 600, 156, 33, QString(), clWindowText);
  Panel5->setVisible(false);
}

void TForm1::ApplyZoom(double zoom, bool centred) {
  scrollArea_->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  const Qt::ScrollBarPolicy bars = centred ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  scrollArea_->setHorizontalScrollBarPolicy(bars);
  scrollArea_->setVerticalScrollBarPolicy(bars);
  if (zoom == Zoom()) return;
  layout_.Apply(zoom);
  ApplyViewScale();
}

void TForm1::SetTabOrder() {
  const QWidget* order[] = {Edit1,  Edit2,      Edit11, Edit3,   Edit4,   ScrollBar1, Edit7,
                            Edit12, ScrollBar2, Edit8,  Button2, Button3, ScrollBar3, Button1};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
  }
}

// Attached only now, after every slider has its first range and position, so that setting
// them up calls no handler.
void TForm1::ConnectHandlers() {
  connect(ScrollBar1, &TScrollBar::Change, this, [this] { ScrollBar1Change(ScrollBar1); });
  connect(ScrollBar2, &TScrollBar::Change, this, [this] { ScrollBar2Change(ScrollBar2); });
  connect(ScrollBar3, &TScrollBar::Change, this, [this] { ScrollBar3Change(ScrollBar3); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
  connect(PaintBox1, &TPaintBox::Paint, this, [this] { PaintBox1Paint(PaintBox1); });
  connect(PaintBox2, &TPaintBox::Paint, this, [this] { PaintBox2Paint(PaintBox2); });
  connect(PaintBox3, &TPaintBox::Paint, this, [this] { PaintBox3Paint(PaintBox3); });
  connect(PaintBox3, &TPaintBox::MouseMoved, this,
          [this](Qt::KeyboardModifiers shift, int x, int y) {
            PaintBox3MouseMove(PaintBox3, shift, x, y);
          });
  // Queued: the views are drawn anew after the paint that found the scale out of date.
  for (TPaintBox* box : {PaintBox1, PaintBox2, PaintBox3}) {
    connect(box, &TPaintBox::ScaleMismatch, this, &TForm1::ApplyViewScale, Qt::QueuedConnection);
  }
  connect(Panel3, &TPanel::MouseMoved, this, [this](Qt::KeyboardModifiers shift, int x, int y) {
    Panel3MouseMove(Panel3, shift, x, y);
  });

  // Moves without a pressed button reach only widgets that track the mouse.
  PaintBox3->setMouseTracking(true);
  Panel3->setMouseTracking(true);
  for (QWidget* background : {surface_, scrollArea_->viewport()}) {
    background->setMouseTracking(true);
    background->installEventFilter(this);
  }
}

// Qt reports an activation on every switch back to the window; the start-up drawing
// belongs to the first one only.
void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    activated_ = true;
    FormActivate(this);
  }
}

// A change of screen or of the screen's scale: the views are drawn anew at the new scale,
// once the window has taken it on.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WinIdChange && windowHandle() != nullptr) {
    QWindow* window = windowHandle();
    disconnect(screenConnection_);
    screenConnection_ = connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
      WatchScreen(screen);
      QMetaObject::invokeMethod(this, &TForm1::ApplyViewScale, Qt::QueuedConnection);
    });
    WatchScreen(window->screen());
  } else if (event->type() == QEvent::ScreenChangeInternal) {
    QMetaObject::invokeMethod(this, &TForm1::ApplyViewScale, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void TForm1::WatchScreen(QScreen* screen) {
  disconnect(dpiConnection_);
  if (screen == nullptr) return;
  dpiConnection_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] {
    QMetaObject::invokeMethod(this, &TForm1::ApplyViewScale, Qt::QueuedConnection);
  });
}

// The window's background: the surface between the panels and, on a window larger than
// the layout, the area around it.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove &&
      (watched == surface_ || watched == scrollArea_->viewport())) {
    const auto* move = static_cast<QMouseEvent*>(event);
    const QPoint at = move->position().toPoint();
    FormMouseMove(watched, move->modifiers(), at.x(), at.y());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
