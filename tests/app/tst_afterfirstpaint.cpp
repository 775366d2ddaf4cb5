// SPDX-License-Identifier: MIT
// Start-up work put off until the main window has been painted runs once,
// after that paint, and not before the window shows.
#include <QtTest>
#include <QtWidgets>

#include "afterfirstpaint.h"

namespace {

class CountingWidget : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class AfterFirstPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void runsOnceAfterTheFirstPaint();
};

void AfterFirstPaintTest::runsOnceAfterTheFirstPaint() {
  QWidget window;
  auto* child = new CountingWidget;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  window.resize(200, 100);
  QList<int> paintsSeen;
  AfterFirstPaint::run(window, [&] { paintsSeen.append(child->paints); });
  QCoreApplication::processEvents();
  QVERIFY(paintsSeen.isEmpty());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_COMPARE(paintsSeen.size(), 1);
  QVERIFY(paintsSeen[0] >= 1);
  window.update();
  QTest::qWait(50);
  QCOMPARE(paintsSeen.size(), 1);
}

QTEST_MAIN(AfterFirstPaintTest)
#include "tst_afterfirstpaint.moc"
