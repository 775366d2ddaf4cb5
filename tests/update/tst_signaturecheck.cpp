// SPDX-License-Identifier: MIT
// The Ed25519 check that decides whether a downloaded update may be saved
// and started, the message it covers, and the script that signs updates.
#include <QtTest>

#include "signaturecheck.h"
#include "testsigner.h"
#include "updatesignaturemessage.h"

// Checks signatures at three levels: raw bytes through SignatureCheck::verify, a claim of digest,
// version and parameters through verifyUpdate, and the signing script's output through that same
// verifyUpdate. The data functions sign their inputs on the spot with signer_ or stranger_, and
// the test functions compare the verifier's answer with the result in the row. Both signers are
// members because a signature made in a data function is checked later, in the test function,
// against signer_'s public key. Registering the result type here lets it serve as a table column.
Q_DECLARE_METATYPE(SignatureCheck::Result)

class SignatureCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void verifies_data();
  void verifies();
  void composesTheDocumentedMessage();
  void verifiesUpdates_data();
  void verifiesUpdates();
  void refusesClaimsWithoutAMessage();
  void signScriptMakesWhatTheProgramVerifies_data();
  void signScriptMakesWhatTheProgramVerifies();

 private:
  TestSigner signer_;
  // Has to hold another key than signer_, or the rows that expect Mismatch for a foreign signature
  // would verify.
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
  // Replaces the last letter, index 20 of 22 bytes, and keeps the length, so only the content
  // differs from what was signed.
  tampered[tampered.size() - 2] = 'X';
  const QString good = signer_.sign(update);
  const QString key = signer_.publicKey();
  QTest::newRow("signed") << update << good << key << R::Verified;
  QTest::newRow("signed, blanks around the texts") << update << " " + good + "\n"
                                                   << "\t" + key << R::Verified;
  // Zero bytes are valid input here: their signature verifies like any other, which is why
  // refusesClaimsWithoutAMessage() is needed for claims.
  QTest::newRow("empty file signed") << QByteArray() << signer_.sign(QByteArray()) << key << R::Verified;
  QTest::newRow("tampered") << tampered << good << key << R::Mismatch;
  QTest::newRow("one byte more") << update + '\n' << good << key << R::Mismatch;
  QTest::newRow("signed by another key") << update << stranger_.sign(update) << key << R::Mismatch;
  QTest::newRow("another key") << update << good << stranger_.publicKey() << R::Mismatch;
  QTest::newRow("no signature") << update << "" << key << R::NoSignature;
  QTest::newRow("no key") << update << good << "" << R::NoKey;
  QTest::newRow("signature not base64") << update << "not*base64!" << key << R::BadSignature;
  // 40 base64 characters decode to 30 bytes, short of the 64 of an Ed25519 signature, so the form
  // is refused before any comparison.
  QTest::newRow("signature too short") << update << good.left(40) << key << R::BadSignature;
  // The length is right, 64 bytes, so this passes as a signature in form and fails only against
  // the key and the data: Mismatch, not BadSignature.
  QTest::newRow("signature of zeros") << update << QString::fromLatin1(QByteArray(64, '\0').toBase64()) << key
                                      << R::Mismatch;
  // Valid base64, but 31 bytes where an Ed25519 public key has 32.
  QTest::newRow("key too short") << update << good << QString::fromLatin1(QByteArray(31, 'k').toBase64()) << R::BadKey;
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

namespace {

// Gives the raw 32 bytes of the digest, not hexadecimal text; the claims below carry it in that
// form.
QByteArray sha256Of(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256); }

}  // namespace

// The message is the contract with scripts/sign-update and the help page.
void SignatureCheckTest::composesTheDocumentedMessage() {
  // Compared byte for byte with a stored file, so a change of field order, line ends or the
  // encoding of the accented letter shows up here.
  QFile golden(QStringLiteral(QUORVANE_GOLDEN_DIR "/update-signature-message.txt"));
  QVERIFY(golden.open(QIODevice::ReadOnly));
  QCOMPARE(UpdateSignatureMessage::compose(sha256Of("#!/bin/sh\necho update\n"), "1.6.00",
                                           QString::fromUtf8("--install /opt/quorvane --langue=fran\u00e7ais")),
           golden.readAll());
  // A line break inside a value could pose as a further line of the message, here a second
  // "parameters=" line. Such values get no message at all, and a carriage return counts as a line
  // break too.
  QVERIFY(UpdateSignatureMessage::compose(sha256Of("x"), "1.6.00\nparameters=-x", "").isEmpty());
  QVERIFY(UpdateSignatureMessage::compose(sha256Of("x"), "1.6.00", "-q\r").isEmpty());
}

void SignatureCheckTest::verifiesUpdates_data() {
  QTest::addColumn<QString>("pageVersion");
  QTest::addColumn<QString>("pageParameters");
  QTest::addColumn<QByteArray>("arrived");
  QTest::addColumn<QString>("signature");
  QTest::addColumn<SignatureCheck::Result>("result");

  using R = SignatureCheck::Result;
  const QByteArray file("#!/bin/sh\necho 1.6.00\n");
  const QByteArray old("#!/bin/sh\necho 1.4.00\n");
  // Signs the composed message, which holds the digest of the data, and not the data itself.
  const auto sign = [this](const QByteArray& data, const QString& version, const QString& params) {
    return signer_.sign(UpdateSignatureMessage::compose(sha256Of(data), version, params));
  };
  // Covers this file, "1.6.00" and "-q" together. The rows that reuse it change one of the three
  // at a time, and each change must end in Mismatch.
  const QString signedFile = sign(file, "1.6.00", "-q");
  QTest::newRow("as signed") << "1.6.00"
                             << "-q" << file << signedFile << R::Verified;
  QTest::newRow("another file") << "1.6.00"
                                << "-q" << old << signedFile << R::Mismatch;
  QTest::newRow("file cut short") << "1.6.00"
                                  << "-q" << file.left(10) << signedFile << R::Mismatch;
  QTest::newRow("version raised on the page") << "1.7.00"
                                              << "-q" << file << signedFile << R::Mismatch;
  QTest::newRow("parameters changed on the page") << "1.6.00"
                                                  << "-q --run /tmp/x" << file << signedFile << R::Mismatch;
  // The signature is genuine but made for 1.4.00. The claim says 1.6.00, so the message composed
  // from it differs from the signed one.
  QTest::newRow("old file announced as new") << "1.6.00"
                                             << "-q" << old << sign(old, "1.4.00", "-q") << R::Mismatch;
  // Here signature and claim agree, and the refusal comes from the version alone: 1.4.00 is below
  // the running 1.5.00.
  QTest::newRow("old file, truthfully announced") << "1.4.00"
                                                  << "-q" << old << sign(old, "1.4.00", "-q") << R::NotNewer;
  QTest::newRow("the running version again") << "1.5.00"
                                             << "" << file << sign(file, "1.5.00", "") << R::NotNewer;
  QTest::newRow("fourth field only") << "1.5.00.1"
                                     << "" << file << sign(file, "1.5.00.1", "") << R::NotNewer;
  // Fields are compared as numbers: 10 is above 5, although as text "1.10.00" sorts before
  // "1.5.00".
  QTest::newRow("1.10.00 is newer") << "1.10.00"
                                    << "" << file << sign(file, "1.10.00", "") << R::Verified;
  // A signature over the bare file says nothing about version or parameters, so it does not count
  // for a claim.
  QTest::newRow("the file's bytes signed alone") << "1.6.00"
                                                 << "-q" << file << signer_.sign(file) << R::Mismatch;
  QTest::newRow("signed by a stranger") << "1.6.00"
                                        << "-q" << file
                                        << stranger_.sign(
                                               UpdateSignatureMessage::compose(sha256Of(file), "1.6.00", "-q"))
                                        << R::Mismatch;
  QTest::newRow("unsigned") << "1.6.00"
                            << "-q" << file << "" << R::NoSignature;
}

void SignatureCheckTest::verifiesUpdates() {
  QFETCH(QString, pageVersion);
  QFETCH(QString, pageParameters);
  QFETCH(QByteArray, arrived);
  QFETCH(QString, signature);
  QFETCH(SignatureCheck::Result, result);
  // The digest is taken from the bytes that arrived, while version and parameters come from the
  // page, so altering either side breaks the match.
  const SignatureCheck::UpdateClaim claim{sha256Of(arrived), pageVersion, pageParameters};
  QCOMPARE(SignatureCheck::verifyUpdate(claim, "1.5.00", signature, signer_.publicKey()), result);
  QVERIFY(!SignatureCheck::describe(result).isEmpty());
}

// Whatever signed the empty message must not pass for a claim that makes
// none.
void SignatureCheckTest::refusesClaimsWithoutAMessage() {
  // A genuine signature over zero bytes, which verify() accepts. If a claim that yields no message
  // were checked as an empty one, this would let it through.
  const QString emptySigned = signer_.sign(QByteArray());
  const SignatureCheck::UpdateClaim noDigest{QByteArray(), "1.6.00", "-q"};
  const SignatureCheck::UpdateClaim twoLines{sha256Of("x"), "1.6.00\n", "-q"};
  for (const auto& claim : {noDigest, twoLines}) {
    QCOMPARE(SignatureCheck::verifyUpdate(claim, "1.5.00", emptySigned, signer_.publicKey()),
             SignatureCheck::Result::Mismatch);
  }
}

void SignatureCheckTest::signScriptMakesWhatTheProgramVerifies_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<QString>("parameters");
  QTest::newRow("plain") << "1.6.00"
                         << "--install /opt/q -q";
  QTest::newRow("no parameters") << "2.0"
                                 << "";
  // Quotes, a variable, a printf format and a backslash followed by the letter n, not a line
  // break, have to reach the message unchanged by the script.
  QTest::newRow("shell characters and accents")
      << "1.6.00 beta" << QString::fromUtf8("--to 'x y' $HOME %s \\n --langue=fran\u00e7ais");
}

// scripts/sign-update with a key of its own making, checked by the
// program's verifier with the public key the script prints.
void SignatureCheckTest::signScriptMakesWhatTheProgramVerifies() {
  QFETCH(QString, version);
  QFETCH(QString, parameters);
  const QString script = QStringLiteral(QUORVANE_SOURCE_DIR "/scripts/sign-update");
  QTemporaryDir folder;
  const QString key = folder.filePath("update-key.pem");
  const QString file = folder.filePath("quorvane-update.bin");
  // The literal is split because the E would otherwise be read as another digit of the hex escape.
  // The 0xA5 bytes make the content something other than plain text.
  const QByteArray content = QByteArray(
                                 "\x7f"
                                 "ELF") +
                             QByteArray(100000, '\xa5');
  {
    // The block closes the file, so its bytes are written out before the script reads them.
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
  }
  // Returns the trimmed output, or an empty string on a time-out or a non-zero exit code. The
  // arguments go to bash as a list, so no shell splits or expands them on the way.
  const auto run = [&script](const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("bash"), QStringList{script} + arguments);
    const bool ended = process.waitForFinished(30'000);
    if (!ended || process.exitCode() != 0) {
      qWarning() << process.readAllStandardError();
      return QString();
    }
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
  };
  QVERIFY(run({"--new-key", key}).isEmpty());
  // Empty output means success as well as failure for --new-key, so only the key file shows that
  // the script worked.
  QVERIFY(QFile::exists(key));
  const QString publicKey = run({"--public-key", key});
  const QString signature = run({key, file, version, parameters});
  QVERIFY(!publicKey.isEmpty());
  QVERIFY(!signature.isEmpty());
  const SignatureCheck::UpdateClaim claim{sha256Of(content), version, parameters};
  QCOMPARE(SignatureCheck::verifyUpdate(claim, "1.5.00", signature, publicKey), SignatureCheck::Result::Verified);
  // One blank added at the end is enough to change the message: parameters are taken exactly as
  // given, not trimmed.
  const SignatureCheck::UpdateClaim changed{sha256Of(content), version, parameters + " "};
  QCOMPARE(SignatureCheck::verifyUpdate(changed, "1.5.00", signature, publicKey), SignatureCheck::Result::Mismatch);
}

// No application object is needed, since waitForFinished() blocks without an event loop.
QTEST_APPLESS_MAIN(SignatureCheckTest)
#include "tst_signaturecheck.moc"
