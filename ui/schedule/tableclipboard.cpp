// SPDX-License-Identifier: MIT
#include "tableclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QMimeData* TableClipboard::mimeData(const Rows& rows, int headerRows) {
  auto* data = new QMimeData;
  data->setText(tabSeparated(rows));
  data->setHtml(html(rows, headerRows));
  return data;
}

void TableClipboard::copy(const Rows& rows, int headerRows) {
  QGuiApplication::clipboard()->setMimeData(mimeData(rows, headerRows));
}

// Every line ends in a line feed, the last one too, so that a paste below
// other lines starts on a line of its own.
QString TableClipboard::tabSeparated(const Rows& rows) {
  QString text;
  for (const QStringList& row : rows) text += row.join(u'\t') + u'\n';
  return text;
}

QString TableClipboard::html(const Rows& rows, int headerRows) {
  QString text = QStringLiteral("<table>\n");
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const QString cell = r < headerRows ? QStringLiteral("th") : QStringLiteral("td");
    text += QStringLiteral("<tr>");
    for (const QString& value : rows[r]) {
      text += u'<' + cell + u'>' + value.toHtmlEscaped() + QStringLiteral("</") + cell + u'>';
    }
    text += QStringLiteral("</tr>\n");
  }
  return text + QStringLiteral("</table>\n");
}
