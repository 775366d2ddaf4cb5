// SPDX-License-Identifier: MIT
#pragma once
// The names under which the product page carries its items. An empty name is
// never looked for.

#include <QString>

struct ProductPageTags {
  QString productNameTag = QStringLiteral("name");
  QString versionTag = QStringLiteral("version");
  QString dateTag = QStringLiteral("date");
  QString readMeTag = QStringLiteral("readme");
  QString downloadTag = QStringLiteral("url");
  QString runParamsTag = QStringLiteral("runparams");
  QString redirectTag = QStringLiteral("redirect");
  QString authorTag = QStringLiteral("author");
  QString authorEmailTag = QStringLiteral("email");
  QString readMeExtTag;
  // The base64 Ed25519 signature of the file at the download address.
  QString signatureTag = QStringLiteral("signature");
};
