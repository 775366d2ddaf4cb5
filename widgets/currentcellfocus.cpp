// SPDX-License-Identifier: MIT
#include "currentcellfocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>

// Watches a view for focus and, while assistive technology is active, queues tell(), which
// announces the current cell as focused. The filter is a child of the view, so view_ stays valid
// for as long as events arrive.
CurrentCellFocus::CurrentCellFocus(QAbstractItemView* view) : QObject(view), view_(view) {
  setObjectName(QStringLiteral("currentCellFocus"));
}

void CurrentCellFocus::install(QAbstractItemView* view) { view->installEventFilter(new CurrentCellFocus(view)); }

// Told from the event loop, once the table's own focus has been told.
bool CurrentCellFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::FocusIn && QAccessible::isActive())
    QMetaObject::invokeMethod(this, &CurrentCellFocus::tell, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

void CurrentCellFocus::tell() {
  const QModelIndex current = view_->currentIndex();
  // The call was queued, so the focus may have moved on by now, and an empty view has no current
  // cell.
  if (!view_->hasFocus() || !current.isValid()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view_);
  QAccessibleInterface* cell =
      table && table->tableInterface() ? table->tableInterface()->cellAt(current.row(), current.column()) : nullptr;
  if (!cell) return;
  QAccessibleEvent focused(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focused);
}
