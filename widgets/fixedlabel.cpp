// SPDX-License-Identifier: MIT
#include "fixedlabel.h"

// Sets up a plain-text label at fixed bounds, changing only the text colour in a copy of its
// palette so that the other roles stay as they were.
FixedLabel::FixedLabel(const QString& text, const QRect& bounds, QWidget* parent, const QColor& colour)
    : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setGeometry(bounds);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colour);
  setPalette(colours);
}
