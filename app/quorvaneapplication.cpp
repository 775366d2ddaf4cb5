#include "quorvaneapplication.h"

QuorvaneApplication::QuorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void QuorvaneApplication::setExceptionHandler(EventGuard::Handler handler) {
  EventGuard::setHandler(std::move(handler));
}

bool QuorvaneApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  EventGuard::run(receiver, [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
