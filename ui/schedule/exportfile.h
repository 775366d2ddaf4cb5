// SPDX-License-Identifier: MIT
#pragma once
// Saving an export: the save-file dialog names the file (and asks before it
// replaces one), then the bytes are written in one piece, so that a failed
// write leaves an existing file as it was.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

class QWidget;

class ExportFile {
  Q_DECLARE_TR_FUNCTIONS(ExportFile)

 public:
  // Asks for the file to write, starting from `suggested`; an empty answer
  // cancels.
  using FileNameQuestion = std::function<QString(QWidget* parent, const QString& suggested)>;

  // Asks and writes; the file written, or empty when cancelled or when the
  // file could not be written, which a message has then told.
  static QString save(QWidget* parent, const QString& suggestedName, const std::string& contents);

  // Replaces the question (tests) and returns the previous one; an empty
  // question restores the dialog.
  static FileNameQuestion setFileNameQuestion(FileNameQuestion question);

 private:
  static QString askWithDialog(QWidget* parent, const QString& suggested);
  static FileNameQuestion& question();
};
