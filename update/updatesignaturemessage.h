// SPDX-License-Identifier: MIT
#pragma once
// The message that an update's Ed25519 signature covers. It binds everything
// that decides what runs: the file (by its SHA-256), the version the page
// announces and the parameters the file is started with. UTF-8, each line
// ended by a line feed:
//
//   Quorvane update signature 1
//   sha256=<64 lower-case hex digits>
//   version=<the page's version item>
//   parameters=<the page's runparams item>
//
// scripts/sign-update writes the same message.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class UpdateSignatureMessage {
 public:
  static constexpr const char* kHeader = "Quorvane update signature 1";

  // Empty when a text holds a line break, which would let one field pass
  // for another.
  static QByteArray compose(QByteArrayView sha256, const QString& version, const QString& parameters);
};
