// SPDX-License-Identifier: MIT
#pragma once
// Stands in for the message boxes while it lives: records every message and
// question and answers the questions from a script (No once it runs out).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "messageservice.h"

class RecordingMessages : public MessageService::Backend {
 public:
  explicit RecordingMessages(QList<bool> answers = {});
  ~RecordingMessages() override;

  void information(QWidget* parent, const QString& title, const QString& text) override;
  bool question(QWidget* parent, const QString& title, const QString& text) override;

  QStringList messages;   // information texts, in order
  QStringList questions;  // question texts, in order
  QStringList texts;      // the texts of both, in order
  QStringList titles;     // titles of both, in order
  QList<bool> busy;       // whether the busy cursor was up, for each of both
  // Runs as if while an information box is open: what the user does before OK.
  std::function<void()> whileShown;

 private:
  void record(const QString& title, const QString& text);

  QList<bool> answers_;
  MessageService::Backend* previous_;
};
