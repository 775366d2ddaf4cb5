// SPDX-License-Identifier: MIT
#pragma once
// A window being shown has its size, but its widgets are polished, and its
// layouts answer the requests that showing them posted, only once the event
// loop runs: after the first paint, which the layouts that then move a
// widget partly paint again. Called from the window's showEvent, before the
// window reaches the screen, this runs them at once, so that the first
// paint is of the final layout.

class QWidget;

class SettledLayout {
 public:
  static void beforeFirstPaint(QWidget& window);
};
