// SPDX-License-Identifier: MIT
#pragma once
// How a mouse press moves the focus in our own controls. A control that has
// the focus may refuse to let go (an input with an out-of-range value); the
// press then does nothing, and the same holds when an event run by the focus
// change moved the focus somewhere else.

class QWidget;

class ClickFocus {
 public:
  // Moves the focus to `target` as a click does and tells whether the target
  // holds it afterwards.
  static bool take(QWidget* target);
  // Whether `target` is the focus control of its window.
  static bool holds(const QWidget* target);
};
