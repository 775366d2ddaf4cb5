// SPDX-License-Identifier: MIT
#include "workareafit.h"

WorkAreaFit fitToWorkArea(const QRect& screen, const QRect& available) {
  WorkAreaFit fit;
  if (available.isEmpty() || available == screen) {
    // bounds stays a null rectangle here, so callers must look at maximize first.
    fit.maximize = true;
    return fit;
  }
  fit.bounds = available;
  return fit;
}
