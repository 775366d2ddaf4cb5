// SPDX-License-Identifier: MIT
#include "builttable.h"

#include <QCoreApplication>

// Passes builds and sample layouts to one table document and reports the outcome as signals,
// changed before built.
BuiltTable::BuiltTable(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("builtTable")); }

bool BuiltTable::build(const quorvane::SpreadInputs& inputs) {
  bool written = false;
  try {
    written = document_.build(inputs);
  } catch (...) {
    // No built follows here, so the listener that stores inputs on built gets finished builds
    // only.
    emit changed();
    throw;
  }
  if (!written) return false;
  emit changed();
  emit built();
  return true;
}

void BuiltTable::writeSample(quorvane::CalcMode mode) {
  const char* corner = quorvane::describe(mode).corner;
  document_.writeSample(mode, QCoreApplication::translate("ModeDescription", corner).toStdString());
  emit changed();
}
