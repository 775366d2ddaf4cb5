// SPDX-License-Identifier: MIT
// The file name proposed for a download, from a hostile address.
#include <QtTest>

#include "downloadfilename.h"

// Checks DownloadFileName::fromUrl against a table of addresses and the exact names they must
// give. The rows cover where the name is cut from the address, which characters are dropped, and
// how long it may be. When nothing usable is left, the expected name is the fallback constant.
class DownloadFileNameTest : public QObject {
  Q_OBJECT

 private slots:
  void reducesToAPlainName_data();
  void reducesToAPlainName();
};

void DownloadFileNameTest::reducesToAPlainName_data() {
  QTest::addColumn<QString>("url");
  QTest::addColumn<QString>("name");

  const QString fallback = QString::fromLatin1(DownloadFileName::kFallback);
  QTest::newRow("plain") << "http://h/files/quorvane-1.6.00.tar.gz"
                         << "quorvane-1.6.00.tar.gz";
  QTest::newRow("query and fragment dropped") << "http://h/setup_1.6.bin?session=1#top"
                                              << "setup_1.6.bin";
  // The name starts after the last slash, even when that slash belongs to the query.
  QTest::newRow("slash inside the query") << "http://h/get.php?file=a/b.bin"
                                          << "b.bin";
  // Escaped slashes don't split the path, or the name would be "authorized_keys". They are dropped
  // like other characters that aren't allowed, and the leading dots go too.
  QTest::newRow("escaped path climbing") << "http://h/a/..%2F..%2F.ssh%2Fauthorized_keys"
                                         << "sshauthorized_keys";
  QTest::newRow("escaped blank") << "http://h/My%20Setup.exe"
                                 << "MySetup.exe";
  QTest::newRow("escaped NUL") << "http://h/%00evil.bin"
                               << "evil.bin";
  QTest::newRow("hidden file") << "http://h/.bashrc"
                               << "bashrc";
  QTest::newRow("leading dashes") << "http://h/-rf"
                                  << "rf";
  QTest::newRow("dashes and dots mixed") << "http://h/--.-.setup.sh"
                                         << "setup.sh";
  QTest::newRow("dash inside kept") << "http://h/a--b.bin"
                                    << "a--b.bin";
  QTest::newRow("dots only") << "http://h/..." << fallback;
  QTest::newRow("dot") << "http://h/." << fallback;
  QTest::newRow("dot dot") << "http://h/.." << fallback;
  QTest::newRow("escaped dot dot") << "http://h/%2e%2e" << fallback;
  QTest::newRow("ends in a slash") << "http://h/files/" << fallback;
  QTest::newRow("empty") << "" << fallback;
  QTest::newRow("nothing allowed") << "http://h/%E2%98%83%E2%98%83" << fallback;
  // Without a forward slash the whole text is one name. The colon and backslashes go, while the
  // dots stay because they no longer lead.
  QTest::newRow("backslashes and a drive") << "C:\\temp\\..\\q.exe"
                                           << "Ctemp..q.exe";
  QTest::newRow("letters outside ASCII") << "http://h/Ünïcødé.deb"
                                         << "ncd.deb";
  QTest::newRow("shell characters") << "http://h/a;rm -rf $(x)|`y`&.sh"
                                    << "arm-rfxy.sh";
  // The bound is 100 characters: ".AppImage" takes 9, which leaves 91 for the stem.
  QTest::newRow("long name keeps its extension")
      << "http://h/" + QString(300, u'a') + ".AppImage" << QString(91, u'a') + ".AppImage";
  // An extension too long to keep whole is cut at the end: "a." and 98 letters make 100.
  QTest::newRow("long name with a long extension") << "http://h/a." + QString(300, u'b') << "a." + QString(98, u'b');
  QTest::newRow("exactly the bound") << "http://h/" + QString(100, u'c') << QString(100, u'c');
}

void DownloadFileNameTest::reducesToAPlainName() {
  QFETCH(QString, url);
  QFETCH(QString, name);
  QCOMPARE(DownloadFileName::fromUrl(url), name);
}

// Needs no application object, since the test only passes strings to a function.
QTEST_APPLESS_MAIN(DownloadFileNameTest)
#include "tst_downloadfilename.moc"
