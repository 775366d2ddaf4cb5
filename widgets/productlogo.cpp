// SPDX-License-Identifier: MIT
#include "productlogo.h"

#include <QPainter>
#include <QSvgRenderer>

// The artwork lives in a static library's resources, which the linker would
// drop unless something names them; outside any namespace, as the macro
// declares the resource's function.
static void initLogoResource() { Q_INIT_RESOURCE(productlogo); }

namespace {

QPixmap rendered(QSize size, Qt::AspectRatioMode aspect) {
  initLogoResource();
  QSvgRenderer renderer(QStringLiteral(":/quorvane/productlogo.svg"));
  renderer.setAspectRatioMode(aspect);
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return pixmap;
}

}  // namespace

QPixmap ProductLogo::pixmap() { return rendered(QSize(kWidth, kHeight), Qt::IgnoreAspectRatio); }

QIcon ProductLogo::icon() {
  // Rendered from the logo at build time, centred on clear squares as the
  // installed icons are: drawing the SVG seven times here took longer than
  // the rest of the start before the first paint.
  QIcon icon;
  for (const int size : kIconSizes) {
    icon.addFile(QStringLiteral(":/quorvane/icons/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}
