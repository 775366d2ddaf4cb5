// SPDX-License-Identifier: MIT
// The whole start-up as the program runs it, up to closing the main window:
// the print windows and the window icon come after the first paint, and the
// run ends cleanly.
#include <QtTest>
#include <QtWidgets>

#include "appsettings.h"
#include "comparewindow.h"
#include "mainwindow.h"
#include "previewwindow.h"
#include "quorvaneapplication.h"
#include "startup.h"

class StartupRunTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupRunTest(QuorvaneApplication& app) : app_(app) {}

 private slots:
  void init();
  void putsOffWhatTheFirstPaintDoesNotNeed();
  void reopensTheComparisonBehindTheMainWindow();

 private:
  QuorvaneApplication& app_;
};

namespace {

MainWindow* mainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(widget)) return main;
  }
  return nullptr;
}

}  // namespace

// Each run starts from a first start's settings (ctest gives the tests a
// configuration folder of their own).
void StartupRunTest::init() {
  AppSettings::openUserSettings();
  AppSettings::reset();
  AppSettings::close();
}

void StartupRunTest::putsOffWhatTheFirstPaintDoesNotNeed() {
  bool printWindowsBeforeShow = true;
  bool iconBeforeShow = true;
  bool printWindowsLater = false;
  bool iconLater = false;
  // Runs from Startup::run's own event loop, first before the window shows.
  QTimer::singleShot(0, [&] {
    MainWindow* window = mainWindow();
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

// A Compare window left open opens again at the start, after the main
// window's first paint and behind it: the main window keeps the focus for
// the first input.
void StartupRunTest::reopensTheComparisonBehindTheMainWindow() {
  AppSettings::openUserSettings();
  AppSettings::setValue(QStringLiteral("compareWindow/open"), true);
  AppSettings::close();
  bool compareBeforeShow = true;
  bool compareShown = false;
  bool mainFocused = false;
  QTimer::singleShot(0, [&] {
    MainWindow* window = mainWindow();
    compareBeforeShow = window && window->findChild<CompareWindow*>() != nullptr;
    if (!window || !QTest::qWaitForWindowActive(window)) return;
    QTest::qWait(50);
    const CompareWindow* compare = window->findChild<CompareWindow*>();
    compareShown = compare && compare->isVisible();
    mainFocused = QGuiApplication::focusWindow() == window->windowHandle();
    window->close();
  });
  QCOMPARE(Startup::run(app_), 0);
  QVERIFY(!compareBeforeShow);
  QVERIFY(compareShown);
  QVERIFY(mainFocused);
}

int main(int argc, char** argv) {
  QuorvaneApplication app(argc, argv);
  StartupRunTest test(app);
  return QTest::qExec(&test, argc, argv);
}

#include "tst_startuprun.moc"
