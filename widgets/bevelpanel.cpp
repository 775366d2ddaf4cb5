// SPDX-License-Identifier: MIT
#include "bevelpanel.h"

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) {
  // A sunken box of line width 1 draws exactly the two bevels: shadow then
  // highlight on the top and left edges, the reverse on the bottom and right.
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setLineWidth(1);
  setMidLineWidth(0);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::Light, Qt::white);
  colours.setColor(QPalette::Dark, QColor(128, 128, 128));
  setPalette(colours);
  setAutoFillBackground(true);
}
