#pragma once
// Answers the next modal window that comes up: the handler runs on it once,
// from the event loop that the window's modal show runs.

#include <QApplication>
#include <QPointer>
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
