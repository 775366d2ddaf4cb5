// SPDX-License-Identifier: MIT
#include <QtTest>

#include "statusline.h"

class TestStatusLine : public QObject {
  Q_OBJECT

 private slots:
  void panelsFit_data();
  void panelsFit();
  void clockTicks();
};

namespace {

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

}  // namespace

// At the window's design width the hint, the long date and the time sit
// side by side in every locale, the clock texts inside their panels.
void TestStatusLine::panelsFit_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("C") << "C";
  QTest::newRow("en_US") << "en_US";
  QTest::newRow("de_DE") << "de_DE";
  QTest::newRow("fr_FR") << "fr_FR";
  QTest::newRow("es_ES") << "es_ES";  // its long time has the zone in brackets
}

void TestStatusLine::panelsFit() {
  QFETCH(QString, locale);
  StatusLine line(QStringLiteral("    Welcome to Brindlecote Software's Quorvane"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  line.setFont(font);
  line.setLocale(QLocale(locale));
  line.resize(612, 22);
  // The longest month name and a two-digit day at 12 and 23 hours.
  for (const QDateTime& at :
       {QDateTime(QDate(2024, 9, 30), QTime(23, 59, 59)), QDateTime(QDate(2024, 12, 25), QTime(12, 0, 0))}) {
    line.setFixedTime(at);
    QCOMPARE(line.dateText(), QLocale(locale).toString(at.date(), QLocale::LongFormat));
    QVERIFY(line.timeText().contains(QStringLiteral("59")) || at.time().second() == 0);
    QVERIFY2(!line.timeText().contains(u'(') && line.timeText() == line.timeText().trimmed(),
             qPrintable(line.timeText()));
    const QRect text = line.textPanel();
    const QRect date = line.datePanel();
    const QRect time = line.timePanel();
    QVERIFY(text.right() < date.left());
    QVERIFY(date.right() < time.left());
    QVERIFY(time.right() < line.width());
    QVERIFY(line.fontMetrics().horizontalAdvance(line.dateText()) < date.width());
    QVERIFY(line.fontMetrics().horizontalAdvance(line.timeText()) < time.width());
    QVERIFY(line.fontMetrics().horizontalAdvance(line.text()) < text.width());
  }
}

// The time shown follows the clock without anything else happening.
void TestStatusLine::clockTicks() {
  StatusLine line(QStringLiteral("text"));
  line.resize(612, 22);
  line.show();
  QVERIFY(QTest::qWaitForWindowExposed(&line));
  PaintCounter counter;
  line.installEventFilter(&counter);
  QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 2, 3500);
}

QTEST_MAIN(TestStatusLine)
#include "tst_statusline.moc"
