// SPDX-License-Identifier: MIT
#pragma once
// For bench/startup-vs-bare.sh: with QUORVANE_FIRST_PAINT_PROBE set, the
// program prints when its main window has first been painted (CLOCK_REALTIME
// in nanoseconds), the window's size and the peak memory so far, and ends
// there. Without the variable nothing is installed.

class QWidget;

class FirstPaintProbe {
 public:
  static constexpr const char* kVariable = "QUORVANE_FIRST_PAINT_PROBE";

  static void installIfAsked(QWidget& window);
};
