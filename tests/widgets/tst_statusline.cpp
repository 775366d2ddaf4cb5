// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "accessibleevents.h"
#include "statusline.h"

class TestStatusLine : public QObject {
  Q_OBJECT

 private slots:
  void panelsFit_data();
  void panelsFit();
  void clockTicks();
  void clockIsReadNotTold();
  void longMessageEndsInAnEllipsis();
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
  line.show();
  QVERIFY(QTest::qWaitForWindowExposed(&line));
  // The longest month name and a two-digit day at 12 and 23 hours.
  for (const QDateTime& at :
       {QDateTime(QDate(2024, 9, 30), QTime(23, 59, 59)), QDateTime(QDate(2024, 12, 25), QTime(12, 0, 0))}) {
    line.setFixedTime(at);
    QCOMPARE(line.dateText(), QLocale(locale).toString(at.date(), QLocale::LongFormat));
    QVERIFY(line.timeText().contains(QStringLiteral("59")) || at.time().second() == 0);
    QVERIFY2(!line.timeText().contains(u'(') && line.timeText() == line.timeText().trimmed(),
             qPrintable(line.timeText()));
    const QRect text = line.messagePanel();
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
  line.findChild<QLabel*>(QStringLiteral("statusTime"))->installEventFilter(&counter);
  QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 2, 3500);
}

// A screen reader reads the date and time shown when it asks, and is not
// told each second's change.
void TestStatusLine::clockIsReadNotTold() {
  QVERIFY(accessibleevents::listen());
  StatusLine line(QStringLiteral("text"));
  line.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  line.setFixedTime(QDateTime(QDate(2027, 1, 4), QTime(20, 32, 14)));
  line.show();
  accessibleevents::recorded().clear();
  line.setFixedTime(QDateTime(QDate(2027, 1, 4), QTime(20, 32, 15)));
  line.setFixedTime(QDateTime(QDate(2027, 1, 5), QTime(0, 0, 0)));
  QCOMPARE(accessibleevents::recorded(), QStringList());
  const auto heard = [&line](const char* name) {
    return QAccessible::queryAccessibleInterface(line.findChild<QLabel*>(QString::fromLatin1(name)))
        ->text(QAccessible::Name);
  };
  QCOMPARE(heard("statusDate"), line.dateText());
  QCOMPARE(heard("statusTime"), line.timeText());
  QVERIFY(heard("statusDate").contains(QStringLiteral("January 5, 2027")));
  // The message is told as it changes.
  line.setText(QStringLiteral("Grid is displaying Loan Amounts"));
  QVERIFY(accessibleevents::recorded().contains(accessibleevents::described(QAccessible::NameChanged)));
}

// A message wider than its panel is cut with "…"; the tool tip and what a
// screen reader hears keep the whole of it, and a shorter one shows whole.
void TestStatusLine::longMessageEndsInAnEllipsis() {
  const QString path(
      QStringLiteral("Saved the chart to /home/someone/Documents/loans/%1/chart.pdf").arg(QString(60, u'x')));
  StatusLine line(path);
  line.resize(612, 22);
  line.show();
  QVERIFY(QTest::qWaitForWindowExposed(&line));
  auto* message = line.findChild<QLabel*>(QStringLiteral("statusMessage"));
  QVERIFY(message->text().endsWith(QChar(0x2026)));
  QVERIFY(path.startsWith(message->text().chopped(1)));
  QVERIFY(message->fontMetrics().horizontalAdvance(message->text()) <= message->contentsRect().width());
  QCOMPARE(message->toolTip(), path);
  QCOMPARE(QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name), path);
  line.setText(QStringLiteral("Welcome"));
  QCOMPARE(message->text(), QStringLiteral("Welcome"));
  QVERIFY(message->toolTip().isEmpty());
  // A wider window shows more of a long message.
  line.setText(path);
  const int shown = message->text().size();
  line.resize(900, 22);
  QTRY_VERIFY(message->text().size() > shown);
}

QTEST_MAIN(TestStatusLine)
#include "tst_statusline.moc"
