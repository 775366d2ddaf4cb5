// SPDX-License-Identifier: MIT
#pragma once
// Deals with the modal windows a test cannot answer through a hook: while it
// lives, whenever a modal window (or one with the given object name) is on
// top, the handler is run on it, once per window, from the event loop that
// the window's modal show runs.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

class ModalAnswer : public QObject {
  Q_OBJECT

 public:
  explicit ModalAnswer(std::function<void(QWidget*)> handler);
  ModalAnswer(const QString& objectName, std::function<void(QWidget*)> handler);

  // How many windows the handler has run on.
  int count() const { return count_; }

 private:
  void look();
  void answer(QWidget* modal);

  QString objectName_;  // empty: any modal window
  std::function<void(QWidget*)> handler_;
  QTimer timer_;
  QPointer<QWidget> answered_;
  QPointer<QWidget> pending_;
  int count_ = 0;
};
