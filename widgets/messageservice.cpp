// SPDX-License-Identifier: MIT
#include "messageservice.h"

#include <QCoreApplication>

#include "messageboxbackend.h"

namespace {

// Sends each box request to the backend in current, which is never null: it starts at boxBackend
// and setBackend() falls back to that.
MessageBoxBackend boxBackend;
MessageService::Backend* current = &boxBackend;

}  // namespace

void MessageService::information(const QString& text, QWidget* parent) {
  current->information(parent, QCoreApplication::translate("MessageService", "Information"), text);
}

void MessageService::message(const QString& title, const QString& text, QWidget* parent) {
  current->information(parent, title, text);
}

bool MessageService::question(const QString& title, const QString& text, QWidget* parent) {
  return current->question(parent, title, text);
}

MessageService::Backend* MessageService::setBackend(Backend* backend) {
  Backend* previous = current;
  current = backend ? backend : &boxBackend;
  // The built-in backend is reported as nullptr, so handing the result back to setBackend()
  // restores whichever was in place.
  return previous == &boxBackend ? nullptr : previous;
}
