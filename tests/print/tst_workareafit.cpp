// SPDX-License-Identifier: MIT
// Where the preview window goes on activation: the screen's available area,
// whatever the panels and docks around it.
#include <QtTest>

#include "workareafit.h"

class WorkAreaFitTest : public QObject {
  Q_OBJECT

 private slots:
  void fitsTheAvailableArea_data();
  void fitsTheAvailableArea();
};

void WorkAreaFitTest::fitsTheAvailableArea_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("bounds");  // null when maximized
  const QRect screen(0, 0, 1024, 768);
  QTest::newRow("nothing kept free: maximized") << screen << screen << QRect();
  QTest::newRow("no available area reported: maximized") << screen << QRect() << QRect();
  // The widest strip is the dock at the bottom; the window still starts
  // below the panel at the top.
  QTest::newRow("27 px panel at the top, 48 px dock at the bottom")
      << screen << QRect(0, 27, 1024, 693) << QRect(0, 27, 1024, 693);
  QTest::newRow("bar at the top") << screen << QRect(0, 30, 1024, 738) << QRect(0, 30, 1024, 738);
  QTest::newRow("dock at the left") << screen << QRect(62, 0, 962, 768) << QRect(62, 0, 962, 768);
  QTest::newRow("bar at the bottom") << screen << QRect(0, 0, 1024, 738) << QRect(0, 0, 1024, 738);
  QTest::newRow("dock at the right and panel at the top") << screen << QRect(0, 24, 960, 744) << QRect(0, 24, 960, 744);
  QTest::newRow("second screen, panel at its top")
      << QRect(1280, 0, 1024, 768) << QRect(1280, 30, 1024, 738) << QRect(1280, 30, 1024, 738);
}

void WorkAreaFitTest::fitsTheAvailableArea() {
  QFETCH(QRect, screen);
  QFETCH(QRect, available);
  QFETCH(QRect, bounds);
  const WorkAreaFit fit = fitToWorkArea(screen, available);
  QCOMPARE(fit.maximize, bounds.isNull());
  if (!bounds.isNull()) QCOMPARE(fit.bounds, bounds);
}

QTEST_APPLESS_MAIN(WorkAreaFitTest)
#include "tst_workareafit.moc"
