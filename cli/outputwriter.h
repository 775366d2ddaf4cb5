// SPDX-License-Identifier: MIT
#pragma once
// Hands texts to a C stream, or collects them in a string, and says whether
// all of it got there, so that a full disk or a closed output is not
// reported as success.

#include <cstdio>
#include <string>
#include <string_view>

namespace quorvane {

class OutputWriter {
 public:
  explicit OutputWriter(std::FILE* stream) : stream_(stream) {}
  explicit OutputWriter(std::string& text) : text_(&text) {}

  // Both return false once anything has failed; nothing more is written then.
  bool write(std::string_view text);
  // Hands what the stream buffers to the device.
  bool flush();
  bool failed() const { return !failure_.empty(); }
  // Why the output failed, or an empty text.
  const std::string& failure() const { return failure_; }

  // Writes and flushes. Returns why the text did not reach the stream, or an
  // empty text.
  static std::string writeAll(std::FILE* stream, std::string_view text);

 private:
  void fail();

  std::FILE* stream_ = nullptr;
  std::string* text_ = nullptr;
  std::string failure_;
};

}  // namespace quorvane
