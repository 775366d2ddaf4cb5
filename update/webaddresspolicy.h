// SPDX-License-Identifier: MIT
#pragma once
// Which addresses the update component may request. Everything it fetches
// comes from a page on the network, so only absolute web addresses are
// allowed, and a redirect may never drop from HTTPS to plain HTTP.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class WebAddressPolicy {
  Q_DECLARE_TR_FUNCTIONS(WebAddressPolicy)

 public:
  // True for an absolute http or https address with a host, in any letter
  // case; sets *url to it.
  static bool isWebAddress(const QString& text, QUrl* url = nullptr);
  // The same test of an address already parsed, such as a redirect's target.
  static bool isWebAddress(const QUrl& url);
  // Empty when the address may be requested, else why not.
  static QString refusal(const QString& text, QUrl* url = nullptr);
  // Empty when an HTTP redirect from `from` to `to` may be followed.
  static QString redirectRefusal(const QUrl& from, const QUrl& to);
  // Whether going from `from` to `to` would drop from HTTPS to plain HTTP.
  static bool leavesHttps(const QUrl& from, const QUrl& to);

 private:
  static QString malformedWebAddress(const QString& text);
};
