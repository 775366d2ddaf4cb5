/*
 * Takes over as message backend while it lives, then puts the previous one back; with each message
 * or question it notes whether an override cursor was set at that moment.
 */
#include "recordingmessages.h"

#include <QGuiApplication>

RecordingMessages::RecordingMessages(QList<bool> answers)
    : answers_(std::move(answers)), previous_(MessageService::SetBackend(this)) {}

RecordingMessages::~RecordingMessages() { MessageService::SetBackend(previous_); }

void RecordingMessages::Information(QWidget*, const QString& title, const QString& text) {
  titles.append(title);
  busy.append(QGuiApplication::overrideCursor() != nullptr);
  messages.append(text);
}

bool RecordingMessages::Question(QWidget*, const QString& title, const QString& text) {
  titles.append(title);
  busy.append(QGuiApplication::overrideCursor() != nullptr);
  questions.append(text);
  // Answers go out in the order given; once they run out, the answer is no.
  return answers_.isEmpty() ? false : answers_.takeFirst();
}
