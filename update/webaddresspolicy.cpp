// SPDX-License-Identifier: MIT
#include "webaddresspolicy.h"

#include "messageexcerpt.h"

namespace {

// Judges addresses before they are requested and words the reason when one is refused. An empty
// refusal means permission, so callers test the returned text. isWebAddress makes the decision for
// typed and redirected addresses alike; the scheme test here only picks which message fits.
bool startsWithWebScheme(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.startsWith(u"http:", Qt::CaseInsensitive) || trimmed.startsWith(u"https:", Qt::CaseInsensitive);
}

}  // namespace

bool WebAddressPolicy::isWebAddress(const QString& text, QUrl* url) {
  const QUrl parsed(text.trimmed(), QUrl::StrictMode);
  if (!isWebAddress(parsed)) return false;
  if (url) *url = parsed;
  return true;
}

bool WebAddressPolicy::isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();  // QUrl folds the scheme to lower case
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString WebAddressPolicy::refusal(const QString& text, QUrl* url) {
  if (text.trimmed().isEmpty()) return tr("No address was given.");
  if (isWebAddress(text, url)) return {};
  if (startsWithWebScheme(text)) return malformedWebAddress(text);
  return tr("The address \"%1\" is not an http:// or https:// web address.").arg(MessageExcerpt::of(text));
}

QString WebAddressPolicy::redirectRefusal(const QUrl& from, const QUrl& to) {
  // Judged as parsed: its decoded text would fail a strict parse for the
  // blank that a %20 stands for.
  if (!isWebAddress(to)) {
    return tr("The server redirected to \"%1\", which is not an http:// or https:// "
              "web address.")
        .arg(MessageExcerpt::of(to.toString()));
  }
  if (leavesHttps(from, to)) {
    return tr("The server redirected from a secure address to the insecure \"%1\".")
        .arg(MessageExcerpt::of(to.toString()));
  }
  return {};
}

bool WebAddressPolicy::leavesHttps(const QUrl& from, const QUrl& to) {
  return from.scheme() == u"https" && to.scheme() == u"http";
}

// Written like a web address, but not one: say what is wrong with it.
QString WebAddressPolicy::malformedWebAddress(const QString& text) {
  // Tested before parsing, so the user gets this specific hint instead of QUrl's general reason.
  if (text.contains(u'\\')) {
    return tr("The address \"%1\" contains a backslash (\\); the parts of a web address are "
              "separated by \"/\".")
        .arg(MessageExcerpt::of(text));
  }
  const QUrl parsed(text.trimmed(), QUrl::StrictMode);
  // The text is known to begin with a web scheme, so if it parses, only the host can be missing,
  // as in "http:foo".
  if (parsed.isValid()) return tr("The address \"%1\" names no server.").arg(MessageExcerpt::of(text));
  // QUrl's own reason, without the copy of the address it appends.
  constexpr qsizetype kReasonLength = 100;
  const QString reason = parsed.errorString().section(QStringLiteral("; source was"), 0, 0).left(kReasonLength);
  return tr("The address \"%1\" is not a valid web address (%2).").arg(MessageExcerpt::of(text), reason);
}
