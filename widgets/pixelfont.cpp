// SPDX-License-Identifier: MIT
#include "pixelfont.h"

// Builds a font from family, pixel size and weight; arial() only fixes the family.
QFont PixelFont::of(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont PixelFont::arial(int pixels, bool bold) { return of(QStringLiteral("Arial"), pixels, bold); }
