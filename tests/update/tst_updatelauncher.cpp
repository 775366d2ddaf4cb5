// SPDX-License-Identifier: MIT
// Starting a downloaded program: executable for its owner, its parameters
// as separate arguments, and no shell in between.
#include <QtTest>

#include "updatelauncher.h"

// Feeds UpdateLauncher real files in temporary folders. One test writes sample first bytes and
// asks isProgram() whether they belong to something that can be started. The other has start() run
// a small shell script that records its arguments, then compares the record with the expected
// list. Each test takes its rows from the function of the same name ending in _data, which Qt Test
// calls first. Each row gets its own folder, so no row sees another's files.
class UpdateLauncherTest : public QObject {
  Q_OBJECT

 private slots:
  void recognisesPrograms_data();
  void recognisesPrograms();
  void startsWithoutAShell_data();
  void startsWithoutAShell();
};

void UpdateLauncherTest::recognisesPrograms_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("program");
  // The literal is split because E is a hexadecimal digit: written in one piece, the escape would
  // swallow it as \x7fE.
  QTest::newRow("ELF") << QByteArray(
                              "\x7f"
                              "ELF\x02\x01\x01")
                       << true;
  QTest::newRow("script") << QByteArray("#!/bin/sh\n") << true;
  QTest::newRow("text") << QByteArray("Read me\n") << false;
  QTest::newRow("ELF lookalike") << QByteArray("ELF\x7f") << false;
  QTest::newRow("empty") << QByteArray() << false;
}

void UpdateLauncherTest::recognisesPrograms() {
  QFETCH(QByteArray, content);
  QFETCH(bool, program);
  QTemporaryDir folder;
  QFile file(folder.filePath("update"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
  // Closing flushes the bytes; isProgram() opens the file by name and would otherwise find it
  // empty.
  file.close();
  QCOMPARE(UpdateLauncher::isProgram(file.fileName()), program);
  QVERIFY(!UpdateLauncher::isProgram(folder.filePath("missing")));
}

void UpdateLauncherTest::startsWithoutAShell_data() {
  QTest::addColumn<QString>("runParams");
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("none") << "" << QStringList();
  QTest::newRow("plain") << "--install /opt/q -q" << QStringList{"--install", "/opt/q", "-q"};
  QTest::newRow("quoted") << "--to \"two words\" x" << QStringList{"--to", "two words", "x"};
  QTest::newRow("shell syntax stays text")
      << "; touch injected && $(touch injected) | `x`"
      << QStringList{";", "touch", "injected", "&&", "$(touch", "injected)", "|", "`x`"};
}

// The script writes its arguments one per line, in the folder it was
// started in, and then its end marker.
void UpdateLauncherTest::startsWithoutAShell() {
  QFETCH(QString, runParams);
  QFETCH(QStringList, arguments);
  QTemporaryDir folder;
  const QString script = folder.filePath("update.sh");
  {
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.tmp\n"
        "mv args.tmp args.txt\n");
    // Leaves out the execute permission, so the check after start() proves that start() added it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  QVERIFY(UpdateLauncher::start(script, runParams));
  QVERIFY(QFileInfo(script).permissions() & QFileDevice::ExeOwner);
  // The script runs on its own, so its result is polled for. It renames args.tmp only after the
  // loop, so args.txt is complete once it exists.
  QTRY_VERIFY(QFile::exists(folder.filePath("args.txt")));
  QFile written(folder.filePath("args.txt"));
  QVERIFY(written.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(written.readAll());
  // Skipping empty parts drops the one after the last newline, and turns an empty file into the
  // empty list of the "none" row.
  QCOMPARE(text.split('\n', Qt::SkipEmptyParts), arguments);
  QVERIFY(!QFile::exists(folder.filePath("injected")));
}

QTEST_GUILESS_MAIN(UpdateLauncherTest)
#include "tst_updatelauncher.moc"
