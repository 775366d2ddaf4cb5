// SPDX-License-Identifier: MIT
#include "quorvaneapplication.h"

#include <QtGlobal>

QuorvaneApplication::QuorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void QuorvaneApplication::setExceptionHandler(EventGuard::Handler handler) {
  EventGuard::setHandler(std::move(handler));
}

// The last net: every handler that can fail runs through EventGuard in its
// own frame, so an exception arriving here has already unwound through Qt's
// code. It is still reported, and named in the log as the fault it is.
bool QuorvaneApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  std::exception_ptr escaped;
  try {
    handled = QApplication::notify(receiver, event);
  } catch (...) {
    escaped = std::current_exception();
  }
  if (escaped) {
    qWarning("An exception escaped a handler of %s unguarded", receiver->metaObject()->className());
    EventGuard::deliver(receiver, escaped);
  }
  return handled;
}
