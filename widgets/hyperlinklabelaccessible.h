// SPDX-License-Identifier: MIT
#pragma once
// A hyperlink label for assistive technology: a link named by its caption,
// with its target as the value and a press action that opens it.

#include <QAccessibleWidget>

class HyperlinkLabel;

class HyperlinkLabelAccessible : public QAccessibleWidget {
 public:
  explicit HyperlinkLabelAccessible(HyperlinkLabel* label);

  // For QAccessible::installFactory.
  static QAccessibleInterface* create(const QString& className, QObject* object);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  HyperlinkLabel* label() const;
};
