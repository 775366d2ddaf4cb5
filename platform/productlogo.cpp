/*
 * Draws the logo as a white pixmap framed in dark blue along its outermost pixels.
 */
#include "productlogo.h"

#include <QPainter>

// Placeholder until the artwork lands.
QPixmap ProductLogo::Pixmap() {
  QPixmap pixmap(kWidth, kHeight);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(Qt::darkBlue);
  painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
  return pixmap;
}
