// SPDX-License-Identifier: MIT
// Where About, Disclaimer and the Update Center open when a window manager
// draws frames: the dialog's frame is centred on the main window's frame to
// within the pixel lost in halving. Only a real window manager shows the
// fault of placing the contents where the frame belongs, so this test runs
// on a virtual X display with one (run-with-window-manager.sh).
#include <QMainWindow>
#include <QTest>

#include "dialogcommands.h"
#include "localhttpserver.h"
#include "modalanswer.h"
#include "pagebuilder.h"
#include "productpagereader.h"
#include "recordingmessages.h"
#include "updatecenter.h"

namespace {

// The window manager has framed the window and told Qt so.
bool isFramed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

}  // namespace

class TestFramedPlacement : public QObject {
  Q_OBJECT

 private slots:
  void centredByTheFrame_data();
  void centredByTheFrame();
};

void TestFramedPlacement::centredByTheFrame_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QRect>("mainBounds");
  for (const char* window : {"about", "disclaimer", "update"}) {
    QTest::addRow("%s", window) << QString::fromLatin1(window) << QRect(200, 150, 612, 433);
  }
  QTest::newRow("about over a smaller main window") << "about" << QRect(300, 260, 300, 180);
}

void TestFramedPlacement::centredByTheFrame() {
  QFETCH(QString, window);
  QFETCH(QRect, mainBounds);
  QMainWindow main;
  main.setGeometry(mainBounds);
  main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main));
  QTRY_VERIFY2_WITH_TIMEOUT(isFramed(main), "no window manager frames the windows", 10'000);

  QRect shownAt;
  const QString name = window == "about" ? "aboutBox" : window == "disclaimer" ? "disclaimerWindow" : "updateCenter";
  // Only the window placed: the Update Center's wait windows are modal too.
  ModalAnswer answer(name, [&](QWidget* dialog) {
    // Checked once the frame is known and the window is where it stays.
    if (QTest::qWaitFor([dialog] { return isFramed(*dialog); }, 10'000)) {
      QTest::qWait(100);
      shownAt = dialog->frameGeometry();
    }
    dialog->close();
  });
  LocalHttpServer site;
  site.serveBody("/Tamsel/Tamsel.htm", productPage({{"version", "1.6.00"}}));
  ProductPageReader info;
  info.setHomeUrl(site.url("/Tamsel/Tamsel.htm"));
  RecordingMessages messages;
  if (window == "about") DialogCommands::showAbout(&main);
  if (window == "disclaimer") DialogCommands::showDisclaimer(&main);
  if (window == "update") UpdateCenter::showUpdateCenter(&main, info);

  QCOMPARE(answer.count(), 1);
  QVERIFY2(shownAt.isValid(), "the dialog was never framed");
  const QPoint offset = shownAt.center() - main.frameGeometry().center();
  QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
           qPrintable(QStringLiteral("the dialog's centre is %1, %2 pixels off").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(TestFramedPlacement)
#include "tst_framedplacement.moc"
