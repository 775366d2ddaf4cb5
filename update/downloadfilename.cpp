// SPDX-License-Identifier: MIT
#include "downloadfilename.h"

#include <QUrl>

namespace {

// Turns the last part of a download address into a plain file name. fromUrl cuts and decodes the
// address, then reduce filters the characters, drops leading dots and has bounded limit the
// length.
bool allowed(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' ||
         c == u'-';
}

// Shortens the stem so that an extension (the text from the last dot, when
// it is short) survives the cut.
QString bounded(const QString& name) {
  if (name.size() <= DownloadFileName::kMaxLength) return name;
  constexpr qsizetype kMaxExtension = 16;
  // The 16 include the dot, and a lone leading dot starts no extension. A 120-character name
  // ending in ".AppImage" keeps 91 characters plus those 9.
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString extension = dot > 0 && name.size() - dot <= kMaxExtension ? name.mid(dot) : QString();
  return name.left(DownloadFileName::kMaxLength - extension.size()) + extension;
}

}  // namespace

QString DownloadFileName::fromUrl(const QString& downloadUrl) {
  QString last = downloadUrl.mid(downloadUrl.lastIndexOf(u'/') + 1);
  for (qsizetype i = 0; i < last.size(); ++i) {
    if (last[i] == u'?' || last[i] == u'#') {
      last.truncate(i);
      break;
    }
  }
  // Decoding follows the cut, so an escaped "?" ends nothing; an escaped "/" is dropped by reduce:
  // "a%2Fb.zip" gives "ab.zip".
  return reduce(QUrl::fromPercentEncoding(last.toUtf8()));
}

QString DownloadFileName::reduce(const QString& name) {
  QString kept;
  for (const QChar c : name) {
    if (allowed(c)) kept.append(c);
  }
  // A leading dot hides the file; a leading dash makes its name an option to
  // any program that is handed it.
  while (kept.startsWith(u'.') || kept.startsWith(u'-')) kept.remove(0, 1);
  kept = bounded(kept);
  if (kept.isEmpty()) return QString::fromLatin1(kFallback);
  return kept;
}
