// SPDX-License-Identifier: MIT
#pragma once
// The small pictures on the preview's tool bar buttons, drawn rather than
// loaded so that they stay sharp at any pixel ratio.

#include <QIcon>

class PreviewGlyphs {
 public:
  enum class Glyph { PreviousPage, NextPage, WholePage, ActualSize, PageWidth, Print, Close };
  static QIcon icon(Glyph glyph);
};
