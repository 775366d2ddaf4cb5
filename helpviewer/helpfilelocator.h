// SPDX-License-Identifier: MIT
#pragma once
// Where the program's help lives: beside the program first, so a build tree
// works wherever it is started from, then in the installed data folder.

#include <QString>
#include <QStringList>

class HelpFileLocator {
 public:
  // The collection the viewer opens; it names the compressed help file
  // "tamsel.qch" that lies beside it.
  static constexpr const char* kCollectionName = "tamsel.qhc";

  // The places looked in, in order, as absolute clean paths.
  static QStringList candidates(const QString& programDir);
  // The first candidate that exists, or an empty string.
  static QString locate(const QString& programDir);
};
