// SPDX-License-Identifier: MIT
#include "spreadtabledriver.h"

#include "builttable.h"
#include "inputpanel.h"
#include "numericedit.h"
#include "radiogroup.h"

using quorvane::SpreadInputs;

// The panel and table are held by reference and must outlive the driver; the regional settings are
// copied, so later changes to the caller's do not reach a build.
SpreadTableDriver::SpreadTableDriver(InputPanel& panel, BuiltTable& table, const quorvane::RegionalSettings& regional)
    : panel_(panel), table_(table), regional_(regional) {}

SpreadInputs SpreadTableDriver::readInputs() const {
  using quorvane::Quantity;
  SpreadInputs inputs;
  inputs.mode = panel_.mode();
  // All four quantities are read whatever the mode, even the one whose input the mode hides.
  inputs.loan = panel_.input(Quantity::Loan)->value();
  inputs.years = panel_.input(Quantity::Years)->value();
  inputs.rate = panel_.input(Quantity::Rate)->value();
  inputs.payment = panel_.input(Quantity::Payment)->value();
  inputs.loanItem = panel_.stepSelector(Quantity::Loan)->itemIndex();
  inputs.rateItem = panel_.stepSelector(Quantity::Rate)->itemIndex();
  inputs.paymentItem = panel_.stepSelector(Quantity::Payment)->itemIndex();
  inputs.regional = regional_;
  return inputs;
}

bool SpreadTableDriver::build() {
  if (!panel_.mayBuild()) return false;
  table_.build(readInputs());
  return true;
}

// Takes only the mode from the panel, so unlike build it does not ask mayBuild first.
void SpreadTableDriver::writeSample() { table_.writeSample(panel_.mode()); }
