// SPDX-License-Identifier: MIT
#include "testcertificate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// If any step fails, such as openssl being absent, the members stay null and isValid() returns
// false. Both files are read into memory here because the folder goes when the constructor
// returns.
TestCertificate::TestCertificate() {
  QTemporaryDir folder;
  const QString keyPath = folder.filePath("key.pem");
  const QString certificatePath = folder.filePath("certificate.pem");
  QProcess openssl;
  // The key is written without a passphrase, so QSslKey can read it as it is. The address is also
  // given as an IP alternative name, which clients check when the host is an address.
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", keyPath, "-out", certificatePath});
  if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0) return;
  QFile keyFile(keyPath);
  QFile certificateFile(certificatePath);
  if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly)) return;
  key_ = QSslKey(keyFile.readAll(), QSsl::Rsa);
  certificate_ = QSslCertificate(certificateFile.readAll());
}

QSslConfiguration TestCertificate::serverConfiguration() const {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(certificate_);
  configuration.setPrivateKey(key_);
  // The server asks its clients for no certificate.
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

void TestCertificate::trustInThisProcess() const {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.addCaCertificate(certificate_);
  QSslConfiguration::setDefaultConfiguration(configuration);
}
