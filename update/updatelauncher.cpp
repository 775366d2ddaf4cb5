// SPDX-License-Identifier: MIT
#include "updatelauncher.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

// Chooses how to open a file by its first bytes, not its name or permissions. start asks isProgram
// first, and changes permissions only for a program.
bool UpdateLauncher::isProgram(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4);
  return head == QByteArrayLiteral(
                     "\x7f"
                     "ELF") ||
         head.startsWith("#!");
}

bool UpdateLauncher::start(const QString& path, const QString& runParams) {
  const QFileInfo info(path);
  if (!isProgram(path)) return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
  QFile file(path);
  // The new bits are added to the existing ones, so other access stays as it was.
  if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser)) {
    return false;
  }
  // splitCommand honours double quotes: /s "a b" becomes two arguments.
  return QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(runParams), info.absolutePath());
}
