#include "gridchartsource.h"

#include "matherror.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadgridview.h"
#include "mainwindow.h"

namespace {

// An input holding text that is not a number fails the print request the
// same way it fails a table build.
double valueOf(const NumericEdit* input) {
  const std::optional<double> value = input->value();
  if (!value) throw quorvane::EConvertError("'" + input->text().toStdString() + "' is not a valid floating point value");
  return *value;
}

}  // namespace

int GridChartSource::mode() const { return window_.modeSelector()->itemIndex(); }
int GridChartSource::gridRowCount() const { return window_.spreadGrid()->rowCount(); }
QString GridChartSource::gridCell(int col, int row) const { return window_.spreadGrid()->cell(col, row); }
double GridChartSource::loanValue() const { return valueOf(window_.loanInput()); }
double GridChartSource::termValue() const { return valueOf(window_.yearsInput()); }
double GridChartSource::interestValue() const { return valueOf(window_.rateInput()); }
double GridChartSource::paymentValue() const { return valueOf(window_.paymentInput()); }
quorvane::RegionalSettings GridChartSource::regional() const { return window_.regional(); }
