// SPDX-License-Identifier: MIT
#pragma once
// The save-file dialog that asks where a download goes. Qt's own file dialog
// writes its history, last folder and layout to the user's QtProject.conf
// when it is destroyed, and that cannot be switched off; the program keeps
// no settings, so there is one dialog for the whole run that is never
// destroyed. What it remembers stays in memory and is gone with the program.
// The platform's native dialogs are not used: they keep histories of their
// own.

#include <QCoreApplication>
#include <QString>

class QFileDialog;
class QWidget;

class UpdateSaveDialog {
  Q_DECLARE_TR_FUNCTIONS(UpdateSaveDialog)

 public:
  static constexpr const char* kObjectName = "SaveUpdateDialog";

  // Runs the dialog modally over `parent`'s window, starting at
  // `proposedPath`; the chosen path, or empty when the user cancels. An
  // existing file is replaced only after confirmation when
  // `confirmOverwrite` is set.
  static QString chooseFile(QWidget* parent, const QString& proposedPath, bool confirmOverwrite);

 private:
  static QFileDialog& dialog();
};
