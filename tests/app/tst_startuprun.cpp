// SPDX-License-Identifier: MIT
// The whole start-up as the program runs it, up to closing the main window:
// the print windows and the window icon come after the first paint, and the
// run ends cleanly.
#include <QtTest>
#include <QtWidgets>

#include "mainwindow.h"
#include "previewwindow.h"
#include "quorvaneapplication.h"
#include "startup.h"

class StartupRunTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupRunTest(QuorvaneApplication& app) : app_(app) {}

 private slots:
  void putsOffWhatTheFirstPaintDoesNotNeed();

 private:
  QuorvaneApplication& app_;
};

void StartupRunTest::putsOffWhatTheFirstPaintDoesNotNeed() {
  bool printWindowsBeforeShow = true;
  bool iconBeforeShow = true;
  bool printWindowsLater = false;
  bool iconLater = false;
  // Runs from Startup::run's own event loop, first before the window shows.
  QTimer::singleShot(0, [&] {
    MainWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* main = qobject_cast<MainWindow*>(widget)) window = main;
    }
    if (!window) return;
    printWindowsBeforeShow = window->findChild<PreviewWindow*>() != nullptr;
    iconBeforeShow = !QApplication::windowIcon().isNull();
    const bool exposed = QTest::qWaitForWindowExposed(window);
    printWindowsLater = exposed && QTest::qWaitFor([window] { return window->findChild<PreviewWindow*>() != nullptr; });
    iconLater = exposed && QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); });
    window->close();
  });
  QCOMPARE(Startup::run(app_), 0);
  QVERIFY(!printWindowsBeforeShow);
  QVERIFY(!iconBeforeShow);
  QVERIFY(printWindowsLater);
  QVERIFY(iconLater);
}

int main(int argc, char** argv) {
  QuorvaneApplication app(argc, argv);
  StartupRunTest test(app);
  return QTest::qExec(&test, argc, argv);
}

#include "tst_startuprun.moc"
