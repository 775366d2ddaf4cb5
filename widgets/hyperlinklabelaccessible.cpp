// SPDX-License-Identifier: MIT
#include "hyperlinklabelaccessible.h"

#include "hyperlinklabel.h"

// Presents a HyperlinkLabel to assistive technology as a link, reading name and target from the
// label on each request, so no copy can go stale.
HyperlinkLabelAccessible::HyperlinkLabelAccessible(HyperlinkLabel* label)
    : QAccessibleWidget(label, QAccessible::Link) {}

// Null tells Qt that this factory does not serve the object.
QAccessibleInterface* HyperlinkLabelAccessible::create(const QString& className, QObject* object) {
  auto* label = qobject_cast<HyperlinkLabel*>(object);
  if (!label || className != QLatin1String("HyperlinkLabel")) return nullptr;
  return new HyperlinkLabelAccessible(label);
}

// The cast holds because the constructor accepts only a HyperlinkLabel.
HyperlinkLabel* HyperlinkLabelAccessible::label() const { return static_cast<HyperlinkLabel*>(widget()); }

QString HyperlinkLabelAccessible::text(QAccessible::Text t) const {
  switch (t) {
    // The caption is used instead of text(), which holds markup and possibly a shortened caption.
    case QAccessible::Name: return label()->accessibleName().isEmpty() ? label()->caption() : label()->accessibleName();
    case QAccessible::Value: return label()->target();
    default: return QAccessibleWidget::text(t);
  }
}

QAccessible::State HyperlinkLabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.linked = true;
  return state;
}

QStringList HyperlinkLabelAccessible::actionNames() const { return {pressAction()}; }

void HyperlinkLabelAccessible::doAction(const QString& actionName) {
  // Goes through click(), so clicked() is emitted as for a mouse click.
  if (actionName == pressAction()) label()->click();
}
