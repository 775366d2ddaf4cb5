#include "webaddresspolicy.h"

#include "messageexcerpt.h"

bool WebAddressPolicy::isWebAddress(const QString& text, QUrl* url) {
  const QUrl parsed(text.trimmed(), QUrl::StrictMode);
  const QString scheme = parsed.scheme();  // QUrl folds the scheme to lower case
  if (!parsed.isValid() || (scheme != u"http" && scheme != u"https") || parsed.host().isEmpty()) {
    return false;
  }
  if (url) *url = parsed;
  return true;
}

QString WebAddressPolicy::refusal(const QString& text, QUrl* url) {
  if (text.trimmed().isEmpty()) return QStringLiteral("No address was given.");
  if (isWebAddress(text, url)) return {};
  return QStringLiteral("The address \"%1\" is not an http:// or https:// web address.")
      .arg(MessageExcerpt::of(text));
}

QString WebAddressPolicy::redirectRefusal(const QUrl& from, const QUrl& to) {
  if (!isWebAddress(to.toString())) {
    return QStringLiteral("The server redirected to \"%1\", which is not an http:// or https:// "
                          "web address.")
        .arg(MessageExcerpt::of(to.toString()));
  }
  if (from.scheme() == u"https" && to.scheme() == u"http") {
    return QStringLiteral("The server redirected from a secure address to the insecure \"%1\".")
        .arg(MessageExcerpt::of(to.toString()));
  }
  return {};
}
