// SPDX-License-Identifier: MIT
#include "launchcheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "quorvaneconfig.h"
#include "valueecho.h"

namespace {

// Qt's options that take the next argument as their value.
constexpr std::array<std::string_view, 16> kQtValued = {
    "platform", "platformpluginpath", "platformtheme", "plugin",      "display",
    "style",    "stylesheet",         "session",       "name",        "title",
    "geometry", "qwindowgeometry",    "qwindowtitle",  "qwindowicon", "icon",
    "visual"};

// Qt's options that stand alone, and those that carry their value after "=".
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "sync",
                                                      "nograb",  "dograb",      "testability"};
// The "=" is part of each entry, so "-style=fusion" is matched here while a bare "-style" falls to
// kQtValued and takes the next argument. A bare "-qmljsdebugger" is in neither list and is
// refused.
constexpr std::array<std::string_view, 3> kQtInline = {"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool isQtInline(std::string_view name) {
  // rfind with position 0 can match only at the start, so this is a starts-with test:
  // "style=fusion" passes by its prefix "style=".
  return std::any_of(kQtInline.begin(), kQtInline.end(),
                     [name](std::string_view prefix) { return name.rfind(prefix, 0) == 0; });
}

// Qt takes its options with one dash or two.
std::string_view qtOptionName(std::string_view arg) {
  // Two dashes are tried first, because "--sync" also begins with one dash and would otherwise
  // leave "-sync", which no list holds.
  if (arg.rfind("--", 0) == 0) return arg.substr(2);
  if (arg.rfind("-", 0) == 0) return arg.substr(1);
  return {};
}

// Platforms that need a display server; any other (offscreen, vnc, eglfs, a
// list with a fallback such as "wayland;offscreen") is left to Qt.
bool needsDisplayServer(std::string_view platforms) {
  // True only when every entry of the list needs a server. "wayland;offscreen" passes its first
  // entry and returns false at the second; "xcb;wayland" reaches the end and returns true. An
  // empty string gives false, so decide() tests for that itself.
  while (true) {
    const std::size_t end = platforms.find(';');
    std::string_view name = platforms.substr(0, end);
    name = name.substr(0, name.find(':'));  // plugin arguments follow a colon
    // Wayland is matched as a prefix, so that names such as "wayland-egl" count too.
    if (name != "xcb" && name.rfind("wayland", 0) != 0) return false;
    if (end == std::string_view::npos) return true;
    platforms.remove_prefix(end + 1);
  }
}

}  // namespace

// The arguments read left to right, as quorvane-table reads its own: the
// first that answers (--help, --version) or is wrong decides.
LaunchCheck::Scan LaunchCheck::scan(const std::vector<std::string>& args) {
  Scan result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // What follows "--" is Qt's, as the manual page says.
    if (arg == "--") break;
    // The program takes no operands.
    if (arg.empty() || arg[0] != '-' || arg == "-") {
      result.action = Action::BadArgument;
      result.bad = arg;
      result.badIsOption = false;
      return result;
    }
    // Returning at once makes the order count: "--help --bogus" shows the help, "--bogus --help"
    // is refused.
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      result.action = arg == "--version" ? Action::Version : Action::Help;
      return result;
    }
    if (arg == "--reset") continue;
    const std::string_view name = qtOptionName(arg);
    if (isOneOf(name, kQtFlags) || isQtInline(name)) continue;
    // An unknown option and a valued option at the end of the line are both refused here;
    // badArgumentText() tells them apart by looking the name up again.
    if (!isOneOf(name, kQtValued) || i + 1 >= args.size()) {
      result.action = Action::BadArgument;
      result.bad = arg;
      return result;
    }
    // Steps over the value unread, so "-title --help" sets a title and asks for no help. arg and
    // name still refer to the option, since args itself does not change.
    ++i;
    // A repeated -platform overwrites the earlier one, so the last counts.
    if (name == "platform") result.platform = args[i];
    if (name == "display") result.displayGiven = true;
  }
  return result;
}

LaunchCheck::Action LaunchCheck::decide(const std::vector<std::string>& args, const Environment& environment) {
  const Scan scanned = scan(args);
  if (scanned.action != Action::Start) return scanned.action;
  // The option wins over the variable; QT_QPA_PLATFORM counts only when no -platform was read.
  const std::string platform = scanned.platform.value_or(environment("QT_QPA_PLATFORM"));
  const bool displayGiven = scanned.displayGiven;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  // A variable set to an empty string counts as not set.
  const bool anyDisplay = displayGiven || !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty() ||
                          !environment("WAYLAND_SOCKET").empty();
  // With no display at all, an unnamed platform is stopped like "xcb", while "-platform offscreen"
  // still starts.
  if (!anyDisplay && (platform.empty() || needsDisplayServer(platform))) return Action::NoDisplay;
#else
  (void)displayGiven;
#endif
  return Action::Start;
}

bool LaunchCheck::asksForReset(const std::vector<std::string>& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  // When there is no "--", end is args.end() and the whole line is searched.
  return std::find(args.begin(), end, "--reset") != end;
}

QString LaunchCheck::badArgumentText(const std::vector<std::string>& args) {
  const Scan scanned = scan(args);
  // scan() depends on args alone, so this second pass finds the same argument that made decide()
  // refuse.
  if (scanned.action != Action::BadArgument) return {};
  const QString echoed = QString::fromStdString(quorvane::ValueEcho::echo(scanned.bad));
  if (!scanned.badIsOption) return tr("quorvane: argument '%1': unexpected argument (see --help)\n").arg(echoed);
  const std::string_view name = qtOptionName(scanned.bad);
  // A name Qt knows as valued can have been refused only for lack of a next argument.
  if (isOneOf(name, kQtValued)) return tr("quorvane: option '%1': missing value\n").arg(echoed);
  return tr("quorvane: option '%1': unknown option (see --help)\n").arg(echoed);
}

// The options listed must stay in step with scan(), and the exit statuses with what main()
// returns.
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
      "Exit status: 0 when the window is closed, 1 when no display can be opened, 2\n"
      "for an unknown option or an argument.\n");
}

QString LaunchCheck::versionText() {
  // Both values go into one arg() call, so a "%1" inside the first would not be replaced by the
  // second.
  return tr("quorvane (Quorvane) %1\n%2\n")
      .arg(QString::fromUtf8(quorvane::config::kProjectVersion), QString::fromUtf8(quorvane::config::kCopyrightNotice));
}

QString LaunchCheck::noDisplayText() {
  return tr(
      "quorvane: cannot open a display (no DISPLAY or WAYLAND_DISPLAY is set); start it in a desktop "
      "session, or on a virtual display with xvfb-run quorvane\n");
}
