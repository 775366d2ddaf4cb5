// SPDX-License-Identifier: MIT
#include "updatesignaturemessage.h"

namespace {

// Builds the exact bytes an update signature covers, checking both texts before any field is
// added.
bool isOneLine(const QString& text) { return !text.contains(u'\n') && !text.contains(u'\r'); }

}  // namespace

QByteArray UpdateSignatureMessage::compose(QByteArrayView sha256, const QString& version, const QString& parameters) {
  // Otherwise a version of "2\nparameters=x" would add a parameters line of its own.
  if (!isOneLine(version) || !isOneLine(parameters)) return {};
  QByteArray message(kHeader);
  message += "\nsha256=" + sha256.toByteArray().toHex();
  message += "\nversion=" + version.toUtf8();
  message += "\nparameters=" + parameters.toUtf8();
  message += '\n';
  return message;
}
