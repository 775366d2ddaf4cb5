// SPDX-License-Identifier: MIT
#pragma once
// Where the preview window goes when it is activated: over the screen's
// available area, the screen less the panels, docks and task bars that the
// desktop keeps free; maximized when the desktop keeps nothing free.

#include <QRect>

// The window's outer bounds, frame included.
struct WorkAreaFit {
  bool maximize = false;
  QRect bounds;
};

// Both rectangles in the same (virtual desktop) coordinates; an empty
// available area counts as the whole screen.
WorkAreaFit fitToWorkArea(const QRect& screen, const QRect& available);
