// Where the preview window goes on activation, from the task bar's place.
#include <QtTest>

#include "screenworkarea.h"
#include "workareafit.h"

Q_DECLARE_METATYPE(std::optional<TaskBarRect>)

class WorkAreaFitTest : public QObject {
  Q_OBJECT

 private slots:
  void fitsBesideTheTaskBar_data();
  void fitsBesideTheTaskBar();
  void taskBarFromScreenGeometry_data();
  void taskBarFromScreenGeometry();
};

void WorkAreaFitTest::fitsBesideTheTaskBar_data() {
  QTest::addColumn<std::optional<TaskBarRect>>("taskBar");
  QTest::addColumn<bool>("maximize");
  QTest::addColumn<QRect>("bounds");
  // A 1024 x 768 screen, 19-pixel caption bars, a 30-pixel task bar.
  QTest::newRow("none: maximized") << std::optional<TaskBarRect>() << true << QRect();
  QTest::newRow("top: below the bar") << std::optional<TaskBarRect>(TaskBarRect{-2, -2, 1026, 30}) << false
                                      << QRect(0, 30, 1024, 738);
  QTest::newRow("left: right of the bar") << std::optional<TaskBarRect>(TaskBarRect{-2, -2, 62, 770}) << false
                                          << QRect(62, 0, 1024, 738);
  QTest::newRow("bottom: at 0, 0") << std::optional<TaskBarRect>(TaskBarRect{-2, 738, 1026, 770}) << false
                                   << QRect(0, 0, 1024, 738);
  QTest::newRow("right: at 0, 0") << std::optional<TaskBarRect>(TaskBarRect{962, -2, 1026, 770}) << false
                                  << QRect(0, 0, 1024, 738);
  // Only both negative counts as docked at the top or the left.
  QTest::newRow("top 0, left negative") << std::optional<TaskBarRect>(TaskBarRect{-2, 0, 1026, 30}) << false
                                        << QRect(0, 0, 1024, 738);
  QTest::newRow("square bar counts as left") << std::optional<TaskBarRect>(TaskBarRect{-2, -2, 40, 40}) << false
                                             << QRect(40, 0, 1024, 738);
}

void WorkAreaFitTest::fitsBesideTheTaskBar() {
  QFETCH(std::optional<TaskBarRect>, taskBar);
  QFETCH(bool, maximize);
  QFETCH(QRect, bounds);
  const WorkAreaFit fit = fitToWorkArea(taskBar, QSize(1024, 719), 19);
  QCOMPARE(fit.maximize, maximize);
  if (!maximize) QCOMPARE(QRect(fit.left, fit.top, fit.width, fit.height), bounds);
}

void WorkAreaFitTest::taskBarFromScreenGeometry_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("fitted");  // null when maximized
  const QRect screen(0, 0, 1280, 1024);
  QTest::newRow("whole screen available") << screen << screen << QRect();
  QTest::newRow("panel at the top") << screen << QRect(0, 28, 1280, 996) << QRect(0, 28, 1280, 996);
  QTest::newRow("dock at the left") << screen << QRect(64, 0, 1216, 1024) << QRect(64, 0, 1216, 1024);
  QTest::newRow("panel at the bottom") << screen << QRect(0, 0, 1280, 984) << QRect(0, 0, 1280, 984);
  QTest::newRow("dock at the right") << screen << QRect(0, 0, 1200, 1024) << QRect(0, 0, 1200, 1024);
  QTest::newRow("second screen, panel at its top")
      << QRect(1280, 0, 1024, 768) << QRect(1280, 30, 1024, 738) << QRect(0, 30, 1024, 738);
}

// Read the way the window reads a screen, the fit covers the available area.
void WorkAreaFitTest::taskBarFromScreenGeometry() {
  QFETCH(QRect, screen);
  QFETCH(QRect, available);
  QFETCH(QRect, fitted);
  const ScreenWorkArea area = ScreenWorkArea::from(screen, available, 22);
  const WorkAreaFit fit = fitToWorkArea(area.taskBar, area.fullScreenClient, area.captionHeight);
  QCOMPARE(fit.maximize, fitted.isNull());
  if (!fitted.isNull()) QCOMPARE(QRect(fit.left, fit.top, fit.width, fit.height), fitted);
}

QTEST_APPLESS_MAIN(WorkAreaFitTest)
#include "tst_workareafit.moc"
