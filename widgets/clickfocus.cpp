// SPDX-License-Identifier: MIT
#include "clickfocus.h"

#include <QWidget>

#include "focuskeeper.h"

// Asks the window's present focus control for leave if it is a FocusKeeper, moves the focus, then
// checks again, because handlers run by setFocus() may have moved it on.
bool ClickFocus::take(QWidget* target) {
  QWidget* current = target->window()->focusWidget();
  // An inactive window still remembers its focusWidget(), hence the extra hasFocus().
  if (current == target && target->hasFocus()) return true;
  if (auto* keeper = dynamic_cast<FocusKeeper*>(current); keeper && current != target) {
    if (!keeper->mayLeave()) return false;
  }
  target->setFocus(Qt::MouseFocusReason);
  return holds(target);
}

bool ClickFocus::holds(const QWidget* target) { return target->window()->focusWidget() == target; }
