// SPDX-License-Identifier: MIT
// Starting a downloaded program: from the descriptor of the verified file,
// executable for its owner, its parameters as separate arguments, and no
// shell in between.
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include "filedescriptor.h"
#include "updatelauncher.h"

namespace {

// Writes its arguments one per line, with its own name first, in the folder
// it was started in, and then renames the list into place.
const QByteArray kScript =
    "#!/bin/sh\nprintf '%s\\n' \"$NAME\" > args.tmp\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> args.tmp\n"
    "mv args.tmp args.txt\n";

// True once the content is handed over in full and the mode is set. The mode comes last and is
// exactly the one given, so a file written with owner read and write starts out without execute
// permission.
bool write(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.setPermissions(permissions);
}

// Close-on-exec keeps a started program from inheriting this descriptor by itself. A failed open
// puts -1 into the result, with no message of its own.
FileDescriptor openForReading(const QString& path) {
  return FileDescriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
}

// One entry per line of args.txt, or an empty list when it can't be opened. Skipping empty parts
// drops the piece after the last newline: "verified\nx\n" gives "verified" and "x". An empty
// argument would be lost the same way.
QStringList writtenArguments(const QTemporaryDir& folder) {
  QFile written(folder.filePath("args.txt"));
  if (!written.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class UpdateLauncherTest : public QObject {
  Q_OBJECT

 private slots:
  void recognisesPrograms_data();
  void recognisesPrograms();
  void startsWithoutAShell_data();
  void startsWithoutAShell();
  void startsWhatWasOpened_data();
  void startsWhatWasOpened();
};

void UpdateLauncherTest::recognisesPrograms_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("program");
  // The literal is split because a hex escape takes in every hex digit that follows it: joined,
  // the E would become part of \x7f.
  QTest::newRow("ELF") << QByteArray(
                              "\x7f"
                              "ELF\x02\x01\x01")
                       << true;
  QTest::newRow("script") << QByteArray("#!/bin/sh\n") << true;
  QTest::newRow("text") << QByteArray("Read me\n") << false;
  // The same four bytes in another order, so finding "ELF" somewhere is not enough.
  QTest::newRow("ELF lookalike") << QByteArray("ELF\x7f") << false;
  QTest::newRow("empty") << QByteArray() << false;
}

void UpdateLauncherTest::recognisesPrograms() {
  QFETCH(QByteArray, content);
  QFETCH(bool, program);
  QTemporaryDir folder;
  QVERIFY(write(folder.filePath("update"), content, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  const FileDescriptor file = openForReading(folder.filePath("update"));
  // The file has no execute permission in any row, so the answer has to come from its content.
  QCOMPARE(UpdateLauncher::isProgram(file.get()), program);
  // -1 is what open() returns on failure; it must count as no program.
  QVERIFY(!UpdateLauncher::isProgram(-1));
}

void UpdateLauncherTest::startsWithoutAShell_data() {
  QTest::addColumn<QString>("runParams");
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("none") << "" << QStringList();
  QTest::newRow("plain") << "--install /opt/q -q" << QStringList{"--install", "/opt/q", "-q"};
  QTest::newRow("quoted") << "--to \"two words\" x" << QStringList{"--to", "two words", "x"};
  // A shell would run touch here and create "injected"; split at the blanks, the text is eight
  // plain arguments.
  QTest::newRow("shell syntax stays text")
      << "; touch injected && $(touch injected) | `x`"
      << QStringList{";", "touch", "injected", "&&", "$(touch", "injected)", "|", "`x`"};
}

void UpdateLauncherTest::startsWithoutAShell() {
  QFETCH(QString, runParams);
  QFETCH(QStringList, arguments);
  QTemporaryDir folder;
  const QString script = folder.filePath("update.sh");
  QVERIFY(write(script, QByteArray(kScript).replace("$NAME", "verified"),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  const FileDescriptor file = openForReading(script);
  QVERIFY(UpdateLauncher::start(file.get(), script, runParams));
  QVERIFY(QFileInfo(script).permissions() & QFileDevice::ExeOwner);
  // The script runs in a process of its own, so its list may appear some time after start() has
  // returned.
  QTRY_VERIFY(QFile::exists(folder.filePath("args.txt")));
  QCOMPARE(writtenArguments(folder), QStringList{"verified"} + arguments);
  QVERIFY(!QFile::exists(folder.filePath("injected")));
}

void UpdateLauncherTest::startsWhatWasOpened_data() {
  QTest::addColumn<QString>("swap");
  QTest::newRow("another script put in its place") << "file";
  QTest::newRow("a link to a file of the user's put in its place") << "link";
}

// The name was taken over after the file was opened: the opened file runs,
// and the file the name now leads to keeps its mode.
void UpdateLauncherTest::startsWhatWasOpened() {
  QFETCH(QString, swap);
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const QString script = folder.filePath("update.sh");
  const QString planted = elsewhere.filePath("planted.sh");
  const QFileDevice::Permissions readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QVERIFY(write(script, QByteArray(kScript).replace("$NAME", "verified"), readWrite));
  QVERIFY(write(planted, QByteArray(kScript).replace("$NAME", "planted"), readWrite));
  const FileDescriptor file = openForReading(script);
  // Removing the name leaves the opened file alive behind its descriptor. It also has to come
  // first: QFile::copy and QFile::link don't replace an existing file.
  QVERIFY(QFile::remove(script));
  if (swap == "file") QVERIFY(QFile::copy(planted, script));
  if (swap == "link") QVERIFY(QFile::link(planted, script));
  QVERIFY(UpdateLauncher::start(file.get(), script, "x"));
  QTRY_VERIFY(QFile::exists(folder.filePath("args.txt")));
  QCOMPARE(writtenArguments(folder), (QStringList{"verified", "x"}));
  // Qt also reports the current user's rights on Unix; they are masked out, which leaves the owner
  // bits that were set.
  QCOMPARE(QFile(planted).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), readWrite);
  // In the "link" row this follows the link to the planted file; in the "file" row it reads the
  // copy.
  QVERIFY(!(QFile(script).permissions() & QFileDevice::ExeOwner));
}

QTEST_GUILESS_MAIN(UpdateLauncherTest)
#include "tst_updatelauncher.moc"
