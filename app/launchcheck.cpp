// SPDX-License-Identifier: MIT
#include "launchcheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "quorvaneconfig.h"

namespace {

// Qt's options that take the next argument as their value.
constexpr std::array<std::string_view, 14> kQtValued = {
    "platform", "platformpluginpath", "platformtheme", "plugin",     "display",
    "style",    "stylesheet",         "session",       "name",       "title",
    "geometry", "qwindowgeometry",    "qwindowtitle",  "qwindowicon"};

// Qt takes its options with one dash or two.
std::string_view qtOptionName(std::string_view arg) {
  if (arg.rfind("--", 0) == 0) return arg.substr(2);
  if (arg.rfind("-", 0) == 0) return arg.substr(1);
  return {};
}

// Platforms that need a display server; any other (offscreen, vnc, eglfs, a
// list with a fallback such as "wayland;offscreen") is left to Qt.
bool needsDisplayServer(std::string_view platforms) {
  while (true) {
    const std::size_t end = platforms.find(';');
    std::string_view name = platforms.substr(0, end);
    name = name.substr(0, name.find(':'));  // plugin arguments follow a colon
    if (name != "xcb" && name.rfind("wayland", 0) != 0) return false;
    if (end == std::string_view::npos) return true;
    platforms.remove_prefix(end + 1);
  }
}

}  // namespace

LaunchCheck::Action LaunchCheck::decide(const std::vector<std::string>& args, const Environment& environment) {
  std::string platform = environment("QT_QPA_PLATFORM");
  bool displayGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") return Action::Help;
    if (arg == "--version") return Action::Version;
    const std::string_view name = qtOptionName(arg);
    if (std::find(kQtValued.begin(), kQtValued.end(), name) == kQtValued.end() || i + 1 >= args.size()) continue;
    ++i;
    if (name == "platform") platform = args[i];
    if (name == "display") displayGiven = true;
  }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  const bool anyDisplay = displayGiven || !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty() ||
                          !environment("WAYLAND_SOCKET").empty();
  if (!anyDisplay && (platform.empty() || needsDisplayServer(platform))) return Action::NoDisplay;
#else
  (void)displayGiven;
#endif
  return Action::Start;
}

bool LaunchCheck::asksForReset(const std::vector<std::string>& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end, "--reset") != end;
}

QString LaunchCheck::helpText() {
  return tr(
      "Usage: quorvane [OPTION]...\n"
      "Open the Quorvane loan calculator window.\n"
      "\n"
      "  -h, --help          show this help and exit\n"
      "  --version           show the version and exit\n"
      "  --reset             start with the inputs, mode and increments of a first\n"
      "                      start, forgetting the remembered ones, the windows'\n"
      "                      places, the folders and the comparison\n"
      "  -platform NAME      Qt's window system: xcb, wayland, offscreen ... (as\n"
      "                      QT_QPA_PLATFORM sets it)\n"
      "  -display DISPLAY    the X display to open (as DISPLAY sets it)\n"
      "\n"
      "Qt's other options, such as -style and -reverse, work as Qt documents them.\n"
      "\n"
      "Exit status: 0 when the window is closed, 1 when no display can be opened.\n");
}

QString LaunchCheck::versionText() {
  return tr("quorvane (Quorvane) %1\n%2\n")
      .arg(QString::fromUtf8(quorvane::config::kProjectVersion), QString::fromUtf8(quorvane::config::kCopyrightNotice));
}

QString LaunchCheck::noDisplayText() {
  return tr(
      "quorvane: cannot open a display (no DISPLAY or WAYLAND_DISPLAY is set); start it in a desktop "
      "session, or on a virtual display with xvfb-run quorvane\n");
}
