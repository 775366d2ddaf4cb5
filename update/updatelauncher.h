// SPDX-License-Identifier: MIT
#pragma once
// Starts a downloaded update without a shell, from the descriptor of the
// file that was verified rather than by its name, which someone may have
// pointed elsewhere in the meantime: a program is made executable for its
// owner through the descriptor and executed from it, detached, with the run
// parameters as separate arguments; any other file goes to the desktop's
// default application, which can only be handed a name, and only while that
// name still leads to the verified file.

#include <QString>

class UpdateLauncher {
 public:
  // An ELF binary or a script with a "#!" line.
  static bool isProgram(int fd);
  // `fd` is open for reading on the verified file, which `path` named when
  // it was saved; a program starts in the folder of `path`.
  static bool start(int fd, const QString& path, const QString& runParams);
};
