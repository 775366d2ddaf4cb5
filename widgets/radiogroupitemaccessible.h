// SPDX-License-Identifier: MIT
#pragma once
// One item of a radio group for assistive technology: a radio button with
// the item's caption, checked when it is the group's choice; pressing it
// chooses it as a click would.

#include <QAccessible>
#include <QPointer>

class RadioGroup;

class RadioGroupItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RadioGroupItemAccessible(RadioGroup* group, int item);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::RadioButton; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // A caption as read aloud: "&&" is one ampersand, a single "&" marks a
  // letter and is not read.
  static QString spokenCaption(const QString& caption);

 private:
  QPointer<RadioGroup> group_;
  int item_;
};
