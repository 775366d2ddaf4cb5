#include "workareafit.h"

WorkAreaFit fitToWorkArea(const std::optional<TaskBarRect>& taskBar, QSize fullScreenClient, int captionHeight) {
  WorkAreaFit fit;
  if (!taskBar) {
    fit.maximize = true;
    return fit;
  }
  fit.width = fullScreenClient.width();
  fit.height = fullScreenClient.height() + captionHeight;
  if (taskBar->top < 0 && taskBar->left < 0) {
    // Along the top the bar is wider than it is low; along the left it is not.
    if (taskBar->bottom < taskBar->right) {
      fit.top = taskBar->bottom;
    } else {
      fit.left = taskBar->right;
    }
  }
  return fit;
}
