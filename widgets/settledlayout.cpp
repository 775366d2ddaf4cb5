// SPDX-License-Identifier: MIT
#include "settledlayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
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
  // A layout that settles may ask its parent's to settle again: four
  // passes reach the top from the depth of these windows, and a pass with
  // nothing left to answer costs next to nothing.
  for (int pass = 0; pass < 4; ++pass) {
    for (QWidget* widget : widgets) QCoreApplication::sendPostedEvents(widget, QEvent::LayoutRequest);
  }
  // A label whose text can be selected lays that text out at its first
  // paint after a resize, and then asks to be painted again; asked its
  // height now, it lays the text out before the window is painted at all.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->textInteractionFlags() != Qt::NoTextInteraction) label->heightForWidth(label->width());
  }
}
