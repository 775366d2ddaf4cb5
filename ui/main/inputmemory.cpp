// SPDX-License-Identifier: MIT
#include "inputmemory.h"

#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "appsettings.h"
#include "inputpanel.h"
#include "messageservice.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadtabledriver.h"
#include "steptables.h"
#include "workspace.h"

using quorvane::Quantity;

namespace {

// Moves remembered or default inputs into the panel and has the table follow them. restore() and
// reset() both fill the panel through show(); restore() then lets the table driver build, and
// falls back to a default SpreadInputs with the sample layout when the build throws. reset()
// depends on its order: panel, workspace, focus, and the stored settings last.
constexpr Quantity kInputs[] = {Quantity::Loan, Quantity::Years, Quantity::Rate, Quantity::Payment};
// Years is left out because InputPanel::stepSelector() returns null for it.
constexpr Quantity kStepped[] = {Quantity::Loan, Quantity::Rate, Quantity::Payment};

}  // namespace

InputMemory::InputMemory(InputPanel& panel, SpreadTableDriver& table, Workspace& workspace, QWidget* window)
    : QObject(window), panel_(panel), table_(table), workspace_(workspace), window_(window) {
  setObjectName(QStringLiteral("inputMemory"));
}

void InputMemory::show(const quorvane::SpreadInputs& inputs) {
  const auto mode = std::find(quorvane::kCalcModes.begin(), quorvane::kCalcModes.end(), inputs.mode);
  // The item index is the mode's position in kCalcModes, the same mapping InputPanel::mode() reads
  // back.
  panel_.modeSelector()->setItemIndex(int(mode - quorvane::kCalcModes.begin()));
  panel_.applyLayout(inputs.mode);
  for (Quantity quantity : kInputs) {
    const std::optional<double>& value = inputs.value(quantity);
    if (value) {
      panel_.input(quantity)->setValue(*value);
    } else {
      // A quantity without a value must be cleared, or the box would go on showing the number from
      // before.
      panel_.input(quantity)->clear();
    }
  }
  for (Quantity quantity : kStepped) panel_.stepSelector(quantity)->setItemIndex(inputs.stepItem(quantity));
}

bool InputMemory::restore() {
  const std::optional<quorvane::SpreadInputs> kept = AppSettings::inputs();
  if (!kept) return false;
  show(*kept);
  try {
    table_.build();
  } catch (const std::exception&) {
    AppSettings::warnIgnored(QStringLiteral("inputs"), tr("they give no table"));
    // The panel already shows the kept inputs at this point, so the defaults have to be written
    // over them.
    showFirstStart();
    return false;
  }
  return true;
}

void InputMemory::showFirstStart() {
  show(quorvane::SpreadInputs{});
  table_.writeSample();
}

void InputMemory::reset() {
  if (!MessageService::question(tr("Reset"),
                                tr("Put back the inputs, mode and increments of a first start, and forget the "
                                   "remembered windows, folders and comparison?"),
                                window_)) {
    return;
  }
  // The panel first: the focus it moves may build a table, which the
  // sample layout then replaces.
  show(quorvane::SpreadInputs{});
  workspace_.reset();
  panel_.firstInput()->focusAndSelect();
  // Last, after whatever the focus change set off has kept its values.
  AppSettings::reset();
}
