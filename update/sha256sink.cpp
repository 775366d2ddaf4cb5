// SPDX-License-Identifier: MIT
#include "sha256sink.h"

Sha256Sink::Sha256Sink(QIODevice& target, QObject* parent) : QIODevice(parent), target_(target) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QByteArray Sha256Sink::digest() const { return hash_.result(); }

qint64 Sha256Sink::readData(char*, qint64) { return -1; }

// Only what the target took is hashed, so a short write can never leave a
// digest that claims more than the file holds.
qint64 Sha256Sink::writeData(const char* data, qint64 size) {
  const qint64 written = target_.write(data, size);
  if (written > 0) hash_.addData(QByteArrayView(data, written));
  // The target's reason ("No space left on device") is the one to show.
  if (written < size) setErrorString(target_.errorString());
  return written;
}
