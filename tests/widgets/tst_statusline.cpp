// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLabel>
#include <QToolTip>
#include <QtTest>

#include "accessibleevents.h"
#include "statusline.h"

class TestStatusLine : public QObject {
  Q_OBJECT

 private slots:
  void panelsFit_data();
  void panelsFit();
  void clockTicks();
  void longMessageEndsInAnEllipsis_data();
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
void TestStatusLine::longMessageEndsInAnEllipsis_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("start");  // what the panel shows first
  QTest::addColumn<QString>("end");    // and last
  const QString folders = QStringLiteral("/home/someone/Documents/loans/%1/out").arg(QString(60, u'x'));
  const QString ellipsis(QChar(0x2026));
  QTest::newRow("sentence") << "This cell has no payment schedule: its amounts are too large to be worked out to "
                               "the cent, whatever the window's width."
                            << "This cell has no payment schedule" << ellipsis;
  QTest::newRow("path: the file's name stays") << QStringLiteral("Saved the chart to %1/en_payment.pdf").arg(folders)
                                               << "Saved the chart to /home/" << ellipsis + "/en_payment.pdf";
  QTest::newRow("path with blanks")
      << QStringLiteral("Saved the chart to /home/some one/My Documents/%1/en payment.pdf").arg(QString(60, u'y'))
      << "Saved the chart to /home/" << ellipsis + "/en payment.pdf";
  QTest::newRow("path with a name too long to keep")
      << QStringLiteral("Saved the chart to /tmp/%1.pdf").arg(QString(120, u'p')) << "Saved the chart to /tmp/ppp"
      << "p" + ellipsis;
}

// Cut short to fit its panel, with the whole of it in the tool tip, read
// aloud, and shown at once by a click.
void TestStatusLine::longMessageEndsInAnEllipsis() {
  QFETCH(QString, text);
  QFETCH(QString, start);
  QFETCH(QString, end);
  StatusLine line(text);
  line.resize(612, 22);
  line.show();
  QVERIFY(QTest::qWaitForWindowExposed(&line));
  auto* message = line.findChild<QLabel*>(QStringLiteral("statusMessage"));
  QVERIFY2(message->text().startsWith(start) && message->text().endsWith(end), qPrintable(message->text()));
  QVERIFY(message->fontMetrics().horizontalAdvance(message->text()) <= message->contentsRect().width());
  QCOMPARE(message->toolTip(), text);
  QCOMPARE(QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name), text);
  QTest::mouseClick(message, Qt::LeftButton);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), text);
  QToolTip::hideText();
  line.setText(QStringLiteral("Welcome"));
  QCOMPARE(message->text(), QStringLiteral("Welcome"));
  QVERIFY(message->toolTip().isEmpty());
  // A wider window shows more of a long message.
  line.setText(text);
  const int shown = message->text().size();
  line.resize(1400, 22);
  QTRY_VERIFY(message->text().size() > shown);
}

QTEST_MAIN(TestStatusLine)
#include "tst_statusline.moc"
