// SPDX-License-Identifier: MIT
#include "recordingmessages.h"

#include <QGuiApplication>

// Swaps itself in as the message backend until destroyed. Both kinds of box pass through record,
// which keeps titles, texts and busy in step, so one index describes one box.
RecordingMessages::RecordingMessages(QList<bool> answers)
    : answers_(std::move(answers)), previous_(MessageService::setBackend(this)) {}

RecordingMessages::~RecordingMessages() { MessageService::setBackend(previous_); }

void RecordingMessages::information(QWidget*, const QString& title, const QString& text) {
  record(title, text);
  messages.append(text);
  // Called after the recording, so the callback already finds this message in the lists.
  if (whileShown) whileShown();
}

bool RecordingMessages::question(QWidget*, const QString& title, const QString& text) {
  record(title, text);
  questions.append(text);
  return answers_.isEmpty() ? false : answers_.takeFirst();
}

void RecordingMessages::record(const QString& title, const QString& text) {
  titles.append(title);
  texts.append(text);
  busy.append(QGuiApplication::overrideCursor() != nullptr);
}
