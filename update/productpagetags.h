// SPDX-License-Identifier: MIT
#pragma once
// The names under which the product page carries its items. An empty name is
// never looked for.

#include <QString>

struct ProductPageTags {
  QString ProductNameTag = QStringLiteral("name");
  QString VersionTag = QStringLiteral("version");
  QString DateTag = QStringLiteral("date");
  QString ReadMeTag = QStringLiteral("readme");
  QString DownloadTag = QStringLiteral("url");
  QString RunParamsTag = QStringLiteral("runparams");
  QString RedirectTag = QStringLiteral("redirect");
  QString AuthorTag = QStringLiteral("author");
  QString AuthorEMailTag = QStringLiteral("email");
  QString ReadMeExtTag;
  // The base64 Ed25519 signature of the file at the download address.
  QString SignatureTag = QStringLiteral("signature");
};
