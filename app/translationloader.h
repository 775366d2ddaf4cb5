// SPDX-License-Identifier: MIT
#pragma once
// The program's texts in the user's language: its own translation, looked
// for beside the program first (a build tree) and then in the installed data
// folder, and Qt's, so that Qt's dialogs speak the same language. A language
// without a translation leaves the English texts.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

class TranslationLoader {
 public:
  // The folders searched for quorvane_<language>.qm, in order.
  static QStringList folders(const QString& programDir);
  // Installs the translators for `locale` on `app`, which owns them; returns
  // the files loaded.
  static QStringList install(QCoreApplication& app, const QLocale& locale, const QString& programDir);
};
