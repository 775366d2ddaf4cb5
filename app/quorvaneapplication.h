#pragma once
// The application object. Every exception that escapes an event handler of
// any window is caught where Qt delivers the event and handed to one handler
// (AppErrorHandler::AppOnException), so nothing ever leaves the event loop.

#include <QApplication>
#include <exception>
#include <functional>

class QuorvaneApplication : public QApplication {
  Q_OBJECT

 public:
  using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;

  QuorvaneApplication(int& argc, char** argv);

  // Replaces the handler; without one an escaped exception is dropped.
  void SetExceptionHandler(ExceptionHandler handler);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  ExceptionHandler handler_;
};
