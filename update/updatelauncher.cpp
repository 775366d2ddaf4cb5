// SPDX-License-Identifier: MIT
#include "updatelauncher.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Whether `path` itself, not followed if it is a link, is the file at `fd`.
bool namesFile(const QString& path, int fd) {
  struct stat named {};
  struct stat opened {};
  return ::fstatat(AT_FDCWD, QFile::encodeName(path).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// Runs in the grandchild, after fork(): only async-signal-safe calls.
[[noreturn]] void execute(int fd, const char* folder, char* const* argv, int report) {
  if (::chdir(folder) != 0) {
    // The program still starts; only its working folder differs.
  }
  // A script's interpreter reads it through /dev/fd, so the descriptor must
  // survive the exec.
  ::fcntl(fd, F_SETFD, 0);
  ::fexecve(fd, argv, environ);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(report, &error, sizeof error);
  ::_exit(127);
}

// Starts the file at `fd` detached (its parent ends at once, so nothing
// waits for it) and tells whether the exec succeeded: the report pipe closes
// unwritten on success and carries errno on failure.
bool spawn(int fd, const QString& path, const QStringList& arguments) {
  const std::string folder = QFile::encodeName(QFileInfo(path).absolutePath()).toStdString();
  std::vector<std::string> words{QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString()};
  for (const QString& argument : arguments) words.push_back(argument.toLocal8Bit().toStdString());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) execute(fd, folder.c_str(), argv.data(), report[1]);
    if (grandchild < 0) {
      const int error = errno;
      [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  if (child > 0) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  int error = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  return child > 0 && got == 0;
}

}  // namespace

bool UpdateLauncher::isProgram(int fd) {
  char head[4] = {};
  const ssize_t got = ::pread(fd, head, sizeof head, 0);
  return (got == 4 && QByteArray(head, 4) == QByteArrayLiteral("\x7f"
                                                               "ELF")) ||
         (got >= 2 && head[0] == '#' && head[1] == '!');
}

bool UpdateLauncher::start(int fd, const QString& path, const QString& runParams) {
  if (!isProgram(fd)) {
    if (!namesFile(path, fd)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  }
  struct stat status {};
  // Through the descriptor: a link put in the file's place gains nothing.
  if (::fstat(fd, &status) != 0 || ::fchmod(fd, (status.st_mode & 07777) | S_IXUSR) != 0) return false;
  return spawn(fd, path, QProcess::splitCommand(runParams));
}
