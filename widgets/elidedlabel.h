// SPDX-License-Identifier: MIT
#pragma once
// A one-line label for a text that a translation or a value can lengthen,
// such as a file's path: where the text is wider than the label it ends in
// "…", and the whole text is its tool tip and its accessible name.

#include <QLabel>

class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // The whole text; QLabel::text() is what is drawn.
  QString fullText() const { return fullText_; }
  void setFullText(const QString& text);

  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();

  QString fullText_;
};
