// SPDX-License-Identifier: MIT
#include "eventguard.h"

namespace {

EventGuard::Handler& currentHandler() {
  static EventGuard::Handler handler;
  return handler;
}

}  // namespace

void EventGuard::setHandler(Handler handler) { currentHandler() = std::move(handler); }

void EventGuard::deliver(QObject* sender, std::exception_ptr error) {
  // A copy, so that a handler which replaces itself is not destroyed mid-call.
  const Handler handler = currentHandler();
  if (handler) handler(sender, error);
}
