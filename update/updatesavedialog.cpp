// SPDX-License-Identifier: MIT
#include "updatesavedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

QFileDialog& UpdateSaveDialog::dialog() {
  // Never deleted, on purpose: its destructor is what writes the settings.
  // No parent either, since a parent would take it along when it goes.
  static QFileDialog* const dialog = [] {
    auto* made = new QFileDialog;
    made->setObjectName(QString::fromLatin1(kObjectName));
    made->setOption(QFileDialog::DontUseNativeDialog);
    made->setAcceptMode(QFileDialog::AcceptSave);
    made->setFileMode(QFileDialog::AnyFile);
    made->setWindowModality(Qt::ApplicationModal);
    return made;
  }();
  return *dialog;
}

QString UpdateSaveDialog::chooseFile(QWidget* parent, const QString& proposedPath, bool confirmOverwrite) {
  QFileDialog& chooser = dialog();
  chooser.setWindowTitle(tr("Save the Update As"));
  chooser.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
  const QFileInfo proposed(proposedPath);
  chooser.setDirectory(proposed.absolutePath());
  chooser.selectFile(proposed.fileName());
  // Kept above the window that asked, without being its child.
  chooser.winId();
  if (QWindow* handle = chooser.windowHandle()) {
    handle->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
  }
  if (chooser.exec() != QDialog::Accepted) return {};
  const QStringList chosen = chooser.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}
