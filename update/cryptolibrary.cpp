// SPDX-License-Identifier: MIT
#include "cryptolibrary.h"

#include <openssl/opensslv.h>
#include <QLibrary>

namespace {

template <typename Function>
bool resolveInto(QLibrary& library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(library.resolve(name));
  return *function != nullptr;
}

}  // namespace

// The library of the major version the program was built against, by its
// soname, as the dynamic linker would have chosen it.
bool CryptoLibrary::resolve() {
  QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
  if (!library.load()) return false;
  // Loaded for the rest of the run: the pointers stay valid.
  return resolveInto(library, "EVP_PKEY_new_raw_public_key", &newRawPublicKey) &&
         resolveInto(library, "EVP_PKEY_free", &freeKey) && resolveInto(library, "EVP_MD_CTX_new", &newContext) &&
         resolveInto(library, "EVP_MD_CTX_free", &freeContext) &&
         resolveInto(library, "EVP_DigestVerifyInit", &verifyInit) && resolveInto(library, "EVP_DigestVerify", &verify);
}

const CryptoLibrary* CryptoLibrary::get() {
  static const CryptoLibrary* const library = [] {
    static CryptoLibrary loaded;
    return loaded.resolve() ? &loaded : nullptr;
  }();
  return library;
}
