/*
 * Sets up a flat icon-only tool button that never takes the focus, so clicking it leaves the
 * edited input alone.
 */
#include "flatglyphbutton.h"

FlatGlyphButton::FlatGlyphButton(const QIcon& glyph, const QString& hint, QWidget* parent)
    : QToolButton(parent) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setIcon(glyph);
  setIconSize(QSize(16, 16));
  SetHint(hint);
}

void FlatGlyphButton::SetHint(const QString& hint) {
  setToolTip(hint);
  setStatusTip(hint);
}
