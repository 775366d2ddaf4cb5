// SPDX-License-Identifier: MIT
// Looks for the help the way the program does, from a given program folder,
// and opens it with the help engine: the collection must lie under ROOT, and
// so must the compressed help it registers (a collection that still pointed
// into the build tree would work here and break once installed elsewhere),
// and its pages must be readable.
//
//   quorvane-helpprobe PROGRAM_DIR ROOT

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QUrl>

#include <cstdio>

#include "helpfilelocator.h"

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "quorvane-helpprobe: %s\n", qPrintable(message));
  return 1;
}

bool under(const QString& path, const QString& root) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root + QLatin1Char('/'));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) return fail(QStringLiteral("usage: quorvane-helpprobe PROGRAM_DIR ROOT"));
  const QString programDir = args[1];
  const QString root = QDir::cleanPath(QFileInfo(args[2]).absoluteFilePath());

  const QString collection = HelpFileLocator::locate(programDir);
  if (collection.isEmpty()) {
    return fail(QStringLiteral("no help found; looked at ") +
                HelpFileLocator::candidates(programDir).join(QStringLiteral(", ")));
  }
  if (!under(collection, root)) return fail(QStringLiteral("help found outside the root: ") + collection);

  QHelpEngineCore engine(collection);
  engine.setReadOnly(true);
  if (!engine.setupData()) return fail(QStringLiteral("cannot open ") + collection + ": " + engine.error());
  const QStringList namespaces = engine.registeredDocumentations();
  if (namespaces.isEmpty()) return fail(collection + QStringLiteral(" registers no help"));

  for (const QString& ns : namespaces) {
    const QString qch = engine.documentationFileName(ns);
    if (!under(qch, root) || !QFileInfo(qch).isFile()) {
      return fail(ns + QStringLiteral(" is registered at ") + qch + QStringLiteral(", not under the root"));
    }
    const QList<QUrl> pages = engine.files(ns, QString(), QStringLiteral("html"));
    if (pages.isEmpty()) return fail(ns + QStringLiteral(" has no pages"));
    for (const QUrl& page : pages) {
      if (engine.fileData(page).isEmpty()) return fail(QStringLiteral("cannot read ") + page.toString());
    }
    std::printf("%s: %s, %lld pages\n", qPrintable(ns), qPrintable(qch), static_cast<long long>(pages.size()));
  }
  return 0;
}
