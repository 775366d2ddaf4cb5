// SPDX-License-Identifier: MIT
// The main window's commands end to end, as the user reaches them: a menu
// item or a tool bar button, through the event loop, to the window, help
// request, address, message or printed page it leads to. The application is
// configured as the program configures it at start-up.

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QTest>
#include <functional>

#include "apperrorhandler.h"
#include "currentprinter.h"
#include "framecentring.h"
#include "mainmenus.h"
#include "mainwindow.h"
#include "mainwindowparts.h"
#include "modalanswer.h"
#include "modaldialogopener.h"
#include "numericedit.h"
#include "paymentchart.h"
#include "pdftext.h"
#include "previewwindow.h"
#include "productpagereader.h"
#include "quorvaneapplication.h"
#include "quorvaneconfig.h"
#include "radiogroup.h"
#include "recordinghelp.h"
#include "recordingmessages.h"
#include "regionalsettings.h"
#include "reportpreview.h"
#include "spreadgridview.h"
#include "startup.h"
#include "updatecenter.h"
#include "urlrecorder.h"

namespace {

// The preview's controls, found by object name.
template <typename T>
T* previewPart(const PreviewWindow& preview, const char* name) {
  T* part = preview.findChild<T*>(QString::fromLatin1(name));
  if (!part) qFatal("The preview has no %s", name);
  return part;
}

namespace cfg = quorvane::config;

// A command as the user starts it: one menu item or button of the window.
using Command = std::function<void(MainWindow&)>;

Command menu(const char* item) {
  return [item](MainWindow& w) { parts::action(w, item)->trigger(); };
}

// The desktop's key for a standard command, pressed in the window. A
// desktop without one (Quit has none on the offscreen platform) has no row.
void addKeyRow(QKeySequence::StandardKey key, const char* name) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty()) return;
  const QKeyCombination combination = keys.constFirst()[0];
  QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(QLatin1String(name), keys.constFirst().toString())))
      << Command(
             [combination](MainWindow& w) { QTest::keyClick(&w, combination.key(), combination.keyboardModifiers()); });
}

Command button(const char* name) {
  return [name](MainWindow& w) { parts::named<QToolButton>(w, name)->click(); };
}

ProductPageReader& productPageReader(const MainWindow& w) {
  return *parts::named<ProductPageReader>(w, "productPageReader");
}

// A grid row as the printed page reads: the cell texts without their
// padding, one blank between them.
QStringList printedGridRows(const SpreadGridView& grid) {
  QStringList rows;
  for (int row = 0; row < grid.rowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < grid.colCount(); ++col) cells.append(grid.cell(col, row).simplified());
    rows.append(cells.join(u' '));
  }
  return rows;
}

// Long enough for a loaded machine; a wait inside a modal window that ends
// this way fails the test after the window is closed.
constexpr int kModalWaitMs = 20000;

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
  void printedChartIsTheWindowsGridAndMode_data();
  void printedChartIsTheWindowsGridAndMode();
  void printFailureIsOnlyReported();
  void printSetupWorksOnTheSharedPrinter();
  void updateCenterReadsThroughTheWindowsComponent();
  void exitCommandsCloseTheWindow_data();
  void exitCommandsCloseTheWindow();
  void windowCarriesTheIconAndDesktopEntryName();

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
  Startup::showMainWindow(*window_);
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
  QTest::newRow("home page") << menu("homePageAction") << QString(cfg::kHomeUrl);
  QTest::newRow("suggestion page") << menu("suggestionPageAction") << QString(cfg::kSuggestUrl);
  QTest::newRow("suggestion e-mail") << menu("suggestionMailAction")
                                     << (QStringLiteral("mailto:") + cfg::kSuggestEmail);
  QTest::newRow("support e-mail, Internet menu") << menu("supportMailAction") << support;
  QTest::newRow("support e-mail, Help menu") << menu("helpSupportMailAction") << support;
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
  QTest::newRow("Help > Contents") << menu("helpContentsAction") << 3u;
  QTest::newRow("tool bar Help") << button("helpButton") << 3u;
  QTest::newRow("F1") << Command([](MainWindow& w) { QTest::keyClick(&w, Qt::Key_F1); }) << 3u;
  QTest::newRow("Help > Search") << menu("helpSearchAction") << 261u;
  QTest::newRow("Help > How to Use Help") << menu("helpOnHelpAction") << 4u;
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
  QTest::newRow("Help > About") << menu("aboutAction") << "AboutBox";
  QTest::newRow("pop-up About") << menu("popupAboutAction") << "AboutBox";
  QTest::newRow("tool bar Disclaimer") << button("disclaimerButton") << "DisclaimerWindow";
  QTest::newRow("Help > Disclaimer") << menu("disclaimerAction") << "DisclaimerWindow";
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
                   FrameCentring::centredTopLeft(window_->frameGeometry(), modal->frameGeometry().size()));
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
  QTest::newRow("tool bar Print Preview") << button("printButton");
  QTest::newRow("File > Print") << menu("printAction");
  QTest::newRow("pop-up Print Preview") << menu("popupPrintAction");
  addKeyRow(QKeySequence::Print, "Print key");
}

// The preview shows the one-page chart of the last build, and F1 there asks
// for the preview's own topic.
void TestMainWiring::printShowsTheChartInThePreview() {
  QFETCH(Command, command);
  window_->rebuildTable();
  QString indicator;
  QWidget* shown = nullptr;
  ModalAnswer answer([&](QWidget* modal) {
    shown = modal;
    indicator = previewPart<QLabel>(*preview_, "pageLabel")->text();
    QTest::keyClick(previewPart<ReportPreview>(*preview_, "pageView"), Qt::Key_F1);
    preview_->closeWindow();
  });
  command(*window_);
  QTRY_COMPARE(answer.count(), 1);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QCOMPARE(shown, preview_.get());
  QCOMPARE(indicator, QStringLiteral("Page 1 of 1"));
  QCOMPARE(help_->calls.size(), 1);
  QCOMPARE(help_->calls.front().owner, preview_.get());
  QCOMPARE(help_->calls.front().command, 1u);
  QCOMPARE(help_->calls.front().data, quintptr(35));
  QVERIFY(messages_->messages.isEmpty());
}

// A value that is not a number stops the print request before a page
// exists; the message is the one for every failure that is not a math
// error with the input named, and the table stays as it was.
void TestMainWiring::printFailureIsOnlyReported() {
  window_->rebuildTable();
  const QString centre = parts::spreadGrid(*window_)->cell(4, 6);
  parts::loanInput(*window_)->setText(QStringLiteral("abc"));
  ModalAnswer answer([](QWidget* modal) { static_cast<QDialog*>(modal)->done(0); });
  parts::printButton(*window_)->click();
  QTRY_COMPARE(messages_->messages,
               QStringList{AppErrorHandler::kOtherErrorText + QStringLiteral("\n\rThe loan amount is not a number.")});
  QCOMPARE(answer.count(), 0);
  QCOMPARE(parts::spreadGrid(*window_)->cell(4, 6), centre);
  QCOMPARE(parts::loanInput(*window_)->text(), QStringLiteral("abc"));
}

void TestMainWiring::printSetupWorksOnTheSharedPrinter() {
  QPrinter* onPrinter = nullptr;
  QString shownClass;
  ModalAnswer answer([&](QWidget* modal) {
    shownClass = QString::fromLatin1(modal->metaObject()->className());
    if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) onPrinter = dialog->printer();
    static_cast<QDialog*>(modal)->reject();
  });
  parts::action(*window_, "printerSetupAction")->trigger();
  QTRY_COMPARE(answer.count(), 1);
  QCOMPARE(shownClass, QStringLiteral("QPrintDialog"));
  QCOMPARE(onPrinter, &CurrentPrinter::get());
}

// The Update Center asks the main window's component, which lasts for the
// run: a page that cannot be read is reported in the Update Center, and
// closing it leaves the main window as it was.
void TestMainWiring::updateCenterReadsThroughTheWindowsComponent() {
  // Nothing listens on the discard port, so the request fails at once.
  productPageReader(*window_).setHomeUrl(QStringLiteral("http://127.0.0.1:9/Tamsel/Tamsel.htm"));
  QStringList seen;
  qsizetype reportedWhileOpen = -1;
  ModalAnswer answer([&](QWidget* modal) {
    seen.append(QString::fromLatin1(modal->metaObject()->className()));
    if (auto* center = qobject_cast<UpdateCenter*>(modal)) {
      // Only waits: the Update Center is closed whatever came, and the
      // count is checked once its loop has ended.
      (void)QTest::qWaitFor([&] { return messages_->messages.size() >= 1; }, kModalWaitMs);
      reportedWhileOpen = messages_->messages.size();
      center->closeUpdateCenter();
    }
  });
  parts::action(*window_, "updateCheckAction")->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(reportedWhileOpen >= 0 && !QApplication::activeModalWidget(), kModalWaitMs + 5000);
  QVERIFY(seen.contains(QStringLiteral("UpdateCenter")));
  // The component reports the failed request, once.
  QCOMPARE(reportedWhileOpen, 1);
  QCOMPARE(messages_->messages.size(), 1);
  QVERIFY(!productPageReader(*window_).active());
}

void TestMainWiring::printedChartIsTheWindowsGridAndMode_data() {
  QTest::addColumn<int>("modeItem");
  QTest::addColumn<QString>("title");
  QTest::newRow("payment") << 0 << "Chart of Monthly Payments";
  QTest::newRow("interest rate") << 2 << "Chart of Interest Rates";
}

// File > Print in the real window: the page's table lines are the window's
// own grid rows in order, and its title names the window's mode. The pages
// are taken from the preview window and printed to PDF.
void TestMainWiring::printedChartIsTheWindowsGridAndMode() {
  QFETCH(int, modeItem);
  QFETCH(QString, title);
  RadioGroup* modes = parts::modeSelector(*window_);
  QTest::mouseClick(modes->button(modeItem), Qt::LeftButton);
  QCOMPARE(window_->mode(), quorvane::kCalcModes.at(std::size_t(modeItem)));
  QVERIFY(parts::printAction(*window_)->isEnabled());

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
  ModalAnswer answer([&](QWidget*) {
    if (ReportPrinter* pages = previewPart<ReportPreview>(*preview_, "pageView")->printer()) {
      pdftext::writePdf(*pages, pdf);
    }
    preview_->closeWindow();
  });
  parts::printAction(*window_)->trigger();
  QTRY_COMPARE(answer.count(), 1);
  QTRY_VERIFY(!QApplication::activeModalWidget());

  const QStringList pages = pdftext::layoutPages(pdf);
  QCOMPARE(pages.size(), 1);
  const QStringList lines = pdftext::lines(pages[0]);
  const QStringList grid = printedGridRows(*parts::spreadGrid(*window_));
  QCOMPARE(grid.size(), 12);
  QVERIFY(lines.size() >= 2 + grid.size());
  QCOMPARE(lines[0], title);
  QCOMPARE(lines.mid(2, grid.size()), grid);
  QVERIFY(messages_->messages.isEmpty());
}

void TestMainWiring::exitCommandsCloseTheWindow_data() {
  QTest::addColumn<Command>("command");
  QTest::newRow("File > Exit") << menu("exitAction");
  QTest::newRow("pop-up Exit") << menu("popupExitAction");
  QTest::newRow("tool bar Exit") << button("exitButton");
  addKeyRow(QKeySequence::Quit, "Quit key");
}

// The program ends when its last window closes, and the main window is the
// only one open here.
void TestMainWiring::exitCommandsCloseTheWindow() {
  QFETCH(Command, command);
  QVERIFY(window_->isVisible());
  command(*window_);
  QTRY_VERIFY(!window_->isVisible());
  QStringList stillOpen;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) stillOpen.append(QString::fromLatin1(widget->metaObject()->className()));
  }
  QCOMPARE(stillOpen, QStringList());
  QVERIFY(messages_->messages.isEmpty());
}

// What lets a task bar match the running window to its desktop entry; the
// icon follows the first paint.
void TestMainWiring::windowCarriesTheIconAndDesktopEntryName() {
  QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(cfg::kAppId));
  QTRY_VERIFY(!window_->windowHandle()->icon().isNull());
  const QIcon icon = window_->windowHandle()->icon();
  // Drawn, not an empty square: the logo's middle has ink.
  const QImage image = icon.pixmap(QSize(48, 48)).toImage();
  QCOMPARE(image.size(), QSize(48, 48));
  QVERIFY(qAlpha(image.pixel(24, 30)) > 0);
}

int main(int argc, char** argv) {
  QuorvaneApplication app(argc, argv);
  Startup::configure(app);
  TestMainWiring test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwiring.moc"
