// SPDX-License-Identifier: MIT
#include "pagetext.h"

#include <QStringDecoder>

// Tries UTF-8 first; a single invalid sequence makes the whole input read as Latin-1.
QString PageText::decode(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) return QString::fromLatin1(bytes);
  return text;
}
