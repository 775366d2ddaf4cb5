// SPDX-License-Identifier: MIT
#include "accessiblefactories.h"

#include <QAccessible>

#include "hyperlinklabelaccessible.h"
#include "spreadgridaccessible.h"

void AccessibleFactories::install() {
  static const bool installed = [] {
    QAccessible::installFactory(&SpreadGridAccessible::create);
    QAccessible::installFactory(&HyperlinkLabelAccessible::create);
    return true;
  }();
  (void)installed;
}
