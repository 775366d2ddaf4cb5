// SPDX-License-Identifier: MIT
#include "applicationicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The logo is compiled into the widget library's resources; a static
// library's resources need naming once before they can be read.
static void initLogoResource() { Q_INIT_RESOURCE(productlogo); }

QIcon ApplicationIcon::make() {
  initLogoResource();
  QSvgRenderer renderer(QStringLiteral(":/quorvane/productlogo.svg"));
  // Centred on a clear square as the installed icons are: the logo is
  // taller than wide, and a stretched one would differ from them.
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
