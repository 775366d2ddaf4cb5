#pragma once
// The screen figures the preview's work-area fitting needs, read from a
// screen's full and available geometry.

#include <QRect>
#include <QSize>
#include <optional>

#include "workareafit.h"

class QScreen;

class ScreenWorkArea {
 public:
  // Positions relative to the screen's top left.
  std::optional<TaskBarRect> taskBar;
  QSize fullScreenClient;
  int captionHeight = 0;

  // The widest strip between the screen's edge and its available area
  // stands for the task bar, reaching 2 pixels past the screen as a docked
  // bar does; none when the whole screen is available.
  static std::optional<TaskBarRect> taskBarFrom(const QRect& screen, const QRect& available);
  static ScreenWorkArea from(const QRect& screen, const QRect& available, int captionHeight);
  static ScreenWorkArea read(const QScreen& screen, int captionHeight);
};
