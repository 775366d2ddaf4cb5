#include "gridchartsource.h"

#include "matherror.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadgridview.h"
#include "tfrmmain.h"

namespace {

// An input holding text that is not a number fails the print request the
// same way it fails a table build.
double ValueOf(const NumericEdit* input) {
  const std::optional<double> value = input->Value();
  if (!value) throw quorvane::EConvertError("'" + input->text().toStdString() + "' is not a valid floating point value");
  return *value;
}

}  // namespace

int GridChartSource::Mode() const { return window_.rgCalculate()->ItemIndex(); }
int GridChartSource::GridRowCount() const { return window_.grdLS()->RowCount(); }
QString GridChartSource::GridCell(int col, int row) const { return window_.grdLS()->Cell(col, row); }
double GridChartSource::LoanValue() const { return ValueOf(window_.edtLoan()); }
double GridChartSource::TermValue() const { return ValueOf(window_.edtTerm()); }
double GridChartSource::InterestValue() const { return ValueOf(window_.edtInterest()); }
double GridChartSource::PaymentValue() const { return ValueOf(window_.edtPayment()); }
quorvane::RegionalSettings GridChartSource::Regional() const { return window_.Regional(); }
