// SPDX-License-Identifier: MIT
#pragma once
// Qt's widget code is built without exceptions, so an exception must never
// unwind through it: the cleanups of its frames would be skipped (event
// points and guarded pointers leak, focus events go undelivered). Handlers
// that can fail run through EventGuard::run, which hands what they raise to
// the application's one handler in the handler's own frame.

#include <exception>
#include <functional>
#include <utility>

class QObject;

class EventGuard {
 public:
  using Handler = std::function<void(QObject* sender, std::exception_ptr error)>;

  // Replaces the handler; without one a caught exception is dropped.
  static void setHandler(Handler handler);

  static void deliver(QObject* sender, std::exception_ptr error);

  template <typename Action>
  static void run(QObject* sender, Action&& action) {
    std::exception_ptr error;
    try {
      std::forward<Action>(action)();
      return;
    } catch (...) {
      error = std::current_exception();
    }
    // Delivered outside the catch block: the handler shows a modal message
    // box and may run a nested event loop.
    deliver(sender, error);
  }

  // A slot for connect() that runs `action` through run(); every command
  // entry point is wired through it.
  template <typename Action>
  static auto guarded(QObject* sender, Action action) {
    return [sender, action = std::move(action)] { run(sender, action); };
  }

  // The same for a member slot of `receiver`, which is also the sender
  // named to the handler.
  template <typename Receiver>
  static auto guarded(Receiver* receiver, void (Receiver::*slot)()) {
    return guarded(receiver, [receiver, slot] { (receiver->*slot)(); });
  }
};
