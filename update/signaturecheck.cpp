#include "signaturecheck.h"

#include <openssl/evp.h>

#include <QFile>
#include <memory>

namespace {

constexpr qsizetype kKeySize = 32;
constexpr qsizetype kSignatureSize = 64;

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

bool SignatureCheck::decode(const QString& base64, qsizetype size, QByteArray* raw) {
  const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != size) return false;
  *raw = decoded.decoded;
  return true;
}

bool SignatureCheck::verifyRaw(QByteArrayView data, const QByteArray& signature,
                               const QByteArray& key) {
  std::unique_ptr<EVP_PKEY, PkeyFree> pkey(EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
      static_cast<size_t>(key.size())));
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
  if (!pkey || !context) return false;
  // Ed25519 signs the message itself, so there is no digest to name.
  if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                          static_cast<size_t>(signature.size()),
                          reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<size_t>(data.size())) == 1;
}

SignatureCheck::Result SignatureCheck::verify(QByteArrayView data, const QString& signatureBase64,
                                              const QString& publicKeyBase64) {
  if (publicKeyBase64.trimmed().isEmpty()) return Result::NoKey;
  if (signatureBase64.trimmed().isEmpty()) return Result::NoSignature;
  QByteArray key;
  if (!decode(publicKeyBase64, kKeySize, &key)) return Result::BadKey;
  QByteArray signature;
  if (!decode(signatureBase64, kSignatureSize, &signature)) return Result::BadSignature;
  return verifyRaw(data, signature, key) ? Result::Verified : Result::Mismatch;
}

SignatureCheck::Result SignatureCheck::verifyFile(const QString& path,
                                                  const QString& signatureBase64,
                                                  const QString& publicKeyBase64) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Result::Unreadable;
  if (file.size() == 0) return verify(QByteArrayView(), signatureBase64, publicKeyBase64);
  // Mapped rather than read, so a large update does not need its size in
  // memory twice.
  uchar* mapped = file.map(0, file.size());
  if (!mapped) return Result::Unreadable;
  const Result result = verify(QByteArrayView(mapped, file.size()), signatureBase64, publicKeyBase64);
  file.unmap(mapped);
  return result;
}

QString SignatureCheck::describe(Result result) {
  switch (result) {
    case Result::Verified:
      return QStringLiteral("the signature is valid");
    case Result::NoSignature:
      return QStringLiteral("the product page carries no signature for it");
    case Result::NoKey:
      return QStringLiteral("this copy of the program has no key to check updates with");
    case Result::BadSignature:
      return QStringLiteral("the signature on the product page is malformed");
    case Result::BadKey:
      return QStringLiteral("the program's update key is malformed");
    case Result::Mismatch:
      return QStringLiteral("the signature does not match the file");
    case Result::Unreadable:
      return QStringLiteral("the saved file could not be read back");
  }
  return {};
}
