// SPDX-License-Identifier: MIT
// The window program's command line before Qt: help and version without a
// window system, and a start without any display refused in one line.

#include <QTest>
#include <map>

#include "displayfailureguard.h"
#include "launchcheck.h"

using Action = LaunchCheck::Action;
// The enum travels through QtTest's data table as a column, which needs it known as a meta type.
Q_DECLARE_METATYPE(LaunchCheck::Action)

class TstLaunchCheck : public QObject {
  Q_OBJECT

 private slots:
  void decide_data();
  void decide();
  void failureLine_data();
  void failureLine();
  void texts();
  void badArgumentLine_data();
  void badArgumentLine();
};

void TstLaunchCheck::decide_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("environment");  // NAME=value pairs, ';' between
  QTest::addColumn<Action>("action");

  const QString x11 = QStringLiteral("DISPLAY=:0");
  QTest::newRow("x11") << QStringList{} << x11 << Action::Start;
  QTest::newRow("wayland") << QStringList{} << QStringLiteral("WAYLAND_DISPLAY=wayland-0") << Action::Start;
  QTest::newRow("wayland socket") << QStringList{} << QStringLiteral("WAYLAND_SOCKET=5") << Action::Start;
  QTest::newRow("nothing") << QStringList{} << QString() << Action::NoDisplay;
  // A variable that is set but empty counts like one that is not set.
  QTest::newRow("empty DISPLAY") << QStringList{} << QStringLiteral("DISPLAY=") << Action::NoDisplay;
  QTest::newRow("xcb asked") << QStringList{} << QStringLiteral("QT_QPA_PLATFORM=xcb") << Action::NoDisplay;
  // Both platforms in the list need a display, and none is named. In the fallback row below, one
  // entry that needs none is enough to start.
  QTest::newRow("wayland list") << QStringList{} << QStringLiteral("QT_QPA_PLATFORM=wayland-egl;xcb")
                                << Action::NoDisplay;
  QTest::newRow("offscreen") << QStringList{} << QStringLiteral("QT_QPA_PLATFORM=offscreen") << Action::Start;
  QTest::newRow("fallback") << QStringList{} << QStringLiteral("QT_QPA_PLATFORM=xcb;offscreen") << Action::Start;
  // What follows the colon belongs to the platform and does not hide its name.
  QTest::newRow("vnc with arguments") << QStringList{} << QStringLiteral("QT_QPA_PLATFORM=vnc:size=800x600")
                                      << Action::Start;
  QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << QString() << Action::Start;
  QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << QString() << Action::Start;
  // The command line outranks the environment: offscreen alone would start, but xcb was asked for
  // and has no display.
  QTest::newRow("-platform over env") << QStringList{"-platform", "xcb"} << QStringLiteral("QT_QPA_PLATFORM=offscreen")
                                      << Action::NoDisplay;
  // The option names a display itself, so no variable is needed.
  QTest::newRow("-display") << QStringList{"-display", ":1"} << QString() << Action::Start;
  QTest::newRow("help") << QStringList{"--help"} << QString() << Action::Help;
  // Here "fusion" is the value of -style and is stepped over, so -h is the next option read.
  QTest::newRow("-h") << QStringList{"-style", "fusion", "-h"} << x11 << Action::Help;
  QTest::newRow("version") << QStringList{"--version", "--help"} << QString() << Action::Version;
  // Nothing after the two dashes is read as an option, neither the help nor the unknown one.
  QTest::newRow("after --") << QStringList{"--", "--help", "--bogus"} << x11 << Action::Start;
  // The option takes the next argument as its value, even one that looks like a request for help.
  QTest::newRow("a Qt option's value") << QStringList{"-title", "--help"} << x11 << Action::Start;
  QTest::newRow("Qt's flags and inline values")
      << QStringList{"-reverse", "--sync", "-style=fusion", "-qmljsdebugger=port:1234", "--reset"} << x11
      << Action::Start;
  // Refused before the display is looked for, as the help is.
  QTest::newRow("unknown option") << QStringList{"--bogus"} << QString() << Action::BadArgument;
  QTest::newRow("an operand") << QStringList{"loan.csv"} << x11 << Action::BadArgument;
  QTest::newRow("a lone dash") << QStringList{"-"} << x11 << Action::BadArgument;
  // The option is known, but the arguments end where its value should stand.
  QTest::newRow("Qt option without its value") << QStringList{"-platform"} << x11 << Action::BadArgument;
  QTest::newRow("first one decides: wrong") << QStringList{"--bogus", "--help"} << x11 << Action::BadArgument;
  QTest::newRow("first one decides: help") << QStringList{"--help", "--bogus"} << x11 << Action::Help;
}

void TstLaunchCheck::decide() {
  QFETCH(QStringList, args);
  QFETCH(QString, environment);
  QFETCH(Action, action);
  std::map<std::string, std::string> variables;
  for (const QString& pair : environment.split(u';', Qt::SkipEmptyParts)) {
    // Only the first equals sign separates name and value; later ones stay in the value.
    variables[pair.section(u'=', 0, 0).toStdString()] = pair.section(u'=', 1).toStdString();
  }
  // The list form of QT_QPA_PLATFORM holds ';' itself.
  if (environment.startsWith(QStringLiteral("QT_QPA_PLATFORM="))) {
    // Split at the semicolon, "xcb;offscreen" would have left xcb as the value and offscreen as a
    // variable of its own. The map is replaced by the one whole value, so a row that starts with
    // this name cannot set a second variable.
    variables = {{"QT_QPA_PLATFORM", environment.section(u'=', 1).toStdString()}};
  }
  // The arguments go in without a program name in front, so the first entry is already the user's.
  std::vector<std::string> argv;
  for (const QString& arg : args) argv.push_back(arg.toStdString());
  const auto lookup = [&](const char* name) {
    const auto found = variables.find(name);
    // A missing name gives an empty string, the same answer as for a variable set to nothing.
    return found == variables.end() ? std::string() : found->second;
  };
  QCOMPARE(LaunchCheck::decide(argv, lookup), action);
}

void TstLaunchCheck::failureLine_data() {
  QTest::addColumn<QStringList>("warnings");
  QTest::addColumn<QString>("fatal");
  QTest::addColumn<QString>("line");

  QTest::newRow("warning names the cause")
      << QStringList{"could not connect to display :9", "Could not load the Qt platform plugin \"xcb\""}
      << QStringLiteral("This application failed to start because ...\n\nAvailable platform plugins are: ...")
      << QStringLiteral("quorvane: cannot open a display (could not connect to display :9)\n");
  // Without a warning the cause comes from the fatal text: its first line, with the blanks around
  // it removed.
  QTest::newRow("only the fatal message") << QStringList{} << QStringLiteral("  No display here.\nMore lines.\n")
                                          << QStringLiteral("quorvane: cannot open a display (No display here.)\n");
}

void TstLaunchCheck::failureLine() {
  QFETCH(QStringList, warnings);
  QFETCH(QString, fatal);
  QFETCH(QString, line);
  QCOMPARE(DisplayFailureGuard::failureLine(warnings, fatal), line);
}

void TstLaunchCheck::texts() {
  const QString version = LaunchCheck::versionText();
  // The version macro is joined to its neighbours at compile time and must therefore be a string
  // literal.
  QVERIFY2(version.startsWith(QStringLiteral("quorvane (Quorvane) " QUORVANE_VERSION "\nCopyright (C) ")),
           qPrintable(version));
  QCOMPARE(version.count(u'\n'), 2);
  QVERIFY(version.contains(QStringLiteral("License MIT")));
  QVERIFY(LaunchCheck::helpText().contains(QStringLiteral("-h, --help")));
  const QString noDisplay = LaunchCheck::noDisplayText();
  QVERIFY(
      noDisplay.startsWith(QStringLiteral("quorvane: cannot open a display (no DISPLAY or WAYLAND_DISPLAY is set); ")));
  // One line break in all, and the next check finds it at the end: the message is a single
  // complete line.
  QCOMPARE(noDisplay.count(u'\n'), 1);
  QVERIFY(noDisplay.endsWith(u'\n'));
}

void TstLaunchCheck::badArgumentLine_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("line");
  // The style and its value are accepted, so the line names the third argument.
  QTest::newRow("unknown option") << QStringList{"-style", "fusion", "--bogus"}
                                  << "quorvane: option '--bogus': unknown option (see --help)\n";
  // The operand before the two dashes is reported; the one after them is not mentioned.
  QTest::newRow("operand") << QStringList{"x", "--", "y"}
                           << "quorvane: argument 'x': unexpected argument (see --help)\n";
  QTest::newRow("missing value") << QStringList{"-display"} << "quorvane: option '-display': missing value\n";
  // What a terminal would act on is written out, not sent to it.
  QTest::newRow("control characters") << QStringList{"--a\x1b[2Jb"}
                                      << "quorvane: option '--a\\x1b[2Jb': unknown option (see --help)\n";
  // Arguments that are all accepted give an empty text, so an empty result means there is nothing
  // to report.
  QTest::newRow("nothing wrong") << QStringList{"--reset"} << QString();
}

void TstLaunchCheck::badArgumentLine() {
  QFETCH(QStringList, args);
  QFETCH(QString, line);
  std::vector<std::string> argv;
  // The rows are turned into standard strings as in decide, again without a program name.
  for (const QString& arg : args) argv.push_back(arg.toStdString());
  QCOMPARE(LaunchCheck::badArgumentText(argv), line);
}

// No application object is made, so these checks run without a display, as the code they call
// must.
QTEST_APPLESS_MAIN(TstLaunchCheck)
#include "tst_launchcheck.moc"
