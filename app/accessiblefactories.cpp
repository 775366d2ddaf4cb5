// SPDX-License-Identifier: MIT
#include "accessiblefactories.h"

#include <QAccessible>

#include "hyperlinklabelaccessible.h"
#include "radiogroupaccessible.h"

void AccessibleFactories::install() {
  static const bool installed = [] {
    QAccessible::installFactory(&RadioGroupAccessible::create);
    QAccessible::installFactory(&HyperlinkLabelAccessible::create);
    return true;
  }();
  (void)installed;
}
