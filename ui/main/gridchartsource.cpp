#include "gridchartsource.h"

#include "inputpanel.h"
#include "matherror.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadgridview.h"

namespace {

// An input holding text that is not a number fails the print request the
// same way it fails a table build.
double valueOf(const NumericEdit* input) {
  const std::optional<double> value = input->value();
  if (!value) throw quorvane::EConvertError("'" + input->text().toStdString() + "' is not a valid floating point value");
  return *value;
}

}  // namespace

int GridChartSource::mode() const { return panel_.modeSelector()->itemIndex(); }
int GridChartSource::gridRowCount() const { return grid_.rowCount(); }
QString GridChartSource::gridCell(int col, int row) const { return grid_.cell(col, row); }
double GridChartSource::loanValue() const { return valueOf(panel_.loanInput()); }
double GridChartSource::termValue() const { return valueOf(panel_.yearsInput()); }
double GridChartSource::interestValue() const { return valueOf(panel_.rateInput()); }
double GridChartSource::paymentValue() const { return valueOf(panel_.paymentInput()); }
quorvane::RegionalSettings GridChartSource::regional() const { return regional_; }
