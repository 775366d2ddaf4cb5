#include "quorvaneapplication.h"

QuorvaneApplication::QuorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void QuorvaneApplication::SetExceptionHandler(EventGuard::Handler handler) {
  EventGuard::SetHandler(std::move(handler));
}

bool QuorvaneApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  EventGuard::Run(receiver, [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
