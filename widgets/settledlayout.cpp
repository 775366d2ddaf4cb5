// SPDX-License-Identifier: MIT
#include "settledlayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QWidget>
#include <algorithm>

void SettledLayout::beforeFirstPaint(QWidget& window) {
  // Only the window's own events: the caller is inside Qt's show, where
  // other objects' events must wait for the event loop.
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  // Children first: a child's layout settles before its parent's, which
  // takes the child's new hint.
  std::reverse(widgets.begin(), widgets.end());
  widgets.append(&window);
  for (QWidget* widget : widgets) QCoreApplication::sendPostedEvents(widget, QEvent::PolishRequest);
  // A layout that settles may ask its parent's to settle again: the passes
  // end when none asks, or after as many as the window is deep.
  for (int pass = 0; pass < 4; ++pass) {
    for (QWidget* widget : widgets) QCoreApplication::sendPostedEvents(widget, QEvent::LayoutRequest);
  }
}
