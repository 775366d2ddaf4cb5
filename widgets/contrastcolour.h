// SPDX-License-Identifier: MIT
#pragma once
// Text that stays readable whatever the desktop's palette: on a background
// the design fixes (the yellow cross, a silver tool bar) the text is black
// or white by that background's lightness; elsewhere the design's black is
// kept only where the palette is light, and a dark palette's own text
// colour takes its place.

#include <QColor>
#include <QPalette>

class ContrastColour {
 public:
  // Dark by the perceived lightness of the colour.
  static bool isDark(const QColor& colour);
  // Black on a light background, white on a dark one.
  static QColor textOn(const QColor& background);
  // The design's black text where the palette's windows are light, else
  // the palette's window text.
  static QColor designText(const QPalette& palette);
};
