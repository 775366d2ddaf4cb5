// SPDX-License-Identifier: MIT
#include "commandbutton.h"

#include <QAction>

// Ties a push button to a non-null action: clicks trigger it, enabled changes follow, the caption
// is copied once.
CommandButton::CommandButton(QAction* action, QWidget* parent) : QPushButton(action->text(), parent), action_(action) {
  setAutoDefault(false);
  setEnabled(action->isEnabled());
  connect(this, &QPushButton::clicked, action, &QAction::trigger);
  connect(action, &QAction::enabledChanged, this, &QWidget::setEnabled);
}
