// About and Disclaimer and the way they open: centred over the main window
// by truncating halves, a fresh window per command that is gone once the
// command returns, and closed only by its Close button.

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "dialogcommands.h"
#include "hyperlinklabel.h"
#include "modalanswer.h"
#include "modaldialogopener.h"
#include "productlogo.h"
#include "quorvaneconfig.h"
#include "speedbutton.h"
#include "taboutbox.h"
#include "tfrmdisclaim.h"
#include "urlrecorder.h"

namespace cfg = quorvane::config;

namespace {

SpeedButton* CloseButton(QWidget* dialog) { return dialog->findChild<SpeedButton*>(QStringLiteral("btnClose")); }

QDialog* MakeDialog(const QString& kind) {
  if (kind == QLatin1String("about")) return new TAboutBox;
  return new TfrmDisclaim;
}

// Stands for a window whose modal show fails.
class FailingDialog : public QDialog {
 public:
  int exec() override { throw std::runtime_error("modal show failed"); }
};

}  // namespace

class TestInfoDialogs : public QObject {
  Q_OBJECT

 private slots:
  void centredTopLeft_data();
  void centredTopLeft();
  void showCentresOverTheMainWindow();
  void everyCommandMakesAFreshWindow_data();
  void everyCommandMakesAFreshWindow();
  void windowIsDestroyedWhenTheShowThrows();
  void enterAndEscapeLeaveTheWindowOpen_data();
  void enterAndEscapeLeaveTheWindowOpen();
  void windowsHaveTheirCaptionAndSize_data();
  void windowsHaveTheirCaptionAndSize();
  void aboutLinksOpenTheirOwnTargets_data();
  void aboutLinksOpenTheirOwnTargets();
  void logoIsOurArtworkAtItsSize();
};

void TestInfoDialogs::centredTopLeft_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QSize>("dialog");
  QTest::addColumn<QPoint>("topLeft");
  QTest::newRow("main window at its design size") << QRect(202, 154, 620, 460) << QSize(436, 297) << QPoint(294, 235);
  // (200 - 297) / 2 is -48 with truncation; a floor would give -49.
  QTest::newRow("main smaller than the dialog") << QRect(100, 100, 300, 200) << QSize(436, 297) << QPoint(32, 52);
  QTest::newRow("main partly off screen") << QRect(-500, -300, 620, 460) << QSize(436, 297) << QPoint(-408, -219);
  QTest::newRow("odd differences round toward the main corner")
      << QRect(0, 0, 621, 460) << QSize(436, 297) << QPoint(92, 81);
}

void TestInfoDialogs::centredTopLeft() {
  QFETCH(QRect, main);
  QFETCH(QSize, dialog);
  QFETCH(QPoint, topLeft);
  const QPoint result = ModalDialogOpener::CentredTopLeft(main, dialog);
  QCOMPARE(result, topLeft);
  // Whatever the sizes, the centres agree to within the pixel lost in halving.
  const QRect placed(result, dialog);
  QVERIFY(qAbs(placed.center().x() - main.center().x()) <= 1);
  QVERIFY(qAbs(placed.center().y() - main.center().y()) <= 1);
}

void TestInfoDialogs::showCentresOverTheMainWindow() {
  QWidget main;
  main.setGeometry(-300, 40, 300, 200);
  main.show();
  QPoint shownAt;
  ModalAnswer answer([&](QWidget* dialog) {
    shownAt = dialog->frameGeometry().topLeft();
    CloseButton(dialog)->click();
  });
  DialogCommands::ShowAbout(&main);
  QCOMPARE(answer.Count(), 1);
  QCOMPARE(shownAt, ModalDialogOpener::CentredTopLeft(main.frameGeometry(), QSize(428, 273)));
}

void TestInfoDialogs::everyCommandMakesAFreshWindow_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("about") << "about";
  QTest::newRow("disclaimer") << "disclaimer";
}

void TestInfoDialogs::everyCommandMakesAFreshWindow() {
  QFETCH(QString, kind);
  QWidget main;
  main.show();
  QList<QPointer<QDialog>> made;
  int modalWhileShown = 0;
  ModalAnswer answer([&](QWidget* dialog) {
    if (dialog == made.last() && dialog->windowModality() == Qt::ApplicationModal) ++modalWhileShown;
    CloseButton(dialog)->click();
  });
  for (int command = 0; command < 2; ++command) {
    ModalDialogOpener::Show(&main, [&] {
      made.append(MakeDialog(kind));
      return made.last().data();
    });
    QVERIFY(made.last().isNull());
  }
  QCOMPARE(made.size(), 2);
  QCOMPARE(modalWhileShown, 2);
}

void TestInfoDialogs::windowIsDestroyedWhenTheShowThrows() {
  QPointer<QDialog> made;
  bool thrown = false;
  try {
    ModalDialogOpener::Show(nullptr, [&] {
      made = new FailingDialog;
      return made.data();
    });
  } catch (const std::runtime_error&) {
    thrown = true;
  }
  QVERIFY(thrown);
  QVERIFY(made.isNull());
}

void TestInfoDialogs::enterAndEscapeLeaveTheWindowOpen_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("key");
  for (const char* kind : {"about", "disclaimer"}) {
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)})
      QTest::addRow("%s, key %x", kind, key) << QString::fromLatin1(kind) << key;
  }
}

void TestInfoDialogs::enterAndEscapeLeaveTheWindowOpen() {
  QFETCH(QString, kind);
  QFETCH(int, key);
  QWidget main;
  main.show();
  bool openAfterKey = false;
  ModalAnswer answer([&](QWidget* dialog) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key(key));
    openAfterKey = dialog->isVisible();
    CloseButton(dialog)->click();
  });
  ModalDialogOpener::Show(&main, [&] { return MakeDialog(kind); });
  QCOMPARE(answer.Count(), 1);
  QVERIFY(openAfterKey);
}

void TestInfoDialogs::windowsHaveTheirCaptionAndSize_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("client");
  QTest::newRow("about") << "about" << "About Quorvane, 1.5" << QSize(428, 273);
  QTest::newRow("disclaimer") << "disclaimer" << "Disclaimer" << QSize(314, 184);
}

void TestInfoDialogs::windowsHaveTheirCaptionAndSize() {
  QFETCH(QString, kind);
  QFETCH(QString, caption);
  QFETCH(QSize, client);
  std::unique_ptr<QDialog> dialog(MakeDialog(kind));
  QCOMPARE(dialog->windowTitle(), caption);
  QCOMPARE(dialog->size(), client);
  QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
  QVERIFY(!(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
  SpeedButton* close = CloseButton(dialog.get());
  QVERIFY(close);
  QCOMPARE(close->focusPolicy(), Qt::NoFocus);
  QCOMPARE(close->text(), QStringLiteral("Close"));
}

void TestInfoDialogs::aboutLinksOpenTheirOwnTargets_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QUrl>("opened");
  QTest::newRow("web site") << "UrlLabel1" << QString::fromUtf8(cfg::kSiteCaption)
                            << QUrl(QString::fromUtf8(cfg::kHomeUrl));
  QTest::newRow("comments") << "UrlLabel2" << QString::fromUtf8(cfg::kCommentsEmailCaption)
                            << QUrl(QStringLiteral("mailto:") + QString::fromUtf8(cfg::kCommentsEmail));
}

void TestInfoDialogs::aboutLinksOpenTheirOwnTargets() {
  QFETCH(QString, link);
  QFETCH(QString, caption);
  QFETCH(QUrl, opened);
  TAboutBox about;
  about.show();
  auto* label = about.findChild<HyperlinkLabel*>(link);
  QVERIFY(label);
  QCOMPARE(label->text(), caption);
  QVERIFY(label->font().underline());
  UrlRecorder recorder;
  QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  QCOMPARE(recorder.urls, QList<QUrl>{opened});
  QVERIFY(about.isVisible());
}

void TestInfoDialogs::logoIsOurArtworkAtItsSize() {
  const QImage logo = ProductLogo::Pixmap().toImage();
  QCOMPARE(logo.size(), QSize(144, 155));
  // The red centre cell of the little spread table on the house front.
  const QColor centre = logo.pixelColor(80, 92);
  QVERIFY2(centre.red() > 200 && centre.green() < 80 && centre.blue() < 80, qPrintable(centre.name()));
  TAboutBox about;
  QCOMPARE(about.Image1()->geometry(), QRect(268, 65, 144, 155));

  QFile resource(QStringLiteral(":/quorvane/productlogo.svg"));
  QFile icon(QStringLiteral(QUORVANE_SOURCE_DIR "/dist/icons/quorvane.svg"));
  QVERIFY(resource.open(QIODevice::ReadOnly));
  QVERIFY(icon.open(QIODevice::ReadOnly));
  QVERIFY2(resource.readAll() == icon.readAll(), "the program icon is the logo's artwork");
}

QTEST_MAIN(TestInfoDialogs)
#include "tst_infodialogs.moc"
