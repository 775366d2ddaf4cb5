// SPDX-License-Identifier: MIT
#pragma once
// A window being shown has its size, but its widgets are polished, its
// layouts answer the requests that showing them posted, and its labels of
// selectable text lay that text out, only once the event loop runs or at
// the first paint: each then has part of the window painted again. Called
// from the window's showEvent, before the window reaches the screen, this
// does it all at once, so that the window is painted once, as it stays.

class QWidget;

class SettledLayout {
 public:
  static void beforeFirstPaint(QWidget& window);
};
