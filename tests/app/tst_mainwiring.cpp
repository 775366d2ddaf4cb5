// The main window's commands end to end, as the user reaches them: a menu
// item or a tool bar button, through the event loop, to the window, help
// request, address or message it leads to.

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QTest>
#include <functional>

#include "apperrorhandler.h"
#include "currentprinter.h"
#include "flatglyphbutton.h"
#include "mainmenus.h"
#include "modalanswer.h"
#include "modaldialogopener.h"
#include "numericedit.h"
#include "reportpreview.h"
#include "quorvaneapplication.h"
#include "quorvaneconfig.h"
#include "regionalsettings.h"
#include "spreadgridview.h"
#include "mainwindow.h"
#include "previewwindow.h"
#include "updatecenter.h"
#include "paymentchart.h"
#include "productpagereader.h"
#include "recordinghelp.h"
#include "recordingmessages.h"
#include "urlrecorder.h"

namespace {

namespace cfg = quorvane::config;

// A command as the user starts it: one menu item or button of the window.
using Command = std::function<void(MainWindow&)>;

Command menu(QAction* (MainMenus::*item)() const) {
  return [item](MainWindow& w) { (w.menus().*item)()->trigger(); };
}

Command Button(FlatGlyphButton* (MainWindow::*button)() const) {
  return [button](MainWindow& w) { (w.*button)()->click(); };
}

}  // namespace

Q_DECLARE_METATYPE(Command)

class TestMainWiring : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void linkCommandsOpenTheirTargets_data();
  void linkCommandsOpenTheirTargets();
  void helpCommandsAskTheHelp_data();
  void helpCommandsAskTheHelp();
  void infoWindowsOpenModally_data();
  void infoWindowsOpenModally();
  void printShowsTheChartInThePreview_data();
  void printShowsTheChartInThePreview();
  void printFailureIsOnlyReported();
  void printSetupWorksOnTheSharedPrinter();
  void updateCenterReadsThroughTheWindowsComponent();

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<PreviewWindow> preview_;
  std::unique_ptr<PaymentChart> chart_;
  std::unique_ptr<AppErrorHandler> errors_;
  std::unique_ptr<RecordingHelp> help_;
  std::unique_ptr<RecordingMessages> messages_;
};

void TestMainWiring::init() {
  help_ = std::make_unique<RecordingHelp>();
  messages_ = std::make_unique<RecordingMessages>();
  window_ = std::make_unique<MainWindow>(quorvane::RegionalSettings::unitedStates());
  preview_ = std::make_unique<PreviewWindow>(window_.get());
  chart_ = std::make_unique<PaymentChart>();
  window_->setPrintWindows(preview_.get(), chart_.get());
  errors_ = std::make_unique<AppErrorHandler>(*window_);
  static_cast<QuorvaneApplication*>(qApp)->setExceptionHandler(
      [this](QObject* sender, std::exception_ptr error) { errors_->handleException(sender, error); });
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestMainWiring::cleanup() {
  static_cast<QuorvaneApplication*>(qApp)->setExceptionHandler({});
  errors_.reset();
  chart_.reset();
  preview_.reset();
  window_.reset();
  messages_.reset();
  help_.reset();
}

void TestMainWiring::linkCommandsOpenTheirTargets_data() {
  QTest::addColumn<Command>("command");
  QTest::addColumn<QString>("target");
  const QString support = QStringLiteral("mailto:") + cfg::kSupportEmail;
  QTest::newRow("home page") << menu(&MainMenus::homePageAction) << QString(cfg::kHomeUrl);
  QTest::newRow("suggestion page") << menu(&MainMenus::suggestionPageAction) << QString(cfg::kSuggestUrl);
  QTest::newRow("suggestion e-mail") << menu(&MainMenus::suggestionMailAction)
                                     << (QStringLiteral("mailto:") + cfg::kSuggestEmail);
  QTest::newRow("support e-mail, Internet menu") << menu(&MainMenus::supportMailAction) << support;
  QTest::newRow("support e-mail, Help menu") << menu(&MainMenus::helpSupportMailAction) << support;
}

void TestMainWiring::linkCommandsOpenTheirTargets() {
  QFETCH(Command, command);
  QFETCH(QString, target);
  UrlRecorder opened;
  command(*window_);
  QTRY_COMPARE(opened.urls.size(), 1);
  QCOMPARE(opened.urls.front(), QUrl(target));
}

void TestMainWiring::helpCommandsAskTheHelp_data() {
  QTest::addColumn<Command>("command");
  QTest::addColumn<unsigned>("helpCommand");
  QTest::newRow("Help > Contents") << menu(&MainMenus::helpContentsAction) << 3u;
  QTest::newRow("tool bar Help") << Button(&MainWindow::helpButton) << 3u;
  QTest::newRow("F1") << Command([](MainWindow& w) { QTest::keyClick(&w, Qt::Key_F1); }) << 3u;
  QTest::newRow("Help > Search") << menu(&MainMenus::helpSearchAction) << 261u;
  QTest::newRow("Help > How to Use Help") << menu(&MainMenus::helpOnHelpAction) << 4u;
}

void TestMainWiring::helpCommandsAskTheHelp() {
  QFETCH(Command, command);
  QFETCH(unsigned, helpCommand);
  window_->activateWindow();
  command(*window_);
  QTRY_COMPARE(help_->calls.size(), 1);
  QCOMPARE(help_->calls.front().owner, window_.get());
  QCOMPARE(help_->calls.front().command, helpCommand);
  QCOMPARE(help_->calls.front().data, quintptr(0));
}

void TestMainWiring::infoWindowsOpenModally_data() {
  QTest::addColumn<Command>("command");
  QTest::addColumn<QString>("windowClass");
  QTest::newRow("Help > About") << menu(&MainMenus::aboutAction) << "AboutBox";
  QTest::newRow("pop-up About") << menu(&MainMenus::popupAboutAction) << "AboutBox";
  QTest::newRow("tool bar Disclaimer") << Button(&MainWindow::disclaimerButton) << "DisclaimerWindow";
}

// Each command opens a window of its own, centred over the main window, and
// nothing is left behind once it has been closed.
void TestMainWiring::infoWindowsOpenModally() {
  QFETCH(Command, command);
  QFETCH(QString, windowClass);
  // Away from the screen edges: the offscreen platform nudges windows that
  // lie partly outside the screen (the centring function's own tests cover
  // that case).
  window_->move(150, 120);
  QStringList seen;
  QList<QPointer<QWidget>> shown;
  QList<bool> centred;
  ModalAnswer answer([&](QWidget* modal) {
    seen.append(QString::fromLatin1(modal->metaObject()->className()));
    shown.append(modal);
    centred.append(modal->frameGeometry().topLeft() ==
                   ModalDialogOpener::centredTopLeft(window_->frameGeometry(), modal->frameGeometry().size()));
    static_cast<QDialog*>(modal)->done(0);
  });
  for (int run = 1; run <= 2; ++run) {
    command(*window_);
    QTRY_COMPARE(answer.count(), run);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(shown.last().isNull());
  }
  QCOMPARE(seen, QStringList({windowClass, windowClass}));
  QCOMPARE(centred, (QList<bool>{true, true}));
}

void TestMainWiring::printShowsTheChartInThePreview_data() {
  QTest::addColumn<Command>("command");
  QTest::newRow("tool bar Print Preview") << Button(&MainWindow::printButton);
  QTest::newRow("File > Print") << menu(&MainMenus::printAction);
  QTest::newRow("pop-up Print Preview") << menu(&MainMenus::popupPrintAction);
}

// The preview shows the one-page chart of the last build, and F1 there asks
// for the preview's own topic.
void TestMainWiring::printShowsTheChartInThePreview() {
  QFETCH(Command, command);
  window_->rebuildTable();
  QString indicator;
  ModalAnswer answer([&](QWidget* modal) {
    QCOMPARE(modal, preview_.get());
    indicator = preview_->Label1->text();
    QTest::keyClick(preview_->pageView, Qt::Key_F1);
    preview_->closeWindow();
  });
  command(*window_);
  QTRY_COMPARE(answer.count(), 1);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QCOMPARE(indicator, QStringLiteral("Page 1 of 1"));
  QCOMPARE(help_->calls.size(), 1);
  QCOMPARE(help_->calls.front().owner, preview_.get());
  QCOMPARE(help_->calls.front().command, 1u);
  QCOMPARE(help_->calls.front().data, quintptr(35));
  QVERIFY(messages_->messages.isEmpty());
}

// A value that is not a number stops the print request before a page
// exists; the message is the one for every failure that is not a math
// error, and the table stays as it was.
void TestMainWiring::printFailureIsOnlyReported() {
  window_->rebuildTable();
  const QString centre = window_->spreadGrid()->cell(4, 6);
  window_->loanInput()->setText(QStringLiteral("abc"));
  ModalAnswer answer([](QWidget* modal) { static_cast<QDialog*>(modal)->done(0); });
  window_->printButton()->click();
  QTRY_COMPARE(messages_->messages, QStringList{AppErrorHandler::kOtherErrorText});
  QCOMPARE(answer.count(), 0);
  QCOMPARE(window_->spreadGrid()->cell(4, 6), centre);
  QCOMPARE(window_->loanInput()->text(), QStringLiteral("abc"));
}

void TestMainWiring::printSetupWorksOnTheSharedPrinter() {
  QPrinter* onPrinter = nullptr;
  ModalAnswer answer([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    QVERIFY(dialog);
    onPrinter = dialog->printer();
    dialog->reject();
  });
  window_->menus().printerSetupAction()->trigger();
  QTRY_COMPARE(answer.count(), 1);
  QCOMPARE(onPrinter, &CurrentPrinter::get());
}

// The Update Center asks the main window's component, which lasts for the
// run: a page that cannot be read is reported in the Update Center, and
// closing it leaves the main window as it was.
void TestMainWiring::updateCenterReadsThroughTheWindowsComponent() {
  // Nothing listens on the discard port, so the request fails at once.
  window_->productPageReader().setHomeURL(QStringLiteral("http://127.0.0.1:9/Tamsel/Tamsel.htm"));
  QStringList seen;
  ModalAnswer answer([&](QWidget* modal) {
    seen.append(QString::fromLatin1(modal->metaObject()->className()));
    if (auto* center = qobject_cast<UpdateCenter*>(modal)) {
      QTRY_COMPARE(messages_->messages.size(), 2);
      center->closeUpdateCenter();
    }
  });
  window_->menus().updateCheckAction()->trigger();
  QTRY_VERIFY(seen.contains(QStringLiteral("UpdateCenter")));
  QTRY_VERIFY(!QApplication::activeModalWidget());
  // The component reports the failed request first, the Update Center after.
  QCOMPARE(messages_->messages.size(), 2);
  QVERIFY(messages_->messages.back().startsWith(QStringLiteral("Get Info failed due to:\r")));
  QVERIFY(!window_->productPageReader().active());
}

int main(int argc, char** argv) {
  QuorvaneApplication app(argc, argv);
  TestMainWiring test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwiring.moc"
