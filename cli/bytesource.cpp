// SPDX-License-Identifier: MIT
#include "bytesource.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>

namespace quorvane {

// Hands out bytes from a file descriptor, a stream or a text in memory. Each way of making a
// source sets one of the three, and read takes the first it finds in that order. Only a descriptor
// that open obtained is closed by the destructor.
ByteSource ByteSource::descriptor(int fd) {
  ByteSource source;
  source.fd_ = fd;
  return source;
}

ByteSource ByteSource::open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ReadError(std::string("cannot be opened: ") + std::strerror(errno));
  ByteSource source = descriptor(fd);
  source.ownsFd_ = true;
  return source;
}

ByteSource::ByteSource(std::istream& stream) : stream_(&stream) {}

// The text is viewed, not copied, so it must outlive the source.
ByteSource::ByteSource(std::string_view text) : text_(text) {}

ByteSource::ByteSource(ByteSource&& other) noexcept
    : fd_(other.fd_), ownsFd_(other.ownsFd_), stream_(other.stream_), text_(other.text_) {
  // Ownership moves along, so the descriptor is closed once.
  other.ownsFd_ = false;
}

ByteSource::~ByteSource() {
  if (ownsFd_) ::close(fd_);
}

std::size_t ByteSource::read(char* buffer, std::size_t size) {
  if (fd_ >= 0) {
    while (true) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      // A signal that interrupts the wait is no failure; the read is tried again.
      if (errno != EINTR) throw ReadError(std::string("cannot be read: ") + std::strerror(errno));
    }
  }
  if (stream_ != nullptr) {
    const auto got = stream_->rdbuf()->sgetn(buffer, static_cast<std::streamsize>(size));
    if (stream_->bad()) throw ReadError("cannot be read");
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  const std::size_t got = std::min(size, text_.size());
  std::memcpy(buffer, text_.data(), got);
  text_.remove_prefix(got);
  return got;
}

}  // namespace quorvane
