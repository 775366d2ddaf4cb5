// SPDX-License-Identifier: MIT
#include "modalanswer.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> handler) : ModalAnswer(QString(), std::move(handler)) {}

ModalAnswer::ModalAnswer(const QString& objectName, std::function<void(QWidget*)> handler)
    : objectName_(objectName), handler_(std::move(handler)) {
  connect(&timer_, &QTimer::timeout, this, &ModalAnswer::look);
  timer_.start(5);
}

// A window found on top may be the one below a modal window that has just
// closed, whose own loop has yet to return; a handler run there would wait
// inside that loop. Posted, the handler runs once that loop has returned,
// if the window is still on top by then.
void ModalAnswer::look() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == answered_ || modal == pending_ || !modal->isVisible()) return;
  if (!objectName_.isEmpty() && modal->objectName() != objectName_) return;
  pending_ = modal;
  QMetaObject::invokeMethod(
      this, [this, modal = QPointer<QWidget>(modal)] { answer(modal); }, Qt::QueuedConnection);
}

void ModalAnswer::answer(QWidget* modal) {
  pending_ = nullptr;
  if (!modal || modal != QApplication::activeModalWidget()) return;
  answered_ = modal;
  ++count_;
  handler_(modal);
  // A check that failed inside the handler returned from it early: close the
  // window, so that the test fails instead of waiting for ever.
  if (QTest::currentTestFailed() && answered_ && answered_->isVisible()) answered_->close();
}
