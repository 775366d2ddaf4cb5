// SPDX-License-Identifier: MIT
#include "filedescriptor.h"

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

// Owns one descriptor, with -1 for none: moving hands it over and empties the source, so it is
// closed once.
FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this test, a self-move would close the descriptor it is meant to keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// False also when either fstat() fails, as with an empty descriptor.
bool FileDescriptor::sameFileAs(const FileDescriptor& other) const {
  struct stat mine {};
  struct stat theirs {};
  return ::fstat(fd_, &mine) == 0 && ::fstat(other.fd_, &theirs) == 0 && mine.st_dev == theirs.st_dev &&
         mine.st_ino == theirs.st_ino;
}
