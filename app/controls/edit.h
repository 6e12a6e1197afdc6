// A one-line text field with a flat one-pixel border, as the read-outs use.
#pragma once

#include <QLineEdit>
#include <string_view>

#include "app/zoom/zoomable.h"
#include "model/physics/read_out_text.h"

class TEdit : public QLineEdit, public Zoomable {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  // Sets the text and shows it from its first character, also where it is wider than the
  // field.
  void SetText(const QString& text);
  // The same for a read-out's UTF-8 text, but only when the field does not show exactly
  // that text already: an unchanged read-out costs neither a conversion nor a repaint.
  void ShowReadOut(std::string_view text);
  QString Text() const { return text(); }
  // The border and the text's margin at the zoom.
  void SetZoom(double zoom) override;
  // For a field that shows a word at times (the cursor read-out's "Cursor"): a word longer
  // than the field is set smaller, down to three quarters of the field's font, and where
  // that is not enough the field grows to the left by what is missing; a reading, or a
  // word that fits, has the field's own font and place.
  void FitWords() { fitsWords_ = true; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The read-out last set through ShowReadOut, while the field still shows it; any other
  // change of the text (typing, SetText, setText) forgets it.
  ReadOutText shownReadOut_;
  bool showsReadOut_ = false;
  int border_ = 1;

  void FitWord();
  int TextRoom() const;
  bool fitsWords_ = false;
  bool wordFitted_ = false;
  QFont ownFont_;
  QRect ownGeometry_;
};
