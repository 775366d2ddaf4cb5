// SPDX-License-Identifier: MIT
#pragma once
// Shows a downloaded read-me. The text comes from the network, so it is
// only ever shown as plain text.

#include <QDialog>

class QFont;
class QPlainTextEdit;

class ReadMeWindow : public QDialog {
  Q_OBJECT

 public:
  ReadMeWindow(const QString& text, const QFont& font, QWidget* parent = nullptr);

  QString text() const;

 private:
  QPlainTextEdit* text_;
};
