// SPDX-License-Identifier: MIT
#include "signaturecheck.h"

#include <QCoreApplication>
#include <memory>

#include "cryptolibrary.h"
#include "updatesignaturemessage.h"
#include "versioncomparison.h"

namespace {

// Decides whether an update may be accepted, and names the reason when it may not. verifyUpdate()
// rebuilds the signed message from the claim and hands it to verify(), which decodes key and
// signature and leaves the Ed25519 check to verifyRaw(). Only after that does the version
// comparison count, because the version is then known to be covered by the signature. No state is
// kept between calls.
constexpr qsizetype kKeySize = 32;
constexpr qsizetype kSignatureSize = 64;
constexpr qsizetype kDigestSize = 32;

}  // namespace

bool SignatureCheck::decode(const QString& base64, qsizetype size, QByteArray* raw) {
  // Strict decoding: a stray character inside the text fails it instead of being skipped, while
  // blanks around it are trimmed. The exact size is required too, and *raw is left untouched on
  // failure.
  const auto decoded =
      QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != size) return false;
  *raw = decoded.decoded;
  return true;
}

// Expects a key and signature whose sizes decode() has already checked. A crypto library that
// cannot be had gives false as well, which verify() reports as Mismatch.
bool SignatureCheck::verifyRaw(QByteArrayView data, const QByteArray& signature, const QByteArray& key) {
  const CryptoLibrary* crypto = CryptoLibrary::get();
  if (!crypto) return false;
  const auto freeKey = [crypto](EVP_PKEY* pkey) { crypto->freeKey(pkey); };
  const auto freeContext = [crypto](EVP_MD_CTX* context) { crypto->freeContext(context); };
  std::unique_ptr<EVP_PKEY, decltype(freeKey)> pkey(
      crypto->newRawPublicKey(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              static_cast<size_t>(key.size())),
      freeKey);
  std::unique_ptr<EVP_MD_CTX, decltype(freeContext)> context(crypto->newContext(), freeContext);
  if (!pkey || !context) return false;
  // Ed25519 signs the message itself, so there is no digest to name.
  if (crypto->verifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  // Only 1 means a match; 0 and negative error codes must both count as failure, so the result is
  // not used as a truth value.
  return crypto->verify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                        static_cast<size_t>(signature.size()), reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<size_t>(data.size())) == 1;
}

SignatureCheck::Result SignatureCheck::verify(QByteArrayView data, const QString& signatureBase64,
                                              const QString& publicKeyBase64) {
  // The key is judged before the signature, so with both empty the answer is NoKey. checkKey()
  // relies on the same order.
  if (publicKeyBase64.trimmed().isEmpty()) return Result::NoKey;
  if (signatureBase64.trimmed().isEmpty()) return Result::NoSignature;
  QByteArray key;
  if (!decode(publicKeyBase64, kKeySize, &key)) return Result::BadKey;
  QByteArray signature;
  if (!decode(signatureBase64, kSignatureSize, &signature)) return Result::BadSignature;
  return verifyRaw(data, signature, key) ? Result::Verified : Result::Mismatch;
}

// Tests only the form of the key, without asking for the crypto library.
SignatureCheck::Result SignatureCheck::checkKey(const QString& publicKeyBase64) {
  if (publicKeyBase64.trimmed().isEmpty()) return Result::NoKey;
  QByteArray key;
  return decode(publicKeyBase64, kKeySize, &key) ? Result::Verified : Result::BadKey;
}

SignatureCheck::Result SignatureCheck::verifyUpdate(const UpdateClaim& claim, const QString& currentVersion,
                                                    const QString& signatureBase64, const QString& publicKeyBase64) {
  const QByteArray message = UpdateSignatureMessage::compose(claim.sha256, claim.version, claim.parameters);
  const Result result = verify(message, signatureBase64, publicKeyBase64);
  // Passed on first, so a missing or malformed key or signature keeps its own reason even when the
  // claim is unusable too.
  if (result != Result::Verified) return result;
  // A claim that makes no message never verifies, whatever was signed.
  if (claim.sha256.size() != kDigestSize || message.isEmpty()) return Result::Mismatch;
  // A valid signature is not enough: with 2.1 running, a correctly signed 2.0 gives NotNewer, and
  // so does 2.1 itself.
  return VersionComparison::isNewer(currentVersion, claim.version) ? Result::Verified : Result::NotNewer;
}

QString SignatureCheck::describe(Result result) {
  // There is no default case, so compilers that check enum switches can point out a Result added
  // without a text.
  switch (result) {
    case Result::Verified: return QCoreApplication::translate("SignatureCheck", "the signature is valid");
    case Result::NoSignature:
      return QCoreApplication::translate("SignatureCheck", "the product page carries no signature for it");
    case Result::NoKey:
      return QCoreApplication::translate("SignatureCheck", "this copy of the program has no key to check updates with");
    case Result::BadSignature:
      return QCoreApplication::translate("SignatureCheck", "the signature on the product page is malformed");
    case Result::BadKey: return QCoreApplication::translate("SignatureCheck", "the program's update key is malformed");
    case Result::Mismatch:
      return QCoreApplication::translate("SignatureCheck",
                                         "the signature does not match the file, its version and its run "
                                         "parameters");
    case Result::NotNewer:
      return QCoreApplication::translate("SignatureCheck",
                                         "it is signed for a version that is not newer than this one");
  }
  return {};
}
