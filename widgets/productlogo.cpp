// SPDX-License-Identifier: MIT
#include "productlogo.h"

#include <QImageReader>

// The artwork lives in a static library's resources, which the linker would
// drop unless something names them; outside any namespace, as the macro
// declares the resource's function.
static void initLogoResource() { Q_INIT_RESOURCE(productlogo); }

namespace {

// Drawn by Qt's SVG image format plugin, which loads Qt's SVG library only
// when a logo is first shown (the About box, the Update Center), never with
// the program: the main window shows no SVG.
QPixmap rendered(QSize size) {
  initLogoResource();
  QImageReader reader(QStringLiteral(":/quorvane/productlogo.svg"), "svg");
  reader.setScaledSize(size);
  QImage image = reader.read();
  if (image.isNull()) {
    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  }
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

QPixmap ProductLogo::pixmap() { return rendered(QSize(kWidth, kHeight)); }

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
