// SPDX-License-Identifier: MIT
// Where start-up opens the main window when a window manager draws frames:
// its frame, not its client area, is centred on the screen's work area. Only a real
// window manager shows the difference, so this test runs on a virtual X
// display with one (tests/dialogs/run-with-window-manager.sh).
#include <QScreen>
#include <QTest>

#include "mainwindow.h"
#include "regionalsettings.h"
#include "startup.h"

class MainWindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void centredByTheFrame();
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

QTEST_MAIN(MainWindowPlacementTest)
#include "tst_mainwindowplacement.moc"
