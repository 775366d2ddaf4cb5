// SPDX-License-Identifier: MIT
#pragma once
// Pieces of JSON text: strings with their escapes, and numbers written so
// that a reader gets the decimal the program means, never the binary
// noise of a double (1180.05, not 1180.0499999).

#include <cstdint>
#include <string>
#include <string_view>

#include "sixbytereal.h"

namespace quorvane {

class JsonText {
 public:
  // The text in double quotes, with quotes, backslashes and control
  // characters escaped.
  static std::string quoted(std::string_view text);
  // An amount of money in whole cents as a decimal with two places: 1180.05.
  static std::string cents(std::int64_t cents);
  // An amount of money: value rounded to the cent, halves away from zero.
  static std::string money(Extended value);
  // Any other number, with as many significant digits as the six-byte
  // numbers of the calculation hold (12), trailing zeros dropped: 8.45.
  static std::string number(Extended value);
  // A number as the user gave it, in its shortest exact form: 786.7.
  static std::string number(double value);
};

}  // namespace quorvane
