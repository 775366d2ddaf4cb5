// SPDX-License-Identifier: MIT
#pragma once
// The tool bar's glyphs, drawn in code on a 16 x 16 grid at whatever size
// they are shown, so that they stay sharp when the window is enlarged.

#include <QIcon>

class ToolbarGlyphs {
 public:
  static QIcon print();
  static QIcon disclaimer();
  static QIcon help();
  static QIcon exit();
};
