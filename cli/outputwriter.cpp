// SPDX-License-Identifier: MIT
#include "outputwriter.h"

#include <cerrno>
#include <cstring>

namespace quorvane {

// Sends text to a C stream or appends it to a string and keeps the first failure's reason, after
// which nothing more is written. An empty reason means success, so a failure that leaves errno at
// zero gets a fixed text.
void OutputWriter::fail() { failure_ = errno != 0 ? std::strerror(errno) : "write error"; }

bool OutputWriter::write(std::string_view text) {
  if (failed()) return false;
  if (text_ != nullptr) {
    text_->append(text);
    return true;
  }
  // Cleared so that fail() cannot report an error left by an earlier call.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() || std::ferror(stream_) != 0) fail();
  return !failed();
}

bool OutputWriter::flush() {
  if (failed()) return false;
  if (stream_ == nullptr) return true;
  errno = 0;
  // Buffered output meets the device only here.
  if (std::fflush(stream_) != 0 || std::ferror(stream_) != 0) fail();
  return !failed();
}

std::string OutputWriter::writeAll(std::FILE* stream, std::string_view text) {
  OutputWriter writer(stream);
  writer.write(text);
  writer.flush();
  return writer.failure();
}

}  // namespace quorvane
