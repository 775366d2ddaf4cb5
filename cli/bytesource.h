// SPDX-License-Identifier: MIT
#pragma once
// Where a batch's bytes come from: a file or standard input read piece by
// piece as the bytes arrive, or a stream or text already at hand. A read
// returns what is there without waiting for a full buffer, so that a slow
// pipe's rows are worked on as soon as they arrive.

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

class ByteSource {
 public:
  // A read that failed; what() is the system's reason ("Is a directory").
  class ReadError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // The file descriptor is not closed by the source.
  static ByteSource descriptor(int fd);
  // Raises ReadError saying why the file cannot be opened.
  static ByteSource open(const std::string& path);
  explicit ByteSource(std::istream& stream);
  explicit ByteSource(std::string_view text);

  ByteSource(ByteSource&& other) noexcept;
  ByteSource& operator=(ByteSource&&) = delete;
  ByteSource(const ByteSource&) = delete;
  ~ByteSource();

  // Up to size bytes into buffer; 0 at the end. Waits only while nothing has
  // arrived. Raises ReadError.
  std::size_t read(char* buffer, std::size_t size);

 private:
  ByteSource() = default;

  int fd_ = -1;
  bool ownsFd_ = false;
  std::istream* stream_ = nullptr;
  std::string_view text_;
};

}  // namespace quorvane
