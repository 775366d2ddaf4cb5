// SPDX-License-Identifier: MIT
// The long time format less its time zone, shared by the status line and
// the report's date-time field.
#include <QTest>

#include "longtimeformat.h"

// Checks that a time format loses its zone field and nothing else. The first pair of slots feeds
// literal format strings to withoutZone(); the second formats a fixed time with what of() returns
// for a named locale, so the result is judged as the user would read it. Each _data slot supplies
// the rows for the slot of the same name.
class TestLongTimeFormat : public QObject {
  Q_OBJECT

 private slots:
  void dropsTheZoneOnly_data();
  void dropsTheZoneOnly();
  void localesLoseTheirZone_data();
  void localesLoseTheirZone();
};

void TestLongTimeFormat::dropsTheZoneOnly_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<QString>("expected");
  QTest::newRow("zone at the end") << "h:mm:ss AP t"
                                   << "h:mm:ss AP";
  QTest::newRow("zone in front") << "t HH:mm:ss"
                                 << "HH:mm:ss";
  // One of the two blanks around the zone goes with it, so that no double blank is left.
  QTest::newRow("zone between fields") << "HH:mm t ss"
                                       << "HH:mm ss";
  QTest::newRow("long zone name") << "HH:mm:ss tttt"
                                  << "HH:mm:ss";
  QTest::newRow("quoted t stays") << "H'h'mm 'et' ss t"
                                  << "H'h'mm 'et' ss";
  QTest::newRow("no zone") << "HH:mm:ss"
                           << "HH:mm:ss";
}

void TestLongTimeFormat::dropsTheZoneOnly() {
  QFETCH(QString, format);
  QFETCH(QString, expected);
  QCOMPARE(LongTimeFormat::withoutZone(format), expected);
}

void TestLongTimeFormat::localesLoseTheirZone_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("shown");
  QTest::newRow("en_US") << "en_US"
                         << "3:04:05 PM";
  QTest::newRow("de_DE") << "de_DE"
                         << "15:04:05";
  QTest::newRow("C") << "C"
                     << "15:04:05";
}

void TestLongTimeFormat::localesLoseTheirZone() {
  QFETCH(QString, locale);
  QFETCH(QString, shown);
  const QLocale at(locale);
  // An afternoon hour with one-digit minutes and seconds shows both the 12 or 24 hour choice and
  // the zero padding.
  QCOMPARE(at.toString(QTime(15, 4, 5), LongTimeFormat::of(at)), shown);
}

QTEST_MAIN(TestLongTimeFormat)
#include "tst_longtimeformat.moc"
