// SPDX-License-Identifier: MIT
#pragma once
// Shows a downloaded read-me. The text comes from the network, so it is
// only ever shown as plain text, and only a bounded part of it: laying out
// one line of a mebibyte would hold up the program for many seconds.

#include <QDialog>

class QFont;
class QPlainTextEdit;

class ReadMeWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr qsizetype kShownCharacters = 128 * 1024;
  static constexpr qsizetype kLongestLine = 1000;

  ReadMeWindow(const QString& text, const QFont& font, QWidget* parent = nullptr);

  // What is shown: at most kShownCharacters of `text`, with lines longer
  // than kLongestLine broken, and a closing line saying what was left out.
  static QString shownPart(const QString& text);
  QString text() const;

 private:
  QPlainTextEdit* text_;
};
