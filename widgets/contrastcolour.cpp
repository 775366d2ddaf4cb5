// SPDX-License-Identifier: MIT
#include "contrastcolour.h"

// Rec. 601 luma, which is what "light" means to the eye closely enough to
// tell yellow and silver from the dark greys of a dark palette.
bool ContrastColour::isDark(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.299 * rgb.redF() + 0.587 * rgb.greenF() + 0.114 * rgb.blueF() < 0.5;
}

QColor ContrastColour::textOn(const QColor& background) { return isDark(background) ? Qt::white : Qt::black; }

QColor ContrastColour::designText(const QPalette& palette) {
  return isDark(palette.color(QPalette::Window)) ? palette.color(QPalette::WindowText) : QColor(Qt::black);
}
