// SPDX-License-Identifier: MIT
// Whether the page's version is newer than the installed one.
#include <QtTest>

#include "versioncomparison.h"

// Pins down VersionComparison::isNewer() with a table of version pairs, read by a single test that
// makes one call per row. The rows cover fields of different value, missing and surplus fields,
// and text that is not a number. Most keep the installed version at 1.5.00 and vary the announced
// one.
class VersionComparisonTest : public QObject {
  Q_OBJECT

 private slots:
  void comparesFieldByField_data();
  void comparesFieldByField();
};

void VersionComparisonTest::comparesFieldByField_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("announced");
  QTest::addColumn<bool>("newer");

  const QString mine = QStringLiteral("1.5.00");
  QTest::newRow("1.6.00") << mine << "1.6.00" << true;
  QTest::newRow("the same") << mine << "1.5.00" << false;
  // As text, 1.10 would sort before 1.5; as numbers, 10 is more than 5.
  QTest::newRow("1.10.00: fields are numbers") << mine << "1.10.00" << true;
  QTest::newRow("1.4.99") << mine << "1.4.99" << false;
  QTest::newRow("1.5.01") << mine << "1.5.01" << true;
  QTest::newRow("1.5.0: 0 and 00 are equal") << mine << "1.5.0" << false;
  QTest::newRow("1.5.00.1: the fourth field is not looked at") << mine << "1.5.00.1" << false;
  QTest::newRow("1.6: fewer fields") << mine << "1.6" << true;
  QTest::newRow("1.5: a missing field counts as 0") << mine << "1.5" << false;
  QTest::newRow("2: the first field decides") << mine << "2" << true;
  QTest::newRow("0.9.99") << mine << "0.9.99" << false;
  QTest::newRow("empty") << mine << "" << false;
  QTest::newRow("not a number at all") << mine << "new" << false;
  // The field 6beta counts as 0, not 6, so 1.0 is compared with 1.5.
  QTest::newRow("1.6beta: a non-number field is 0") << mine << "1.6beta" << false;
  QTest::newRow("1.x.00") << mine << "1.x.00" << false;
  QTest::newRow("a non-number installed field is 0") << "x.5"
                                                     << "0.9" << true;
  // Read as 6, the second field would make this newer; the blank turns it into 0.
  QTest::newRow("blank inside a field") << mine << "1. 6.00" << false;
  QTest::newRow("sign") << mine << "+1.+6.00" << true;
  QTest::newRow("negative field") << mine << "1.5.-1" << false;
  // 99999999999 does not fit an int and becomes 0, while the next row uses the largest int,
  // 2147483647, and is newer.
  QTest::newRow("field beyond int is 0") << mine << "1.99999999999.00" << false;
  QTest::newRow("int bounds") << mine << "1.2147483647.00" << true;
  QTest::newRow("empty field") << mine << "1..00" << false;
  // The announced 99 has no installed field to be compared with and is ignored. A field missing
  // from the announced version, as in "1.5" above, is compared as 0 instead.
  QTest::newRow("current with fewer fields") << "1.5"
                                             << "1.5.99" << false;
  QTest::newRow("fewer fields, newer at the end") << "1.5"
                                                  << "1.6.00" << true;
}

void VersionComparisonTest::comparesFieldByField() {
  QFETCH(QString, current);
  QFETCH(QString, announced);
  QFETCH(bool, newer);
  QCOMPARE(VersionComparison::isNewer(current, announced), newer);
}

QTEST_APPLESS_MAIN(VersionComparisonTest)
#include "tst_versioncomparison.moc"
