// SPDX-License-Identifier: MIT
// Where start-up opens the main window when a window manager draws frames:
// its frame, not its client area, is centred on the screen's work area. Only a real
// window manager shows the difference, so this test runs on a virtual X
// display with one (tests/dialogs/run-with-window-manager.sh).
#include <QAction>
#include <QScreen>
#include <QTest>

#include "helpservice.h"
#include "helpviewer.h"
#include "mainwindow.h"
#include "regionalsettings.h"
#include "schedulewindow.h"
#include "startup.h"

namespace {

bool isFramed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

QList<ScheduleWindow*> scheduleWindows() {
  QList<ScheduleWindow*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* schedule = qobject_cast<ScheduleWindow*>(widget); schedule && schedule->isVisible()) found << schedule;
  }
  return found;
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class MainWindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void centredByTheFrame();
  void newWindowsStandBesideTheirOwner();
};

void MainWindowPlacementTest::centredByTheFrame() {
  MainWindow window(quorvane::RegionalSettings::unitedStates());
  Startup::showMainWindow(window);
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY2_WITH_TIMEOUT(window.frameGeometry() != window.geometry(), "no window manager frames the windows",
                            10'000);
  // Where it stays once the frame is known and the window has settled.
  QTest::qWait(200);
  const QRect area = window.screen()->availableGeometry();
  const QPoint offset = window.frameGeometry().center() - area.center();
  QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
           qPrintable(QStringLiteral("the frame's centre is %1, %2 pixels off (frame %3,%4 %5x%6 in %7x%8)")
                          .arg(offset.x())
                          .arg(offset.y())
                          .arg(window.frameGeometry().x())
                          .arg(window.frameGeometry().y())
                          .arg(window.frameGeometry().width())
                          .arg(window.frameGeometry().height())
                          .arg(area.width())
                          .arg(area.height())));
}

// Two schedule windows and the help, opened from the main window, each
// stand a title bar's height further down and right of the main window's
// frame than the one before, within the work area: not at the screen's
// corner, nor over one another.
void MainWindowPlacementTest::newWindowsStandBesideTheirOwner() {
  MainWindow window(quorvane::RegionalSettings::unitedStates());
  Startup::showMainWindow(window);
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY_WITH_TIMEOUT(isFramed(window), 10'000);
  QTest::qWait(200);
  window.rebuildTable();
  QAction* openSchedule = window.findChild<QAction*>(QStringLiteral("scheduleAction"));
  QVERIFY(openSchedule);
  QList<QRect> frames;
  for (int opened = 1; opened <= 2; ++opened) {
    openSchedule->trigger();
    QTRY_COMPARE(scheduleWindows().size(), opened);
    ScheduleWindow* schedule = scheduleWindows().constLast();
    if (opened == 2 && schedule->frameGeometry() == frames.value(0)) schedule = scheduleWindows().constFirst();
    QTRY_VERIFY_WITH_TIMEOUT(isFramed(*schedule), 10'000);
    QTest::qWait(200);
    frames << schedule->frameGeometry();
  }
  QVERIFY(HelpService::help(&window, HelpService::kContents, 0));
  HelpViewer* help = HelpService::viewer();
  QVERIFY(help);
  QTRY_VERIFY_WITH_TIMEOUT(isFramed(*help), 10'000);
  QTest::qWait(200);
  frames << help->frameGeometry();

  const QRect owner = window.frameGeometry();
  const int step = window.geometry().top() - owner.top();
  const QRect area = window.screen()->availableGeometry();
  for (int k = 0; k < frames.size(); ++k) {
    const QString where = QStringLiteral("window %1 at %2, the main window at %3 in %4")
                              .arg(k + 1)
                              .arg(rectText(frames[k]), rectText(owner), rectText(area));
    QVERIFY2(frames[k].left() == owner.left() + (k + 1) * step, qPrintable(where));
    QVERIFY2(area.contains(frames[k]), qPrintable(where));
  }
  HelpService::closeViewer();
  for (ScheduleWindow* schedule : scheduleWindows()) delete schedule;
}

QTEST_MAIN(MainWindowPlacementTest)
#include "tst_mainwindowplacement.moc"
