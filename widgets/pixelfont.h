// SPDX-License-Identifier: MIT
#pragma once
// Fonts sized in pixels of the 96-dpi design, as every window and the report
// are laid out; a point size would follow the device's resolution instead.

#include <QFont>
#include <QString>

class PixelFont {
 public:
  static QFont of(const QString& family, int pixels, bool bold = false);
  static QFont arial(int pixels, bool bold = false);
};
