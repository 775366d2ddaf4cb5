// SPDX-License-Identifier: MIT
#include "accessiblefactories.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "atspirequestguard.h"
#include "delegatingaccessible.h"
#include "guardedtableaccessible.h"
#include "guardedtextaccessible.h"
#include "hyperlinklabelaccessible.h"

namespace {

// The widget whose Qt interface is being made for a guard; asked about it
// again meanwhile, the guard stands aside and Qt's factory answers.
QObject* beingGuarded = nullptr;

bool needsGuard(QObject* object) {
  return qobject_cast<QAbstractItemView*>(object) || qobject_cast<QLineEdit*>(object) ||
         qobject_cast<QTextEdit*>(object) || qobject_cast<QPlainTextEdit*>(object);
}

}  // namespace

void AccessibleFactories::install() {
  static const bool installed = [] {
    QAccessible::installFactory(&HyperlinkLabelAccessible::create);
    QAccessible::installFactory(&AccessibleFactories::guarded);
    AtSpiRequestGuard::install();
    return true;
  }();
  (void)installed;
}

// Qt's interface is made by asking Qt for the widget's interface once more,
// which puts it in Qt's cache; the guard is cached after it and is what
// every later request for the widget gets.
QAccessibleInterface* AccessibleFactories::guarded(const QString&, QObject* object) {
  if (!object || object == beingGuarded || !needsGuard(object)) return nullptr;
  QObject* outer = beingGuarded;
  beingGuarded = object;
  QAccessibleInterface* stock = QAccessible::queryAccessibleInterface(object);
  beingGuarded = outer;
  if (!stock) return nullptr;
  if (stock->tableInterface()) return new GuardedTableAccessible(stock);
  if (stock->textInterface()) return new GuardedTextAccessible(stock);
  return new DelegatingAccessible(stock);
}
