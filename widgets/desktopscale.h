// SPDX-License-Identifier: MIT
#pragma once
// How much larger than their 96-dpi design the fixed-size windows open.
//
// The design's pixel fonts (Arial 8 point, 11 pixels) were the size of the
// desktop font of their day; here the usual desktop font is 10 points, so a
// desktop font up to 10 points keeps the design's pixels and a larger one
// scales a window and its fonts by its size over 10 points (16 points:
// 1.6). A screen scale that Qt applies itself (QT_SCALE_FACTOR, or a font
// resolution such as QT_FONT_DPI=192, which Qt 6 turns into a device pixel
// ratio) already enlarges the pixels, so it is not counted twice. In every
// case a window opens no larger than the work area of its screen less a
// frame, and shrinks below its design where the work area is smaller.

#include <QSize>

class QWidget;

class DesktopScale {
 public:
  static constexpr double kDesignDesktopPoints = 10;

  // The desktop font's size over the design's, never below 1.
  static double fontFactor();
  // The work area of the screen a window opens on, less the room its frame
  // takes.
  static QSize workArea(const QWidget* window = nullptr);
  // The scale a window of this design size opens at: fontFactor(), as far
  // as the work area allows.
  static double forDesign(const QSize& design, const QWidget* window = nullptr);
  // The size bounded by the work area.
  static QSize bounded(const QSize& size, const QWidget* window = nullptr);
};
