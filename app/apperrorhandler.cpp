#include "apperrorhandler.h"

#include <array>
#include <initializer_list>

#include "matherror.h"
#include "messageservice.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "tfrmmain.h"

// Line feed then carriage return at every break, as the users have always
// seen them.
const QString AppErrorHandler::kMathErrorText = QStringLiteral(
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.");
const QString AppErrorHandler::kOtherErrorText = QStringLiteral("An unidentified error has occurred.");

AppErrorHandler::AppErrorHandler(TfrmMain& window) : window_(window) {}

void AppErrorHandler::AppOnException(QObject*, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const quorvane::EMathError&) {
    MessageService::Information(kMathErrorText, &window_);
    // By the selector, not CalcMode: the two agree, and the selector is
    // what the user sees.
    ResetInputs(window_.rgCalculate()->ItemIndex());
    Rebuild();
  } catch (...) {
    MessageService::Information(kOtherErrorText, &window_);
  }
}

void AppErrorHandler::ResetInputs(int mode) {
  struct Default {
    NumericEdit* input;
    double value;
  };
  const auto set = [](std::initializer_list<Default> defaults) {
    for (const Default& d : defaults) d.input->SetValue(d.value);
  };
  TfrmMain& w = window_;
  switch (mode) {
    case 0:
      set({{w.edtLoan(), 100000}, {w.edtInterest(), 8.75}, {w.edtTerm(), 30}});
      w.edtLoan()->FocusAndSelect();
      break;
    case 1:
      set({{w.edtPayment(), 786.7}, {w.edtInterest(), 8.75}, {w.edtTerm(), 30}});
      w.edtPayment()->FocusAndSelect();
      break;
    case 2:
      set({{w.edtTerm(), 30}, {w.edtLoan(), 100000}, {w.edtPayment(), 786.7}});
      w.edtLoan()->FocusAndSelect();
      break;
    case 3:
      set({{w.edtInterest(), 8.75}, {w.edtLoan(), 100000}, {w.edtPayment(), 786.7}});
      w.edtLoan()->FocusAndSelect();
      break;
    default:
      break;
  }
}

// A rebuild from the defaults that fails again is reported once more but
// not retried, so that a failing default cannot loop.
void AppErrorHandler::Rebuild() {
  if (rebuilding_) return;
  rebuilding_ = true;
  window_.CleanGrid();
  std::exception_ptr again;
  try {
    window_.CalculatePaymentTable();
  } catch (...) {
    again = std::current_exception();
  }
  rebuilding_ = false;
  if (!again) return;
  try {
    std::rethrow_exception(again);
  } catch (const quorvane::EMathError&) {
    MessageService::Information(kMathErrorText, &window_);
  } catch (...) {
    MessageService::Information(kOtherErrorText, &window_);
  }
}
