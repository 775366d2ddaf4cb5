#include "messageservice.h"

#include <QMessageBox>

namespace {

class BoxBackend final : public MessageService::Backend {
 public:
  void Information(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::Information, title, MessageService::DisplayText(text), QMessageBox::Ok, parent);
    box.exec();
  }
  bool Question(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::Question, title, MessageService::DisplayText(text), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }
};

BoxBackend boxBackend;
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

QString MessageService::DisplayText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  return shown;
}
