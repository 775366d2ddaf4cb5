/*
 * Derives the strip a docked bar takes from the difference between a screen's full and available
 * geometry. The live screen's rectangles go through read into from, which stores the strip beside
 * the client size left under a caption.
 */
#include "screenworkarea.h"

#include <QScreen>
#include <algorithm>

std::optional<TaskBarRect> ScreenWorkArea::taskBarFrom(const QRect& screen, const QRect& available) {
  const QRect area = available.translated(-screen.topLeft());
  const int width = screen.width();
  const int height = screen.height();
  const int top = area.top();
  const int left = area.left();
  // QRect::bottom() is the last row inside, hence the + 1: height 1080 with rows 0 to 1039
  // available gives 1080 - 1040 = 40.
  const int bottom = height - (area.bottom() + 1);
  const int right = width - (area.right() + 1);
  const int widest = std::max({top, left, bottom, right});
  constexpr int kOut = 2;
  if (widest <= 0) return std::nullopt;
  // Equal strips resolve in the order tested: top, left, bottom, right.
  if (widest == top) return TaskBarRect{-kOut, -kOut, width + kOut, top};
  if (widest == left) return TaskBarRect{-kOut, -kOut, left, height + kOut};
  if (widest == bottom) return TaskBarRect{-kOut, height - bottom, width + kOut, height + kOut};
  return TaskBarRect{width - right, -kOut, width + kOut, height + kOut};
}

ScreenWorkArea ScreenWorkArea::from(const QRect& screen, const QRect& available, int captionHeight) {
  ScreenWorkArea area;
  area.taskBar = taskBarFrom(screen, available);
  area.fullScreenClient = QSize(available.width(), available.height() - captionHeight);
  area.captionHeight = captionHeight;
  return area;
}

ScreenWorkArea ScreenWorkArea::read(const QScreen& screen, int captionHeight) {
  return from(screen.geometry(), screen.availableGeometry(), captionHeight);
}
