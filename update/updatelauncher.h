// SPDX-License-Identifier: MIT
#pragma once
// Starts a downloaded update without a shell: a program is made executable
// for its owner and started detached with the run parameters as separate
// arguments; any other file goes to the desktop's default application.

#include <QString>

class UpdateLauncher {
 public:
  // An ELF binary or a script with a "#!" line.
  static bool isProgram(const QString& path);
  static bool start(const QString& path, const QString& runParams);
};
