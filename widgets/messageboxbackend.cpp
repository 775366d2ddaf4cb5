// SPDX-License-Identifier: MIT
#include "messageboxbackend.h"

#include <QMessageBox>

namespace {

// Runs one modal box for both kinds of message and returns the button chosen. Every text passes
// through displayText() first, and the format is forced to plain text because Qt would otherwise
// detect markup by itself.
int show(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, MessageBoxBackend::displayText(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

QString MessageBoxBackend::displayText(const QString& text) {
  QString shown = text;
  // Pairs must go before the lone "\r": replaced the other way round, "a\n\rb" would become
  // "a\n\nb", with a blank line too many.
  shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  return shown;
}

void MessageBoxBackend::information(QWidget* parent, const QString& title, const QString& text) {
  show(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxBackend::question(QWidget* parent, const QString& title, const QString& text) {
  // Yes is the default, so Enter confirms; any other result counts as No.
  return show(QMessageBox::Question, parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}
