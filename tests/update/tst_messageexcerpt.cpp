// SPDX-License-Identifier: MIT
// What a message quotes of a text from the network: all of a short one, the
// start and an ellipsis of a long one.
#include <QtTest>

#include "messageexcerpt.h"

class MessageExcerptTest : public QObject {
  Q_OBJECT

 private slots:
  void quotesAtMostItsLength_data();
  void quotesAtMostItsLength();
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

QTEST_APPLESS_MAIN(MessageExcerptTest)
#include "tst_messageexcerpt.moc"
