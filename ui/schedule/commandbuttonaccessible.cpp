// SPDX-License-Identifier: MIT
#include "commandbuttonaccessible.h"

#include <QAction>
#include <QKeySequence>

#include "commandbutton.h"

namespace {

// Hands Qt the accessible interface of a command button, matched by class name; null for other
// classes leaves Qt to try other factories and base classes. The interface keeps no copies: name,
// press action and key bindings are read from the button at each request.
QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (className != QLatin1String("CommandButton")) return nullptr;
  auto* button = qobject_cast<CommandButton*>(object);
  return button ? new CommandButtonAccessible(button) : nullptr;
}

}  // namespace

CommandButtonAccessible::CommandButtonAccessible(CommandButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

void CommandButtonAccessible::install() {
  // A function-local static is initialised once, so repeated calls do not add the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
}

// The cast holds because the constructor accepts nothing but a CommandButton.
CommandButton* CommandButtonAccessible::button() const { return static_cast<CommandButton*>(widget()); }

QString CommandButtonAccessible::text(QAccessible::Text text) const {
  switch (text) {
    case QAccessible::Name:
      // An accessible name set explicitly wins over the caption, which loses its mark: "&Save" is
      // read as "Save".
      if (!button()->accessibleName().isEmpty()) return button()->accessibleName();
      return QString(button()->text()).remove(u'&');
    case QAccessible::Accelerator: return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    default: return QAccessibleWidget::text(text);
  }
}

QStringList CommandButtonAccessible::actionNames() const {
  return button()->isEnabled() ? QStringList{pressAction()} : QStringList();
}

void CommandButtonAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && button()->isEnabled()) button()->click();
}

QStringList CommandButtonAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName != pressAction()) return {};
  QStringList keys;
  const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
  if (!mnemonic.isEmpty()) keys << mnemonic.toString(QKeySequence::NativeText);
  // The button holds its action in a QPointer, which turns null once the action is deleted.
  if (const QAction* action = button()->action(); action && !action->shortcut().isEmpty()) {
    keys << action->shortcut().toString(QKeySequence::NativeText);
  }
  return keys;
}
