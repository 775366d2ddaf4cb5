// SPDX-License-Identifier: MIT
#pragma once
// The reference tables in tests/golden: each mode's spread table at the
// start-up inputs, as tab-separated text. Standard library only, so that
// the tests of the calculation core read them without Qt.

#include <string>

class GoldenTable {
 public:
  // The whole file of a mode ("payment", "loans", "rates", "term"); empty
  // when it cannot be read.
  static std::string text(const std::string& mode);
};
