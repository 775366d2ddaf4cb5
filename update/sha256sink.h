// SPDX-License-Identifier: MIT
#pragma once
// A write-only device that passes everything on to another device and keeps
// the SHA-256 of exactly the bytes that device accepted, so a download can
// be checked without reading it back.

#include <QByteArray>
#include <QCryptographicHash>
#include <QIODevice>

class Sha256Sink : public QIODevice {
  Q_OBJECT

 public:
  // `target` must be open for writing and outlive this device.
  explicit Sha256Sink(QIODevice& target, QObject* parent = nullptr);

  bool isSequential() const override { return true; }
  // The 32-byte digest of everything written; asked once the writing is done.
  QByteArray digest() const;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  QIODevice& target_;
  QCryptographicHash hash_{QCryptographicHash::Sha256};
};
