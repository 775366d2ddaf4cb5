#pragma once
// Answers the next modal window that comes up: the handler runs on it once,
// from the event loop that the window's modal show runs.

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QWidget*)> handler) : handler_(std::move(handler)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }

  int count() const { return count_; }

 private:
  // A window found on top may be the one below a modal window that has just
  // closed, whose own loop has yet to return; a handler run there would
  // wait inside that loop. Posted, the handler runs once the closed window's
  // loop has returned, if the window is still on top by then.
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answered_ || modal == pending_) return;
    pending_ = modal;
    QMetaObject::invokeMethod(&timer_, [this, modal = QPointer<QWidget>(modal)] {
      pending_ = nullptr;
      if (!modal || modal != QApplication::activeModalWidget()) return;
      answered_ = modal;
      ++count_;
      handler_(modal);
    }, Qt::QueuedConnection);
  }

  std::function<void(QWidget*)> handler_;
  QTimer timer_;
  QPointer<QWidget> answered_;
  QPointer<QWidget> pending_;
  int count_ = 0;
};
