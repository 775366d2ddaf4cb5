// SPDX-License-Identifier: MIT
#pragma once
// For a window whose controls need more room than the work area of its
// screen has (a large desktop font on a small or high-resolution screen):
// its client goes into a scroll area, so that the window itself fits and
// every control stays within reach by scrolling. Where the work area is
// large enough, the window is left as it is.

class QMainWindow;

class ScrolledClient {
 public:
  // Call once the window is built; true when the client was put in a
  // scroll area.
  static bool fitToWorkArea(QMainWindow& window);
};
