/*
 * Shows the message boxes for MessageService, each blocking in exec() until the user answers. Both
 * kinds send their text through DisplayText, which forwards to MessageService.
 */
#include "messageboxbackend.h"

#include <QMessageBox>

QString MessageBoxBackend::DisplayText(const QString& text) { return MessageService::DisplayText(text); }

void MessageBoxBackend::Information(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, DisplayText(text), QMessageBox::Ok, parent);
  box.exec();
}

bool MessageBoxBackend::Question(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, DisplayText(text), QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape counts as No, like any answer but Yes.
  return box.exec() == QMessageBox::Yes;
}
