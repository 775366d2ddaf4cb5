/*
 * Looks every 10 ms from a timer, which also fires inside the event loop of a blocking dialog.
 */
#include "modalwatcher.h"

#include <QApplication>
#include <QWidget>

ModalWatcher::ModalWatcher(const QString& objectName, std::function<void(QWidget*)> handler)
    : objectName_(objectName), handler_(std::move(handler)) {
  connect(&timer_, &QTimer::timeout, this, &ModalWatcher::look);
  timer_.start(10);
}

void ModalWatcher::look() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == last_ || modal->objectName() != objectName_ || !modal->isVisible()) return;
  // A QPointer goes null with its window, so a new window at the same address is still handled.
  last_ = modal;
  ++seen_;
  handler_(modal);
}
