#include "apperrorhandler.h"

#include <array>
#include <initializer_list>

#include "matherror.h"
#include "messageservice.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "mainwindow.h"

// Line feed then carriage return at every break, as the users have always
// seen them.
const QString AppErrorHandler::kMathErrorText = QStringLiteral(
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.");
const QString AppErrorHandler::kOtherErrorText = QStringLiteral("An unidentified error has occurred.");

AppErrorHandler::AppErrorHandler(MainWindow& window) : window_(window) {}

void AppErrorHandler::handleException(QObject*, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const quorvane::EMathError&) {
    MessageService::information(kMathErrorText, &window_);
    // By the selector, not CalcMode: the two agree, and the selector is
    // what the user sees.
    resetInputs(window_.modeSelector()->itemIndex());
    rebuild();
  } catch (...) {
    MessageService::information(kOtherErrorText, &window_);
  }
}

void AppErrorHandler::resetInputs(int mode) {
  struct Default {
    NumericEdit* input;
    double value;
  };
  const auto set = [](std::initializer_list<Default> defaults) {
    for (const Default& d : defaults) d.input->setValue(d.value);
  };
  MainWindow& w = window_;
  switch (mode) {
    case 0:
      set({{w.loanInput(), 100000}, {w.rateInput(), 8.75}, {w.yearsInput(), 30}});
      w.loanInput()->focusAndSelect();
      break;
    case 1:
      set({{w.paymentInput(), 786.7}, {w.rateInput(), 8.75}, {w.yearsInput(), 30}});
      w.paymentInput()->focusAndSelect();
      break;
    case 2:
      set({{w.yearsInput(), 30}, {w.loanInput(), 100000}, {w.paymentInput(), 786.7}});
      w.loanInput()->focusAndSelect();
      break;
    case 3:
      set({{w.rateInput(), 8.75}, {w.loanInput(), 100000}, {w.paymentInput(), 786.7}});
      w.loanInput()->focusAndSelect();
      break;
    default:
      break;
  }
}

// A rebuild from the defaults that fails again is reported once more but
// not retried, so that a failing default cannot loop.
void AppErrorHandler::rebuild() {
  if (rebuilding_) return;
  rebuilding_ = true;
  window_.writeSampleLayout();
  std::exception_ptr again;
  try {
    window_.rebuildTable();
  } catch (...) {
    again = std::current_exception();
  }
  rebuilding_ = false;
  if (!again) return;
  try {
    std::rethrow_exception(again);
  } catch (const quorvane::EMathError&) {
    MessageService::information(kMathErrorText, &window_);
  } catch (...) {
    MessageService::information(kOtherErrorText, &window_);
  }
}
