// SPDX-License-Identifier: MIT
#include "clocklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Named by the text shown, read when asked for.
class ClockLabelAccessible : public QAccessibleWidget {
 public:
  explicit ClockLabelAccessible(ClockLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  static QAccessibleInterface* create(const QString& className, QObject* object) {
    auto* label = qobject_cast<ClockLabel*>(object);
    if (!label || className != QLatin1String("ClockLabel")) return nullptr;
    return new ClockLabelAccessible(label);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

ClockLabel::ClockLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(&ClockLabelAccessible::create);
    return true;
  }();
  (void)installed;
  // A label tells every new text as a change of its name unless it has a
  // name of its own; this one stands in, and the interface above reads the
  // text shown.
  setAccessibleName(QStringLiteral("clock"));
}
