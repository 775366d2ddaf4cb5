// SPDX-License-Identifier: MIT
#pragma once
// The real message boxes. The texts keep the line breaks they were written
// with (line feed + carriage return pairs, a lone carriage return). Qt's box
// breaks lines at the line feed only and draws a carriage return as a blank
// character, which would push the next line one character to the right, so
// the box gets every break as a single line feed. Texts are shown as plain
// text: some carry what a web page said, which must never be read as markup.

#include <QString>

#include "messagebackend.h"

class MessageBoxBackend final : public MessageBackend {
 public:
  void information(QWidget* parent, const QString& title, const QString& text) override;
  bool question(QWidget* parent, const QString& title, const QString& text) override;

  // "\n\r", "\r\n" and a lone "\r" each become one "\n".
  static QString displayText(const QString& text);
};
