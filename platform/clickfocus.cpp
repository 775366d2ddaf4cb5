#include "clickfocus.h"

#include <QWidget>

#include "numericedit.h"

bool ClickFocus::Take(QWidget* target) {
  QWidget* current = target->window()->focusWidget();
  if (current == target && target->hasFocus()) return true;
  if (auto* edit = qobject_cast<NumericEdit*>(current); edit && edit != target) {
    if (!edit->MayLeave()) return false;
  }
  target->setFocus(Qt::MouseFocusReason);
  return Holds(target);
}

bool ClickFocus::Holds(const QWidget* target) {
  return target->window()->focusWidget() == target;
}
