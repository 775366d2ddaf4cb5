// SPDX-License-Identifier: MIT
#include "busycursor.h"

#include <QCursor>
#include <QGuiApplication>

// Sets an application-wide wait cursor for its lifetime; busy_ lets restore() and the destructor
// undo it only once.
BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { restore(); }

void BusyCursor::restore() {
  if (!busy_) return;
  busy_ = false;
  QGuiApplication::restoreOverrideCursor();
}
