// SPDX-License-Identifier: MIT
// The main window when the parts it loads after its first paint are not to
// be had: each command that needs them says so in one message and does
// nothing else, and the table goes on working.
#include <QAction>

#include "deferredparts.h"
#include "mainwindowfixture.h"

class TestMissingParts : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void commandSaysItCannotRun_data();
  void commandSaysItCannotRun();
  void tableStillBuilds();

 private:
  std::unique_ptr<MainWindowFixture> f_;
};

void TestMissingParts::init() {
  f_ = std::make_unique<MainWindowFixture>();
  QVERIFY(f_->ready());
  // This test links no parts and sets no loader, as a program whose
  // module could not be loaded.
  QVERIFY(!DeferredParts::get().available());
}

void TestMissingParts::cleanup() { f_.reset(); }

void TestMissingParts::commandSaysItCannotRun_data() {
  QTest::addColumn<QString>("action");
  for (const char* name :
       {"printAction", "printerSetupAction", "helpContentsAction", "helpSearchAction", "updateCheckAction",
        "aboutAction", "disclaimerAction", "copyTableAction", "exportTableAction", "scheduleAction", "compareAction"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

void TestMissingParts::commandSaysItCannotRun() {
  QFETCH(QString, action);
  QAction* command = parts::action(*f_->window, action.toLatin1().constData());
  command->setEnabled(true);
  command->trigger();
  QTRY_COMPARE(f_->messages.messages.size(), 1);
  QVERIFY2(f_->messages.messages.first().startsWith(
               QStringLiteral("This command is not available: a part of Quorvane could not be loaded (")),
           qPrintable(f_->messages.messages.first()));
  QVERIFY(f_->senders.isEmpty());
  QVERIFY(!f_->window->compareWindow());
}

void TestMissingParts::tableStillBuilds() {
  gesture::typeInto(parts::loanInput(*f_->window), QStringLiteral("250000"));
  gesture::leave(parts::loanInput(*f_->window));
  QVERIFY(f_->messages.messages.isEmpty());
  QCOMPARE(parts::printAction(*f_->window)->isEnabled(), true);
  QVERIFY(f_->senders.isEmpty());
}

QTEST_MAIN(TestMissingParts)
#include "tst_missingparts.moc"
