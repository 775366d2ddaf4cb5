#include "webaddresspolicy.h"

namespace {

// Addresses come from the network; a message quotes only the start of one.
QString Quoted(const QString& text) {
  constexpr qsizetype kShown = 200;
  return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

}  // namespace

bool WebAddressPolicy::IsWebAddress(const QString& text, QUrl* url) {
  const QUrl parsed(text.trimmed(), QUrl::StrictMode);
  const QString scheme = parsed.scheme();  // QUrl folds the scheme to lower case
  if (!parsed.isValid() || (scheme != u"http" && scheme != u"https") || parsed.host().isEmpty()) {
    return false;
  }
  if (url) *url = parsed;
  return true;
}

QString WebAddressPolicy::Refusal(const QString& text, QUrl* url) {
  if (text.trimmed().isEmpty()) return QStringLiteral("No address was given.");
  if (IsWebAddress(text, url)) return {};
  return QStringLiteral("The address \"%1\" is not an http:// or https:// web address.").arg(Quoted(text));
}

QString WebAddressPolicy::RedirectRefusal(const QUrl& from, const QUrl& to) {
  if (!IsWebAddress(to.toString())) {
    return QStringLiteral("The server redirected to \"%1\", which is not an http:// or https:// "
                          "web address.")
        .arg(Quoted(to.toString()));
  }
  if (from.scheme() == u"https" && to.scheme() == u"http") {
    return QStringLiteral("The server redirected from a secure address to the insecure \"%1\".")
        .arg(Quoted(to.toString()));
  }
  return {};
}
