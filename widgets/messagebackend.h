// SPDX-License-Identifier: MIT
#pragma once
// What shows the program's messages: the real message boxes, or a recording
// stand-in that tests install through MessageService.

#include <QString>

class QWidget;

class MessageBackend {
 public:
  virtual ~MessageBackend() = default;
  // An information box: information icon, one OK button.
  virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
};
