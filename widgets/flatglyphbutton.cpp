// SPDX-License-Identifier: MIT
#include "flatglyphbutton.h"

// Builds an icon-only button that refuses the focus; one hint serves as both tooltip and status
// tip, and hint() reads it back from the tooltip.
FlatGlyphButton::FlatGlyphButton(const QIcon& glyph, const QString& hint, QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setIcon(glyph);
  setIconSize(QSize(16, 16));
  setHint(hint);
}

void FlatGlyphButton::setHint(const QString& hint) {
  setToolTip(hint);
  setStatusTip(hint);
}
