// SPDX-License-Identifier: MIT
#pragma once
// Where a download is saved: a temporary file beside the chosen name, made
// and renamed relative to the folder's descriptor, opened once at the start.
// A folder swapped for a link while the download runs therefore cannot send
// the file elsewhere, and the file that takes the chosen name is the one
// that was written and checked. Until commit() the chosen name is untouched;
// a target that is not committed removes its temporary file.

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "filedescriptor.h"

class DownloadTarget {
  Q_DECLARE_TR_FUNCTIONS(DownloadTarget)

 public:
  explicit DownloadTarget(const QString& path);
  ~DownloadTarget();
  DownloadTarget(const DownloadTarget&) = delete;
  DownloadTarget& operator=(const DownloadTarget&) = delete;

  // False when the folder or the temporary file could not be opened, or the
  // chosen name is a symbolic link; error() says which.
  bool isOpen() const { return file_.isOpen(); }
  bool nameIsLink() const { return nameIsLink_; }
  QString error() const { return error_; }
  // The temporary file, unbuffered, so that a failed write says why at once.
  QIODevice& device() { return device_; }
  // Writes the file out, gives it the chosen name and returns it open for
  // reading (a program cannot be executed while open for writing); not open
  // when that failed, with error() saying why.
  FileDescriptor commit();

 private:
  // Keeps the system's reason for the call that just failed.
  void systemFailed();

  QByteArray name_;
  QByteArray temporaryName_;
  FileDescriptor folder_;
  FileDescriptor file_;
  QFile device_;
  bool nameIsLink_ = false;
  bool committed_ = false;
  QString error_;
};
