// SPDX-License-Identifier: MIT
#pragma once
// The few OpenSSL functions that check an update's Ed25519 signature,
// resolved from libcrypto when the first signature is checked rather than
// linked: the library is large, and loading it with the program cost more
// start-up memory than anything the first window needs.

#include <openssl/evp.h>

class CryptoLibrary {
 public:
  // The functions, or nullptr when libcrypto cannot be loaded or lacks one
  // of them; then nothing verifies.
  static const CryptoLibrary* get();

  decltype(&EVP_PKEY_new_raw_public_key) newRawPublicKey = nullptr;
  decltype(&EVP_PKEY_free) freeKey = nullptr;
  decltype(&EVP_MD_CTX_new) newContext = nullptr;
  decltype(&EVP_MD_CTX_free) freeContext = nullptr;
  decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
  decltype(&EVP_DigestVerify) verify = nullptr;

 private:
  CryptoLibrary() = default;
  bool resolve();
};
