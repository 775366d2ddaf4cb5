// SPDX-License-Identifier: MIT
// What a message quotes of a text from the network: all of a short one, the
// start and an ellipsis of a long one.
#include <QtTest>

#include "messageexcerpt.h"

// Checks the two ways MessageExcerpt prepares a text for a message: of() cuts it to a length, and
// breakable() puts break points into long runs without blanks. Both tests build their boundary
// rows from the class's own constants, kShown and kUnbrokenRun, so those rows move along when a
// constant changes.
class MessageExcerptTest : public QObject {
  Q_OBJECT

 private slots:
  void quotesAtMostItsLength_data();
  void quotesAtMostItsLength();
  void breaksLongRuns_data();
  void breaksLongRuns();
};

void MessageExcerptTest::quotesAtMostItsLength_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("quoted");
  const QString limit(MessageExcerpt::kShown, u'a');
  QTest::newRow("empty") << QString() << QString();
  QTest::newRow("short") << "http://h/x"
                         << "http://h/x";
  QTest::newRow("exactly the limit") << limit << limit;
  QTest::newRow("one over") << limit + u'b' << limit + "...";
  QTest::newRow("far over") << limit + QString(5000, u'b') << limit + "...";
}

void MessageExcerptTest::quotesAtMostItsLength() {
  QFETCH(QString, text);
  QFETCH(QString, quoted);
  QCOMPARE(MessageExcerpt::of(text), quoted);
}

void MessageExcerptTest::breaksLongRuns_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("breaks");
  const qsizetype run = MessageExcerpt::kUnbrokenRun;
  QTest::newRow("short") << "Version 1.6.00 is available." << 0;
  QTest::newRow("exactly one run") << QString(run, u'9') << 0;
  QTest::newRow("one over") << QString(run + 1, u'9') << 1;
  // The run without blanks is "1.6.", 200 nines and three dots, 207 characters. Three breaks cut
  // it into four pieces, so this row holds only while kUnbrokenRun lies between 52 and 68.
  QTest::newRow("a 200-character version") << "Version 1.6." + QString(200, u'9') + "... is available." << 3;
  QTest::newRow("long text with blanks") << QString(40, u'w').append(u' ').repeated(10) << 0;
  // The line break starts a new count. Two full runs need one break; counted on from "as", they
  // would need two.
  QTest::newRow("a run after a line break") << "Nothing was saved as\n" + QString(2 * run, u'p') << 1;
}

// The breaks are zero-width spaces: taken out again, the text is unchanged.
void MessageExcerptTest::breaksLongRuns() {
  QFETCH(QString, text);
  QFETCH(int, breaks);
  const QString broken = MessageExcerpt::breakable(text);
  QCOMPARE(broken.count(QChar(0x200B)), breaks);
  QCOMPARE(QString(broken).remove(QChar(0x200B)), text);
  for (const QString& part : broken.split(QRegularExpression("[\\s\\x{200B}]"))) {
    QVERIFY2(part.size() <= MessageExcerpt::kUnbrokenRun, qPrintable(part));
  }
}

QTEST_APPLESS_MAIN(MessageExcerptTest)
#include "tst_messageexcerpt.moc"
