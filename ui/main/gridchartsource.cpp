// SPDX-License-Identifier: MIT
#include "gridchartsource.h"

#include "builttable.h"
#include "inputconverterror.h"

using quorvane::SpreadGrid;

quorvane::CalcMode GridChartSource::mode() const { return table_.document().mode(); }
int GridChartSource::gridRowCount() const { return SpreadGrid::kRows; }
QString GridChartSource::gridCell(int col, int row) const {
  return QString::fromStdString(table_.document().cell(col, row));
}

// A table that is no finished build has no inputs to print; the window
// builds before it prints, so this reports the input that failed it.
double GridChartSource::inputValue(quorvane::Quantity quantity) const {
  const auto& inputs = table_.document().builtInputs();
  if (!inputs || !inputs->value(quantity)) throw quorvane::EInputConvertError(quantity);
  return *inputs->value(quantity);
}

quorvane::RegionalSettings GridChartSource::regional() const {
  const auto& inputs = table_.document().builtInputs();
  return inputs ? inputs->regional : quorvane::RegionalSettings();
}
