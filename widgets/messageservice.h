// SPDX-License-Identifier: MIT
#pragma once
// Every message box of the program goes through here, so that tests can put a
// recording backend in place of the real, blocking boxes.

#include <QString>

#include "messagebackend.h"

class QWidget;

class MessageService {
 public:
  using Backend = MessageBackend;

  // Title "Information": the calculator's own messages.
  static void information(const QString& text, QWidget* parent = nullptr);
  // An information box under another title (the application title, for
  // messages of the update component).
  static void message(const QString& title, const QString& text, QWidget* parent = nullptr);
  static bool question(const QString& title, const QString& text, QWidget* parent = nullptr);

  // Installs a backend (not owned) and returns the previous one; nullptr
  // restores the real message boxes.
  static Backend* setBackend(Backend* backend);
};
