// SPDX-License-Identifier: MIT
#include "apperrorhandler.h"

#include <QLineEdit>

#include "inputconverterror.h"
#include "mainwindow.h"
#include "matherror.h"
#include "messageservice.h"

namespace {

// Line feed then carriage return at every break, and so in every
// translation.
const char* const kMathError =
    QT_TRANSLATE_NOOP("AppErrorHandler",
                      "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
                      "Please try again with reasonable values.");
const char* const kOtherError = QT_TRANSLATE_NOOP("AppErrorHandler", "An unidentified error has occurred.");

}  // namespace

const QString AppErrorHandler::kMathErrorText = QString::fromLatin1(kMathError);
const QString AppErrorHandler::kOtherErrorText = QString::fromLatin1(kOtherError);

AppErrorHandler::AppErrorHandler(MainWindow& window) : window_(window) {}

void AppErrorHandler::handleException(QObject*, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const quorvane::EMathError&) {
    MessageService::information(tr(kMathError), &window_);
    window_.resetInputs();
    rebuild();
  } catch (...) {
    report(std::current_exception());
  }
}

QString AppErrorHandler::missingText(quorvane::Quantity input) {
  switch (input) {
    case quorvane::Quantity::Loan: return tr("The loan amount is missing.");
    case quorvane::Quantity::Years: return tr("The term in years is missing.");
    case quorvane::Quantity::Rate: return tr("The interest rate is missing.");
    case quorvane::Quantity::Payment: return tr("The monthly payment is missing.");
  }
  return {};
}

QString AppErrorHandler::notANumberText(quorvane::Quantity input) {
  switch (input) {
    case quorvane::Quantity::Loan: return tr("The loan amount is not a number.");
    case quorvane::Quantity::Years: return tr("The term in years is not a number.");
    case quorvane::Quantity::Rate: return tr("The interest rate is not a number.");
    case quorvane::Quantity::Payment: return tr("The monthly payment is not a number.");
  }
  return {};
}

// Anything but a math error changes nothing; an input that is not a number
// is named and gets the focus with its text selected, so that the next key
// replaces it rather than the next click running into the same message. An
// empty input is named as missing, not as a text that is no number.
void AppErrorHandler::report(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const quorvane::EInputConvertError& notANumber) {
    const quorvane::Quantity input = notANumber.input();
    window_.focusInput(input);
    const auto* edit = qobject_cast<const QLineEdit*>(window_.focusWidget());
    const bool missing = edit && edit->text().trimmed().isEmpty();
    MessageService::information(
        tr(kOtherError) + QStringLiteral("\n\r") + (missing ? missingText(input) : notANumberText(input)), &window_);
    // The message box had the focus meanwhile.
    window_.focusInput(input);
  } catch (...) {
    MessageService::information(tr(kOtherError), &window_);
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
    MessageService::information(tr(kMathError), &window_);
  } catch (...) {
    report(std::current_exception());
  }
}
