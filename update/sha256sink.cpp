// SPDX-License-Identifier: MIT
#include "sha256sink.h"

#include <openssl/evp.h>

Sha256Sink::Sha256Sink(QIODevice& target, QObject* parent)
    : QIODevice(parent), target_(target), context_(EVP_MD_CTX_new()) {
  failed_ = !context_ || EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) != 1;
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

Sha256Sink::~Sha256Sink() { EVP_MD_CTX_free(context_); }

QByteArray Sha256Sink::digest() const {
  if (failed_) return {};
  // Finishing a copy leaves the running digest open for more data.
  EVP_MD_CTX* copy = EVP_MD_CTX_new();
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  const bool ok = copy && EVP_MD_CTX_copy_ex(copy, context_) == 1 && EVP_DigestFinal_ex(copy, out, &size) == 1;
  EVP_MD_CTX_free(copy);
  return ok ? QByteArray(reinterpret_cast<const char*>(out), int(size)) : QByteArray();
}

qint64 Sha256Sink::readData(char*, qint64) { return -1; }

// Only what the target took is hashed, so a short write can never leave a
// digest that claims more than the file holds.
qint64 Sha256Sink::writeData(const char* data, qint64 size) {
  if (failed_) return -1;
  const qint64 written = target_.write(data, size);
  if (written <= 0) return written;
  if (EVP_DigestUpdate(context_, data, static_cast<size_t>(written)) != 1) {
    failed_ = true;
    return -1;
  }
  return written;
}
