// SPDX-License-Identifier: MIT
#pragma once
// The product logo, 144 x 155: shown in About and in the Update Center, and
// the artwork of the program's icon.

#include <QIcon>
#include <QPixmap>

class ProductLogo {
 public:
  static constexpr int kWidth = 144;
  static constexpr int kHeight = 155;
  static constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
  static QPixmap pixmap();
  // The window icon: the logo centred on clear squares of the usual icon
  // sizes, as the installed icons are.
  static QIcon icon();
};
