// SPDX-License-Identifier: MIT
#pragma once
// A label of the information windows: plain text (blanks and all) at a fixed
// place and size, drawn from its top left corner on its parent's background.

#include <QLabel>

class FixedLabel : public QLabel {
  Q_OBJECT

 public:
  FixedLabel(const QString& text, const QRect& bounds, QWidget* parent, const QColor& colour = Qt::black);
};
