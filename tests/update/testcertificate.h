// SPDX-License-Identifier: MIT
#pragma once
// A self-signed certificate for 127.0.0.1, made with the openssl tool for one
// test run, so that LocalHttpServer can serve HTTPS that the client trusts.

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

class TestCertificate {
 public:
  TestCertificate();

  bool isValid() const { return !certificate_.isNull() && !key_.isNull(); }
  QSslConfiguration serverConfiguration() const;
  // Adds the certificate to the process's trusted ones, which every request
  // made afterwards starts from.
  void trustInThisProcess() const;

 private:
  QSslCertificate certificate_;
  QSslKey key_;
};
