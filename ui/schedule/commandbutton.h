// SPDX-License-Identifier: MIT
#pragma once
// A push button for a window command: it shows the action's caption with
// its mnemonic, presses the action, follows its enabled state, and tells
// assistive technology both keys that run it, the mnemonic and the action's
// shortcut, once CommandButtonAccessible is installed.

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>

#include "eventguard.h"

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(QAction* action, QWidget* parent);

  QAction* action() const { return action_; }

  // A command of `window`: an action of its own, so that the shortcut works
  // wherever the focus is in it, running `slot` guarded and from the event
  // loop, after the key or click that set it off has been handled.
  template <typename Window>
  static QAction* addCommand(Window* window, const char* name, const QString& caption, const QKeySequence& key,
                             void (Window::*slot)()) {
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, EventGuard::guarded(window, slot), Qt::QueuedConnection);
    return action;
  }

 private:
  QPointer<QAction> action_;
};
