// SPDX-License-Identifier: MIT
#pragma once
// The application object. Every exception that escapes an event handler of
// any window is caught where Qt delivers the event and handed to one handler
// (AppErrorHandler::handleException), so nothing ever leaves the event loop.
// The windows' own handlers catch theirs earlier, through EventGuard, and
// reach the same handler.

#include <QApplication>

#include "eventguard.h"

class QuorvaneApplication : public QApplication {
  Q_OBJECT

 public:
  QuorvaneApplication(int& argc, char** argv);

  // Replaces the handler for this and for EventGuard; without one an
  // escaped exception is dropped.
  void setExceptionHandler(EventGuard::Handler handler);

  bool notify(QObject* receiver, QEvent* event) override;
};
