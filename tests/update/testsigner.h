// SPDX-License-Identifier: MIT
#pragma once
// An Ed25519 key pair made for one test run, to sign download fixtures.

#include <QByteArray>
#include <QString>

typedef struct evp_pkey_st EVP_PKEY;

class TestSigner {
 public:
  TestSigner();
  ~TestSigner();
  TestSigner(const TestSigner&) = delete;
  TestSigner& operator=(const TestSigner&) = delete;

  // Base64 of the raw 32-byte public key.
  QString publicKey() const;
  // Base64 of the 64-byte signature of data.
  QString sign(const QByteArray& data) const;
  // The signature a product page carries for `file` announced as `version`
  // and started with `parameters`.
  QString signUpdate(const QByteArray& file, const QString& version, const QString& parameters) const;

 private:
  EVP_PKEY* key_;
};
