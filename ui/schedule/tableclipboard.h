// SPDX-License-Identifier: MIT
#pragma once
// A table of texts on the clipboard twice over: tab-separated lines for
// editors and spreadsheets, and an HTML table for word processors.

#include <QList>
#include <QStringList>

class QMimeData;

class TableClipboard {
 public:
  using Rows = QList<QStringList>;

  // The first `headerRows` rows become header cells in the HTML table.
  static QMimeData* mimeData(const Rows& rows, int headerRows);
  static void copy(const Rows& rows, int headerRows);

  static QString tabSeparated(const Rows& rows);
  static QString html(const Rows& rows, int headerRows);
};
