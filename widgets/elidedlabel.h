// SPDX-License-Identifier: MIT
#pragma once
// A one-line label for a text that a translation or a value can lengthen,
// such as a file's path: where the text is wider than the label it is cut
// short with "…", and the whole text is its tool tip and its accessible
// name. A text that ends in a file's path loses folders of the path before
// the file's name; a click on a cut text shows all of it at once.

#include <QLabel>

class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // The whole text; QLabel::text() is what is drawn.
  QString fullText() const { return fullText_; }
  void setFullText(const QString& text);
  // Whether the drawn text is cut short.
  bool isElided() const { return text() != fullText_; }

  // The text as it fits `width` pixels in `metrics`.
  static QString elided(const QString& text, const QFontMetrics& metrics, int width);

  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void elide();

  QString fullText_;
};
