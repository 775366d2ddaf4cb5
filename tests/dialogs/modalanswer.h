#pragma once
// Answers the next modal window that comes up: the handler runs on it once,
// from the event loop that the window's modal show runs.
//
// The command that opened the window returns only once it is closed, so a
// handler should record what it sees and close the window; the test checks
// the records afterwards. A check that fails inside the handler returns from
// it early, and the window is then closed here, so that the test fails
// instead of waiting for ever.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QWidget*)> handler) : handler_(std::move(handler)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == answered_) return;
      answered_ = modal;
      ++count_;
      handler_(modal);
      if (QTest::currentTestFailed() && answered_ && answered_->isVisible()) answered_->close();
    });
    timer_.start();
  }

  int count() const { return count_; }

 private:
  std::function<void(QWidget*)> handler_;
  QTimer timer_;
  QPointer<QWidget> answered_;
  int count_ = 0;
};
