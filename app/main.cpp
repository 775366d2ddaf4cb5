// SPDX-License-Identifier: MIT
// quorvane: the loan calculator window. Of its command line it reads only
// --help, --version and --reset; the rest is Qt's, and anything else is
// refused.
//
// How a keystroke becomes a table, from the input to the calculation core
// and back: README.md, "Where the code lives".

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "displayfailureguard.h"
#include "launchcheck.h"
#include "quorvaneapplication.h"
#include "startup.h"

namespace {

// --help and --version: 1 when the text cannot be written, as for any
// program whose output is lost.
int answer(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  const bool written =
      std::fwrite(bytes.constData(), 1, bytes.size(), stdout) == static_cast<std::size_t>(bytes.size());
  if (written && std::fflush(stdout) == 0) return 0;
  std::fputs("quorvane: cannot write the output\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto environment = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  switch (LaunchCheck::decide(args, environment)) {
    case LaunchCheck::Action::Help: return answer(LaunchCheck::helpText());
    case LaunchCheck::Action::Version: return answer(LaunchCheck::versionText());
    case LaunchCheck::Action::BadArgument:
      std::fputs(LaunchCheck::badArgumentText(args).toLocal8Bit().constData(), stderr);
      return 2;
    case LaunchCheck::Action::NoDisplay:
      std::fputs(LaunchCheck::noDisplayText().toLocal8Bit().constData(), stderr);
      return 1;
    case LaunchCheck::Action::Start: break;
  }
  std::optional<DisplayFailureGuard> guard(std::in_place);
  QuorvaneApplication app(argc, argv);
  guard.reset();
  return Startup::run(app, LaunchCheck::asksForReset(args));
}
