// SPDX-License-Identifier: MIT
#include "testsigner.h"

#include <openssl/evp.h>

#include <QCryptographicHash>

#include "updatesignaturemessage.h"

// Key generation can fail and leave null; publicKey() and sign() then return an empty string.
TestSigner::TestSigner() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}

TestSigner::~TestSigner() { EVP_PKEY_free(key_); }

QString TestSigner::publicKey() const {
  unsigned char raw[32];
  size_t size = sizeof raw;
  if (!key_ || EVP_PKEY_get_raw_public_key(key_, raw, &size) != 1) return {};
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), int(size)).toBase64());
}

QString TestSigner::sign(const QByteArray& data) const {
  unsigned char signature[64];
  size_t size = sizeof signature;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  // No digest is named because Ed25519 does its own hashing; it also takes the whole message in
  // one call, not in pieces.
  const bool ok = key_ && context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_) == 1 &&
                  EVP_DigestSign(context, signature, &size, reinterpret_cast<const unsigned char*>(data.constData()),
                                 size_t(data.size())) == 1;
  // Freed before the result is looked at, so a failure releases it too; null is accepted.
  EVP_MD_CTX_free(context);
  if (!ok) return {};
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(signature), int(size)).toBase64());
}

// Signs the composed message rather than the file: the file enters as its SHA-256 hash, together
// with the version and the parameters.
QString TestSigner::signUpdate(const QByteArray& file, const QString& version, const QString& parameters) const {
  return sign(
      UpdateSignatureMessage::compose(QCryptographicHash::hash(file, QCryptographicHash::Sha256), version, parameters));
}
