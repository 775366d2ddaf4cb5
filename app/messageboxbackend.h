#pragma once
// The message boxes the program shows. The texts keep the line breaks they
// were written with (line feed + carriage return pairs, a lone carriage
// return); Qt's box would take each of those characters as a paragraph of
// its own and show an empty line after every break, so the box gets them as
// single line feeds.

#include <QString>

#include "messageservice.h"

class MessageBoxBackend final : public MessageService::Backend {
 public:
  void Information(QWidget* parent, const QString& title, const QString& text) override;
  bool Question(QWidget* parent, const QString& title, const QString& text) override;

  // "\n\r", "\r\n" and a lone "\r" each become one "\n".
  static QString DisplayText(const QString& text);
};
