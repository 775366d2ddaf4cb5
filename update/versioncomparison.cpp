// SPDX-License-Identifier: MIT
#include "versioncomparison.h"

#include <QStringList>

// Compares dotted versions numerically: isNewer splits both texts and passes each field through
// fieldValue, which turns unreadable ones into 0.
int VersionComparison::fieldValue(const QString& field) {
  const qsizetype digitsFrom = field.startsWith(u'+') || field.startsWith(u'-') ? 1 : 0;
  if (field.size() == digitsFrom) return 0;
  for (qsizetype i = digitsFrom; i < field.size(); ++i) {
    if (field[i] < u'0' || field[i] > u'9') return 0;
  }
  bool ok = false;
  // Digits alone can still overflow: "3000000000" clears ok and counts as 0.
  const int value = field.toInt(&ok);
  return ok ? value : 0;
}

bool VersionComparison::isNewer(const QString& current, const QString& announced) {
  const QStringList mine = current.split(u'.');
  const QStringList theirs = announced.split(u'.');
  for (qsizetype i = 0; i < mine.size(); ++i) {
    const int installed = fieldValue(mine[i]);
    const int offered = i < theirs.size() ? fieldValue(theirs[i]) : 0;
    // Numbers, not text, decide: "1.10" is newer than "1.9".
    if (offered != installed) return offered > installed;
  }
  return false;
}
