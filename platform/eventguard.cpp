#include "eventguard.h"

namespace {

EventGuard::Handler& CurrentHandler() {
  static EventGuard::Handler handler;
  return handler;
}

}  // namespace

void EventGuard::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void EventGuard::Deliver(QObject* sender, std::exception_ptr error) {
  // A copy, so that a handler which replaces itself is not destroyed mid-call.
  const Handler handler = CurrentHandler();
  if (handler) handler(sender, error);
}
