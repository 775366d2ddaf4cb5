// SPDX-License-Identifier: MIT
#pragma once
// Hands a finished text to a C stream and says whether all of it got there,
// so that a full disk or a closed output is not reported as success.

#include <cstdio>
#include <string>
#include <string_view>

namespace quorvane {

class OutputWriter {
 public:
  // Writes and flushes. Returns why the text did not reach the stream, or an
  // empty text.
  static std::string writeAll(std::FILE* stream, std::string_view text);
};

}  // namespace quorvane
