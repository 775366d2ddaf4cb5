// SPDX-License-Identifier: MIT
#include "gridchartsource.h"

#include "inputconverterror.h"
#include "inputpanel.h"
#include "matherror.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadgridview.h"

namespace {

// An input holding text that is not a number fails the print request the
// same way it fails a table build.
double valueOf(const NumericEdit* input, quorvane::Quantity quantity) {
  const std::optional<double> value = input->value();
  if (!value) throw quorvane::EInputConvertError(quantity);
  return *value;
}

}  // namespace

quorvane::CalcMode GridChartSource::mode() const { return panel_.mode(); }
int GridChartSource::gridRowCount() const { return grid_.rowCount(); }
QString GridChartSource::gridCell(int col, int row) const { return grid_.cell(col, row); }
double GridChartSource::inputValue(quorvane::Quantity quantity) const {
  return valueOf(panel_.input(quantity), quantity);
}
