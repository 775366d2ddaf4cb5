// SPDX-License-Identifier: MIT
#pragma once
// A panel of the status line's clock: the date or the time, shown anew every
// second. Assistive technology reads the text shown whenever it asks, but is
// not told of each change: a screen reader would speak the time every
// second.

#include <QLabel>

class ClockLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClockLabel(QWidget* parent = nullptr);
};
