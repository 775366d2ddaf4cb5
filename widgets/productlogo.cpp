// SPDX-License-Identifier: MIT
#include "productlogo.h"

#include <QPainter>
#include <QSvgRenderer>

// The artwork lives in a static library's resources, which the linker would
// drop unless something names them.
static void initLogoResource() { Q_INIT_RESOURCE(productlogo); }

QPixmap ProductLogo::pixmap() {
  initLogoResource();
  QSvgRenderer renderer(QStringLiteral(":/quorvane/productlogo.svg"));
  QPixmap pixmap(kWidth, kHeight);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, kWidth, kHeight));
  return pixmap;
}
