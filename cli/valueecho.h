// SPDX-License-Identifier: MIT
#pragma once
// A value from the user, made safe to repeat in a one-line message: control
// characters and bytes that are not UTF-8 are written as escapes, and a long
// value is cut short.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

class ValueEcho {
 public:
  // Characters of the echo at most, including the "..." that marks a cut.
  static constexpr std::size_t kMaxChars = 200;

  static std::string echo(std::string_view value);
};

}  // namespace quorvane
