// SPDX-License-Identifier: MIT
#pragma once
// The white panel of the information windows: a lowered outer and a raised
// inner bevel, one pixel each, which together read as an etched groove.

#include <QFrame>

class BevelPanel : public QFrame {
  Q_OBJECT

 public:
  explicit BevelPanel(QWidget* parent = nullptr);
};
