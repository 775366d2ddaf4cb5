// SPDX-License-Identifier: MIT
// Where a window opened from another first stands: a step from its owner's
// frame, past the windows already there, and inside the work area.
#include <QTest>

#include "windowcascade.h"

class TestWindowCascade : public QObject {
  Q_OBJECT

 private slots:
  void topLeft_data();
  void topLeft();
};

void TestWindowCascade::topLeft_data() {
  QTest::addColumn<QRect>("owner");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QList<QPoint>>("taken");
  QTest::addColumn<QPoint>("corner");
  const QRect owner(400, 240, 620, 460);
  const QSize frame(780, 600);
  QTest::newRow("one step from the owner") << owner << frame << QList<QPoint>{owner.topLeft()} << QPoint(430, 270);
  QTest::newRow("past the windows already there")
      << owner << frame << QList<QPoint>{QPoint(430, 270), QPoint(460, 300)} << QPoint(490, 330);
  QTest::newRow("a window pushed up on the same line")
      << owner << frame << QList<QPoint>{QPoint(435, 60)} << QPoint(460, 300);
  // The work area is 1600 x 1170 from (0, 30).
  QTest::newRow("kept inside the work area")
      << QRect(1200, 900, 380, 250) << frame << QList<QPoint>{} << QPoint(820, 600);
  QTest::newRow("taller than the work area: its top in sight")
      << owner << QSize(780, 1400) << QList<QPoint>{} << QPoint(430, 30);
  QTest::newRow("every spot taken: the first")
      << QRect(1200, 900, 380, 250) << frame << QList<QPoint>{QPoint(820, 600)} << QPoint(820, 600);
}

void TestWindowCascade::topLeft() {
  QFETCH(QRect, owner);
  QFETCH(QSize, frame);
  QFETCH(QList<QPoint>, taken);
  QFETCH(QPoint, corner);
  const QRect area(0, 30, 1600, 1170);
  QCOMPARE(WindowCascade::topLeft(owner, 30, frame, area, taken), corner);
}

QTEST_MAIN(TestWindowCascade)
#include "tst_windowcascade.moc"
