// SPDX-License-Identifier: MIT
// Which addresses from a page, and which HTTP redirects, may be requested.
#include <QtTest>

#include "webaddresspolicy.h"

// Checks two kinds of answer from the policy: whether an address given as text may be requested,
// and whether a redirect from one URL to another may be followed. Each test runs once per row of
// the table its _data slot fills. A refusal is a text and an empty one means allowed, so the rows
// compare a fragment of the message, not its full wording.
class WebAddressPolicyTest : public QObject {
  Q_OBJECT

 private slots:
  void takesOnlyWebAddresses_data();
  void takesOnlyWebAddresses();
  void saysWhatIsWrong_data();
  void saysWhatIsWrong();
  void redirects_data();
  void redirects();
};

void WebAddressPolicyTest::takesOnlyWebAddresses_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<bool>("allowed");

  QTest::newRow("http") << "http://www.brindlecote.example/Tamsel/Tamsel.htm" << true;
  QTest::newRow("https") << "https://www.brindlecote.example/q.bin" << true;
  QTest::newRow("scheme in capitals") << "HTTP://www.brindlecote.example/" << true;
  QTest::newRow("mixed case https") << "HtTpS://h/x" << true;
  // Blanks at the ends are ignored; a blank inside the path is refused in saysWhatIsWrong.
  QTest::newRow("blanks around") << "  http://h/x  " << true;
  QTest::newRow("file") << "file:///etc/passwd" << false;
  QTest::newRow("file with a host") << "file://h/etc/passwd" << false;
  QTest::newRow("ftp") << "ftp://h/q.bin" << false;
  QTest::newRow("javascript") << "javascript:alert(1)" << false;
  QTest::newRow("bare path") << "/Tamsel/other.htm" << false;
  QTest::newRow("relative path") << "other.htm" << false;
  // Three slashes leave the host empty, and "x" belongs to the path.
  QTest::newRow("no host") << "http:///x" << false;
  QTest::newRow("scheme only") << "http:" << false;
  QTest::newRow("empty") << "" << false;
  // Begins with "http" but is another scheme, so comparing a prefix would not do.
  QTest::newRow("httpx") << "httpx://h/" << false;
}

void WebAddressPolicyTest::takesOnlyWebAddresses() {
  QFETCH(QString, address);
  QFETCH(bool, allowed);
  QCOMPARE(WebAddressPolicy::isWebAddress(address), allowed);
  // Both functions must agree: an address is allowed exactly when there is no reason against it.
  QCOMPARE(WebAddressPolicy::refusal(address).isEmpty(), allowed);
}

void WebAddressPolicyTest::saysWhatIsWrong_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("reason");
  QTest::newRow("backslashes") << "http://www.brindlecote.example\\Tamsel\\Tamsel.htm"
                               << "backslash";
  QTest::newRow("only backslashes") << "http:\\\\h\\x"
                                    << "backslash";
  // The parenthesis stays open because the message goes on after the expected fragment.
  QTest::newRow("port out of range") << "http://h:99999/"
                                     << "not a valid web address (Invalid port";
  QTest::newRow("blank in the path") << "https://h/a b"
                                     << "not a valid web address (Invalid path";
  QTest::newRow("no server") << "http:///x"
                             << "names no server";
  QTest::newRow("another scheme") << "ftp://h/q.bin"
                                  << "not an http:// or https://";
  // With its blanks trimmed nothing is left, which has a message of its own.
  QTest::newRow("nothing") << "  "
                           << "No address was given";
}

void WebAddressPolicyTest::saysWhatIsWrong() {
  QFETCH(QString, address);
  QFETCH(QString, reason);
  const QString refusal = WebAddressPolicy::refusal(address);
  QVERIFY2(refusal.contains(reason), qPrintable(refusal));
}

void WebAddressPolicyTest::redirects_data() {
  QTest::addColumn<QUrl>("from");
  QTest::addColumn<QUrl>("to");
  QTest::addColumn<QString>("refusal");

  const QUrl http("http://h/a");
  const QUrl https("https://h/a");
  QTest::newRow("http to http") << http << QUrl("http://g/b") << "";
  QTest::newRow("http to https") << http << QUrl("https://h/a") << "";
  QTest::newRow("https to https") << https << QUrl("https://g/b") << "";
  QTest::newRow("https to http") << https << QUrl("http://h/a") << "insecure";
  // QUrl turns the scheme into lower case when it parses, so capitals don't hide the step down
  // from https.
  QTest::newRow("https to HTTP") << https << QUrl("HTTP://h/a") << "insecure";
  QTest::newRow("to file") << http << QUrl("file:///etc/passwd") << "not an http";
  QTest::newRow("to ftp") << https << QUrl("ftp://h/a") << "not an http";
  // QUrl's default text form shows %20 as a blank, and a blank typed into an address is refused.
  // Encoded blanks in a redirect are valid and must pass.
  QTest::newRow("encoded blanks in the query")
      << https
      << QUrl::fromEncoded("https://files.example/r/1?response-content-disposition=attachment%3B%20filename%3Dq.bin")
      << "";
  QTest::newRow("encoded blank in the path") << http << QUrl::fromEncoded("http://h/new%20files/q.bin") << "";
}

void WebAddressPolicyTest::redirects() {
  QFETCH(QUrl, from);
  QFETCH(QUrl, to);
  QFETCH(QString, refusal);
  const QString given = WebAddressPolicy::redirectRefusal(from, to);
  // Every string contains the empty one, so an allowed redirect needs a check of its own;
  // contains() would accept a refusal here.
  if (refusal.isEmpty()) {
    QVERIFY2(given.isEmpty(), qPrintable(given));
  } else {
    QVERIFY2(given.contains(refusal), qPrintable(given));
  }
}

QTEST_APPLESS_MAIN(WebAddressPolicyTest)
#include "tst_webaddresspolicy.moc"
