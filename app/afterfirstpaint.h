// SPDX-License-Identifier: MIT
#pragma once
// Runs a piece of start-up work once a window has first been painted, from
// the event loop right after that paint, so that what the first paint does
// not need does not delay it.

#include <functional>

class QWidget;

class AfterFirstPaint {
 public:
  static void run(QWidget& window, std::function<void()> work);
};
