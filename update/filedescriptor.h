// SPDX-License-Identifier: MIT
#pragma once
// Owns one POSIX file descriptor and closes it. The update keeps the
// descriptors of its folder and of the verified file, so that what is
// started is what was checked, whatever the names lead to by then.

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Whether both are open on the same file.
  bool sameFileAs(const FileDescriptor& other) const;

 private:
  int fd_;
};
