#pragma once
// Where the preview window goes when it is activated: over the whole work
// area beside a task bar, or maximized when there is no task bar.

#include <QSize>
#include <optional>

// A task bar's rectangle in screen coordinates; right and bottom are the
// first coordinates past the bar. A bar docked at the top or the left pokes
// out of the screen, so its top and left are negative.
struct TaskBarRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The window's outer bounds.
struct WorkAreaFit {
  bool maximize = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// fullScreenClient: the client size of a window that fills the work area;
// the window is one caption bar higher than that.
WorkAreaFit fitToWorkArea(const std::optional<TaskBarRect>& taskBar, QSize fullScreenClient, int captionHeight);
