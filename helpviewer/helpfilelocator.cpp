// SPDX-License-Identifier: MIT
#include "helpfilelocator.h"

#include <QDir>
#include <QFileInfo>

// Turns the program folder into two candidate paths and tests them in turn; from /opt/app/bin the
// second becomes /opt/app/share/quorvane/tamsel.qhc.
QStringList HelpFileLocator::candidates(const QString& programDir) {
  const QDir dir(programDir);
  const QString name = QString::fromLatin1(kCollectionName);
  return {QDir::cleanPath(dir.absoluteFilePath(name)),
          QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/quorvane/") + name))};
}

QString HelpFileLocator::locate(const QString& programDir) {
  for (const QString& candidate : candidates(programDir)) {
    // A folder that bears the collection's name does not count.
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return QString();
}
