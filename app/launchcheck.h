// SPDX-License-Identifier: MIT
#pragma once
// What quorvane does with its command line before Qt sees it: --help and
// --version answer without a window system, and a start without any display
// stops with one line instead of Qt's abort.

#include <QCoreApplication>
#include <functional>
#include <string>
#include <vector>

class LaunchCheck {
  Q_DECLARE_TR_FUNCTIONS(LaunchCheck)

 public:
  enum class Action { Start, Help, Version, NoDisplay };

  // args without the program name; environment answers a variable's value,
  // empty when it is not set.
  using Environment = std::function<std::string(const char* name)>;

  static Action decide(const std::vector<std::string>& args, const Environment& environment);
  // --reset: start as File > Reset leaves the program, without asking.
  static bool asksForReset(const std::vector<std::string>& args);

  static QString helpText();
  static QString versionText();
  static QString noDisplayText();
};
