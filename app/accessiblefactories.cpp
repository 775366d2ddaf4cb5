// SPDX-License-Identifier: MIT
#include "accessiblefactories.h"

#include <QAccessible>

#include "hyperlinklabelaccessible.h"

void AccessibleFactories::install() {
  static const bool installed = [] {
    QAccessible::installFactory(&HyperlinkLabelAccessible::create);
    return true;
  }();
  (void)installed;
}
