// A one-line text field with a flat one-pixel border, as the read-outs use.
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  // Sets the text and shows it from its first character, also where it is wider than the
  // field.
  void SetText(const QString& text);
  QString Text() const { return text(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};
