// SPDX-License-Identifier: MIT
#include "partsmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "deferredparts.h"
#include "quorvaneconfig.h"

namespace {

using Entry = DeferredParts* (*)(const char* version);

// Told on standard error as well, where whoever runs the program from a
// terminal sees it at once, and the first command that needs the parts
// says it in the window.
DeferredParts& unavailable(const QString& reason) {
  qWarning("quorvane: %s", qUtf8Printable(reason));
  return DeferredParts::unavailable(reason);
}

}  // namespace

QString PartsModule::path() {
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUORVANE_PARTS_MODULE)));
}

// Every symbol is bound at once, so that a module that does not fit the
// program fails here, where it is said, rather than at a later call.
DeferredParts& PartsModule::load() {
  const QString file = path();
  // QLibrary would go on to try other names, and tell of the last one.
  if (!QFileInfo::exists(file)) return unavailable(tr("%1 is missing").arg(QDir::toNativeSeparators(file)));
  QLibrary module(file);
  module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!module.load()) return unavailable(module.errorString());
  const auto entry = reinterpret_cast<Entry>(module.resolve("quorvane_loaded_parts"));
  if (!entry) return unavailable(module.errorString());
  DeferredParts* parts = entry(quorvane::config::kProjectVersion);
  if (!parts) {
    return unavailable(
        tr("%1 belongs to another version of Quorvane").arg(QDir::toNativeSeparators(module.fileName())));
  }
  return *parts;
}
