// SPDX-License-Identifier: MIT
#include "outputwriter.h"

#include <cerrno>
#include <cstring>

namespace quorvane {

std::string OutputWriter::writeAll(std::FILE* stream, std::string_view text) {
  errno = 0;
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), stream);
  // Buffered output meets the device only here.
  const bool flushed = std::fflush(stream) == 0;
  if (written == text.size() && flushed && std::ferror(stream) == 0) return {};
  return errno != 0 ? std::strerror(errno) : "write error";
}

}  // namespace quorvane
