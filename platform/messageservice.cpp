/*
 * Passes messages and questions to one replaceable backend, at first the message boxes. SetBackend
 * takes null to go back to those and returns null if they were in use, so its result can be handed
 * back to restore the previous state.
 */
#include "messageservice.h"

#include "messageboxbackend.h"

namespace {

MessageBoxBackend boxBackend;
MessageService::Backend* current = &boxBackend;

}  // namespace

void MessageService::Information(const QString& text, QWidget* parent) {
  current->Information(parent, QStringLiteral("Information"), text);
}

void MessageService::Message(const QString& title, const QString& text, QWidget* parent) {
  current->Information(parent, title, text);
}

bool MessageService::Question(const QString& title, const QString& text, QWidget* parent) {
  return current->Question(parent, title, text);
}

MessageService::Backend* MessageService::SetBackend(Backend* backend) {
  Backend* previous = current;
  current = backend ? backend : &boxBackend;
  return previous == &boxBackend ? nullptr : previous;
}
