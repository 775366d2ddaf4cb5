// SPDX-License-Identifier: MIT
#include "speedbutton.h"

// A raised, text-only button that takes no focus by click or Tab, so the current input keeps it.
SpeedButton::SpeedButton(const QString& caption, const QRect& bounds, QWidget* parent) : QToolButton(parent) {
  setText(caption);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(false);
  setGeometry(bounds);
}
