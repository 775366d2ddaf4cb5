// SPDX-License-Identifier: MIT
#pragma once
// What quorvane does with its command line before Qt sees it: --help and
// --version answer without a window system, an argument that neither the
// program nor Qt takes is refused, and a start without any display stops
// with one line instead of Qt's abort.

#include <QCoreApplication>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class LaunchCheck {
  Q_DECLARE_TR_FUNCTIONS(LaunchCheck)

 public:
  enum class Action { Start, Help, Version, NoDisplay, BadArgument };

  // args without the program name; environment answers a variable's value,
  // empty when it is not set.
  using Environment = std::function<std::string(const char* name)>;

  static Action decide(const std::vector<std::string>& args, const Environment& environment);
  // --reset: start as File > Reset leaves the program, without asking.
  static bool asksForReset(const std::vector<std::string>& args);

  // The one line that refuses the first argument that is neither the
  // program's nor Qt's option (exit status 2); empty when there is none.
  static QString badArgumentText(const std::vector<std::string>& args);

  static QString helpText();
  static QString versionText();
  static QString noDisplayText();

 private:
  struct Scan {
    Action action = Action::Start;
    std::optional<std::string> platform;  // -platform's value
    bool displayGiven = false;
    std::string bad;  // the argument refused
    bool badIsOption = true;
  };
  static Scan scan(const std::vector<std::string>& args);
};
