// SPDX-License-Identifier: MIT
#include "exportfile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include "appsettings.h"
#include "messageservice.h"

// The dialog adds the suffix itself, before it checks for an existing file:
// a suffix added afterwards could replace a file nobody was asked about.
// It starts in the folder of the last export, of a table or a chart.
QString ExportFile::askWithDialog(QWidget* parent, const QString& suggested) {
  const QString kept = AppSettings::exportFolder();
  QString lastFolder = kept.isEmpty() ? QDir::homePath() : kept;
  QFileDialog dialog(parent, tr("Export as CSV"), lastFolder, tr("CSV files (*.csv)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString name = dialog.selectedFiles().constFirst();
  lastFolder = QFileInfo(name).absolutePath();
  AppSettings::setExportFolder(lastFolder);
  return name;
}

// The static is made on first use and returned by reference, so setFileNameQuestion can replace it
// in place.
ExportFile::FileNameQuestion& ExportFile::question() {
  static FileNameQuestion current = askWithDialog;
  return current;
}

QString ExportFile::save(QWidget* parent, const QString& suggestedName, const std::string& contents) {
  const QString name = question()(parent, suggestedName);
  if (name.isEmpty()) return {};
  QSaveFile file(name);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(contents.data(), qint64(contents.size())) == qint64(contents.size()) && file.commit();
  if (!written) {
    MessageService::information(
        tr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(name), file.errorString()), parent);
    return {};
  }
  return name;
}

ExportFile::FileNameQuestion ExportFile::setFileNameQuestion(FileNameQuestion replacement) {
  // Moving from the stored question leaves it unspecified, so the next line must assign it in
  // either case.
  FileNameQuestion previous = std::move(question());
  question() = replacement ? std::move(replacement) : FileNameQuestion(askWithDialog);
  return previous;
}
