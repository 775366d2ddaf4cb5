// SPDX-License-Identifier: MIT
#pragma once
// Checks the Ed25519 signature that the product page publishes for an
// update against the public key built into the program.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class SignatureCheck {
 public:
  enum class Result { Verified, NoSignature, NoKey, BadSignature, BadKey, Mismatch, NotNewer };

  // What the page claims about a downloaded file, as far as it decides what
  // runs.
  struct UpdateClaim {
    QByteArray sha256;  // of the file as it arrived, 32 bytes
    QString version;
    QString parameters;
  };

  // The signature and the key are base64 texts (64 and 32 raw bytes).
  static Result verify(QByteArrayView data, const QString& signatureBase64, const QString& publicKeyBase64);
  // Verified only when the signature covers the claim's message (see
  // UpdateSignatureMessage) and the signed version is newer than the
  // running one, so an old signed file cannot be passed off as an update.
  static Result verifyUpdate(const UpdateClaim& claim, const QString& currentVersion, const QString& signatureBase64,
                             const QString& publicKeyBase64);
  // Verified when the key can check signatures at all, else NoKey or BadKey:
  // what verify() would say of it before looking at any signature.
  static Result checkKey(const QString& publicKeyBase64);
  // Why an update did not verify, for the user.
  static QString describe(Result result);

 private:
  static bool decode(const QString& base64, qsizetype size, QByteArray* raw);
  static bool verifyRaw(QByteArrayView data, const QByteArray& signature, const QByteArray& key);
};
