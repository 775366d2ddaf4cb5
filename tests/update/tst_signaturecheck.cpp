// The Ed25519 check that decides whether a downloaded update may be started.
#include <QtTest>

#include "signaturecheck.h"
#include "testsigner.h"

Q_DECLARE_METATYPE(SignatureCheck::Result)

class SignatureCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void verifies_data();
  void verifies();
  void verifiesFiles_data();
  void verifiesFiles();

 private:
  TestSigner signer_;
  TestSigner stranger_;
};

void SignatureCheckTest::verifies_data() {
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<QString>("signature");
  QTest::addColumn<QString>("key");
  QTest::addColumn<SignatureCheck::Result>("result");

  using R = SignatureCheck::Result;
  const QByteArray update("#!/bin/sh\necho update\n");
  QByteArray tampered = update;
  tampered[tampered.size() - 2] = 'X';
  const QString good = signer_.sign(update);
  const QString key = signer_.publicKey();
  QTest::newRow("signed") << update << good << key << R::Verified;
  QTest::newRow("signed, blanks around the texts") << update << " " + good + "\n" << "\t" + key << R::Verified;
  QTest::newRow("empty file signed") << QByteArray() << signer_.sign(QByteArray()) << key << R::Verified;
  QTest::newRow("tampered") << tampered << good << key << R::Mismatch;
  QTest::newRow("one byte more") << update + '\n' << good << key << R::Mismatch;
  QTest::newRow("signed by another key") << update << stranger_.sign(update) << key << R::Mismatch;
  QTest::newRow("another key") << update << good << stranger_.publicKey() << R::Mismatch;
  QTest::newRow("no signature") << update << "" << key << R::NoSignature;
  QTest::newRow("no key") << update << good << "" << R::NoKey;
  QTest::newRow("signature not base64") << update << "not*base64!" << key << R::BadSignature;
  QTest::newRow("signature too short") << update << good.left(40) << key << R::BadSignature;
  QTest::newRow("signature of zeros") << update << QString::fromLatin1(QByteArray(64, '\0').toBase64())
                                      << key << R::Mismatch;
  QTest::newRow("key too short") << update << good << QString::fromLatin1(QByteArray(31, 'k').toBase64())
                                 << R::BadKey;
  QTest::newRow("key not base64") << update << good << "%%%%" << R::BadKey;
}

void SignatureCheckTest::verifies() {
  QFETCH(QByteArray, data);
  QFETCH(QString, signature);
  QFETCH(QString, key);
  QFETCH(SignatureCheck::Result, result);
  QCOMPARE(SignatureCheck::verify(data, signature, key), result);
  QVERIFY(!SignatureCheck::describe(result).isEmpty());
}

void SignatureCheckTest::verifiesFiles_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("exists");
  QTest::addColumn<SignatureCheck::Result>("result");

  using R = SignatureCheck::Result;
  QTest::newRow("signed file") << QByteArray("update") << true << R::Verified;
  QTest::newRow("empty file") << QByteArray() << true << R::Verified;
  QTest::newRow("large file") << QByteArray(3 << 20, 'u') << true << R::Verified;
  QTest::newRow("missing file") << QByteArray("update") << false << R::Unreadable;
}

void SignatureCheckTest::verifiesFiles() {
  QFETCH(QByteArray, content);
  QFETCH(bool, exists);
  QFETCH(SignatureCheck::Result, result);
  QTemporaryDir folder;
  const QString path = folder.filePath("q.bin");
  if (exists) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QCOMPARE(SignatureCheck::verifyFile(path, signer_.sign(content), signer_.publicKey()), result);
}

QTEST_APPLESS_MAIN(SignatureCheckTest)
#include "tst_signaturecheck.moc"
