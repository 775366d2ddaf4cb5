/*
 * Moves the focus to a clicked widget unless the numeric edit that holds it refuses to be left;
 * the result says whether the target got it.
 */
#include "clickfocus.h"

#include <QWidget>

#include "numericedit.h"

bool ClickFocus::take(QWidget* target) {
  QWidget* current = target->window()->focusWidget();
  if (current == target && target->hasFocus()) return true;
  if (auto* edit = qobject_cast<NumericEdit*>(current); edit && edit != target) {
    if (!edit->mayLeave()) return false;
  }
  target->setFocus(Qt::MouseFocusReason);
  return holds(target);
}

bool ClickFocus::holds(const QWidget* target) {
  return target->window()->focusWidget() == target;
}
