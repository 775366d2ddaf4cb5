// SPDX-License-Identifier: MIT
#pragma once
// A push button for a window command: it shows the action's caption with
// its mnemonic, presses the action, follows its enabled state, and tells
// assistive technology both keys that run it, the mnemonic and the action's
// shortcut, once CommandButtonAccessible is installed.

#include <QPointer>
#include <QPushButton>

class QAction;

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(QAction* action, QWidget* parent);

  QAction* action() const { return action_; }

 private:
  QPointer<QAction> action_;
};
