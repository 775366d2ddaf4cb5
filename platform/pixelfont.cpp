/*
 * Builds fonts sized in pixels, so their size does not follow the device's dpi.
 */
#include "pixelfont.h"

QFont PixelFont::Of(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont PixelFont::Arial(int pixels, bool bold) { return Of(QStringLiteral("Arial"), pixels, bold); }
