// SPDX-License-Identifier: MIT
#pragma once
// Text read from the web (product page items, the read-me). Pages of the
// maker's site predate UTF-8 and may be in Latin-1; bytes that are not valid
// UTF-8 are read as Latin-1 rather than shown as replacement marks.

#include <QByteArrayView>
#include <QString>

class PageText {
 public:
  static QString decode(QByteArrayView bytes);
};
