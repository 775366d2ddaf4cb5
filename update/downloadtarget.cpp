// SPDX-License-Identifier: MIT
#include "downloadtarget.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Creates a randomly named file in the chosen folder, takes the download through device(), and in
// commit() syncs it, reopens it, compares the two and renames it. The constructor can stop early,
// so isOpen() comes before any writing. committed_ tells the destructor whether the temporary name
// is still there to remove.
DownloadTarget::DownloadTarget(const QString& path) {
  const QFileInfo chosen(path);
  name_ = QFile::encodeName(chosen.fileName());
  folder_ =
      FileDescriptor(::open(QFile::encodeName(chosen.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_.isOpen()) {
    systemFailed();
    return;
  }
  struct stat status {};
  if (::fstatat(folder_.get(), name_.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
    nameIsLink_ = true;
    return;
  }
  // A new file's mode, less the umask: a download never inherits the mode of
  // a file it replaces, so an unverified one cannot stay executable.
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts && !file_.isOpen(); ++attempt) {
    temporaryName_ = '.' + name_ + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    file_ = FileDescriptor(
        ::openat(folder_.get(), temporaryName_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    // Only a name already taken is worth another random one; any other error would come back.
    if (!file_.isOpen() && errno != EEXIST) break;
  }
  // file_ keeps ownership of the descriptor; device_ only borrows it, hence DontCloseHandle.
  if (!file_.isOpen() ||
      !device_.open(file_.get(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
    systemFailed();
  }
}

DownloadTarget::~DownloadTarget() {
  if (file_.isOpen() && !committed_) ::unlinkat(folder_.get(), temporaryName_.constData(), 0);
}

FileDescriptor DownloadTarget::commit() {
  if (!isOpen()) return FileDescriptor();
  // Synced before the rename, so the chosen name does not come to stand for data not yet on disk.
  if (::fsync(file_.get()) != 0) {
    systemFailed();
    return FileDescriptor();
  }
  FileDescriptor reading(::openat(folder_.get(), temporaryName_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!reading.isOpen()) {
    systemFailed();
    return FileDescriptor();
  }
  // The reopening went by name, so this proves the name still leads to the file written through
  // file_.
  if (!reading.sameFileAs(file_)) {
    error_ = tr("The file was replaced while it was being saved.");
    return FileDescriptor();
  }
  // rename() replaces whatever entry has the name, a link included, and
  // never writes through it.
  if (::renameat(folder_.get(), temporaryName_.constData(), folder_.get(), name_.constData()) != 0) {
    systemFailed();
    return FileDescriptor();
  }
  committed_ = true;
  return reading;
}

// Call it directly after the failure, before another call changes errno.
void DownloadTarget::systemFailed() { error_ = qt_error_string(errno); }
