// SPDX-License-Identifier: MIT
#pragma once
// A button that never takes the keyboard focus and is never a dialog's
// default or cancel button: only a mouse click presses it, so Enter and
// Escape in its window do not.

#include <QToolButton>

class SpeedButton : public QToolButton {
  Q_OBJECT

 public:
  SpeedButton(const QString& caption, const QRect& bounds, QWidget* parent);
};
