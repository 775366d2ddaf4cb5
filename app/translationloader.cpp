// SPDX-License-Identifier: MIT
#include "translationloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads the first folder's file that matches one of the locale's languages;
// the translator stays with the application for the rest of the run.
QString installFirst(QCoreApplication& app, const QLocale& locale, const QString& name, const QStringList& folders) {
  for (const QString& folder : folders) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      return translator->filePath();
    }
    delete translator;
  }
  return QString();
}

}  // namespace

QStringList TranslationLoader::folders(const QString& programDir) {
  const QDir dir(programDir);
  return {QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("translations"))),
          QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/quorvane/translations")))};
}

QStringList TranslationLoader::install(QCoreApplication& app, const QLocale& locale, const QString& programDir) {
  QStringList loaded;
  const QString own = installFirst(app, locale, QStringLiteral("quorvane"), folders(programDir));
  // Qt's texts only along with the program's own: a language the program
  // does not speak would otherwise mix into English windows.
  if (own.isEmpty()) return loaded;
  loaded << own;
  const QString qt =
      installFirst(app, locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  if (!qt.isEmpty()) loaded << qt;
  return loaded;
}
