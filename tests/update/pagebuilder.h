// SPDX-License-Identifier: MIT
#pragma once
// Product pages for the tests, one META element per line inside a little HTML.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

inline QByteArray productPage(const QList<QPair<QString, QString>>& items) {
  QByteArray page = "<HTML>\r\n<HEAD>\r\n<TITLE>Quorvane</TITLE>\r\n";
  for (const auto& [name, value] : items) {
    page += "<META HTTP-EQUIV=\"" + name.toUtf8() + "\" CONTENT=\"" + value.toUtf8() + "\">\r\n";
  }
  return page + "</HEAD>\r\n<BODY>Quorvane</BODY>\r\n</HTML>\r\n";
}
