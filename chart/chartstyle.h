// SPDX-License-Identifier: MIT
#pragma once
// The colours and the font a chart is drawn in. Paper is white with dark
// ink; on screen the colours follow the palette, with lighter curve and bar
// colours on a dark one. Curves after the first also differ in their dash,
// so that they stay apart in grey on a printer without colour.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <vector>

struct ChartStyle {
  QColor background;
  QColor text;
  QColor axis;
  QColor grid;
  QColor readoutBackground;
  QColor interest;
  QColor principal;
  std::vector<QColor> curves;  // taken in turn
  QFont font;                  // its pixel size sets the size of every text

  // White paper, for printing and files.
  static ChartStyle paper();
  // The view's colours from its palette and font.
  static ChartStyle fromPalette(const QPalette& palette, const QFont& font);

  QColor curveColour(int index) const;
  static Qt::PenStyle curveDash(int index);
};
