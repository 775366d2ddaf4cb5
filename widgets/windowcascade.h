// SPDX-License-Identifier: MIT
#pragma once
// Where a window opened from another one first stands: a step down and to
// the right of that window's frame, one step further for each window of
// the program already standing on the spot, and inside the work area of its
// screen. Left to themselves, window managers put a window that asks for no
// place where their own rules say, which can be the top-left corner of the
// screen, over the window it belongs to.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

class WindowCascade {
 public:
  // Moves `window`, not shown yet, to its spot beside `parent`.
  static void place(QWidget& window, const QWidget& parent);
  // The top-left corner of a frame of `frameSize` cascaded by `step` from
  // `parentFrame`, passing over the spots whose left edge a corner in
  // `taken` is on, inside `area`.
  static QPoint topLeft(const QRect& parentFrame, int step, const QSize& frameSize, const QRect& area,
                        const QList<QPoint>& taken);
};
