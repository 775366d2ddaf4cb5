#include "quorvaneapplication.h"

QuorvaneApplication::QuorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void QuorvaneApplication::SetExceptionHandler(ExceptionHandler handler) { handler_ = std::move(handler); }

bool QuorvaneApplication::notify(QObject* receiver, QEvent* event) {
  std::exception_ptr error;
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    error = std::current_exception();
  }
  // Handled outside the catch block: the handler shows a modal message box
  // and may run a nested event loop.
  if (handler_) handler_(receiver, error);
  return false;
}
