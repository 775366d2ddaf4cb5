// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology learns of a CommandButton: a button named by
// its caption without the mnemonic mark, pressed by its one action, whose
// key bindings are the mnemonic and the command's shortcut. Qt's own button
// interface names the mnemonic only.

#include <QAccessibleWidget>

class CommandButton;

class CommandButtonAccessible : public QAccessibleWidget {
 public:
  explicit CommandButtonAccessible(CommandButton* button);

  // Makes Qt use this interface for every CommandButton; once is enough.
  static void install();

  QString text(QAccessible::Text text) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  CommandButton* button() const;
};
