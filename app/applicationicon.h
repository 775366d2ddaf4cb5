// SPDX-License-Identifier: MIT
#pragma once
// The program's icon, drawn from the product logo in the sizes a task bar
// and a window switcher ask for, so the running window shows the same
// artwork as the installed desktop entry.

#include <QIcon>

class ApplicationIcon {
 public:
  static QIcon make();
};
