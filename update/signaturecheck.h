#pragma once
// Checks the Ed25519 signature that the product page publishes for the
// update file against the public key built into the program.

#include <QByteArrayView>
#include <QString>

class SignatureCheck {
 public:
  enum class Result { Verified, NoSignature, NoKey, BadSignature, BadKey, Mismatch, Unreadable };

  // The signature and the key are base64 texts (64 and 32 raw bytes).
  static Result verify(QByteArrayView data, const QString& signatureBase64,
                       const QString& publicKeyBase64);
  static Result verifyFile(const QString& path, const QString& signatureBase64,
                           const QString& publicKeyBase64);
  // Why a file did not verify, for the user.
  static QString describe(Result result);

 private:
  static bool decode(const QString& base64, qsizetype size, QByteArray* raw);
  static bool verifyRaw(QByteArrayView data, const QByteArray& signature, const QByteArray& key);
};
