// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology sees of a radio group, whose items are painted:
// a grouping named after the selector with one radio button per item,
// checked where the group's choice is.

#include <QAccessibleWidget>
#include <map>

class RadioGroup;

class RadioGroupAccessible : public QAccessibleWidget {
 public:
  explicit RadioGroupAccessible(RadioGroup* group);
  ~RadioGroupAccessible() override;

  // For QAccessible::installFactory.
  static QAccessibleInterface* create(const QString& className, QObject* object);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  RadioGroup* group() const;

  mutable std::map<int, QAccessible::Id> items_;
};
