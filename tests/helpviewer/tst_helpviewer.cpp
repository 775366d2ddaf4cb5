// SPDX-License-Identifier: MIT
// The help window on the help file the build generates beside the tests:
// its commands find their topics, the index filter narrows the keywords, and
// a missing or broken help file is reported with the file's name.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "helpfilelocator.h"
#include "helppageview.h"
#include "helpservice.h"
#include "helpviewer.h"
#include "recordingmessages.h"

namespace {

QString builtHelp() { return HelpFileLocator::locate(QCoreApplication::applicationDirPath()); }

QString pageName(const HelpViewer& viewer) { return viewer.pageView()->source().fileName(); }

QStringList keywords(const QHelpIndexWidget& index) {
  QStringList keywords;
  for (int row = 0; row < index.model()->rowCount(); ++row)
    keywords.append(index.model()->index(row, 0).data().toString());
  return keywords;
}

void waitForIndex(HelpViewer& viewer) {
  QTRY_VERIFY_WITH_TIMEOUT(
      !viewer.engine()->indexModel()->isCreatingIndex() && viewer.engine()->indexModel()->rowCount() > 0, 20000);
}

}  // namespace

class TestHelpViewer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void commandsShowTheirTopic_data();
  void commandsShowTheirTopic();
  void searchOpensTheIndexReadyToType();
  void keysCloseTheWindow_data();
  void keysCloseTheWindow();
  void tabRunsFromTheIndexToThePage();
  void screenReaderNamesEveryPart();
  void unknownTopicFallsBackToContents();
  void unknownCommandIsRefused();
  void indexFilterKeepsMatchingKeywords_data();
  void indexFilterKeepsMatchingKeywords();
  void filterTypedBeforeIndexIsReadyStillApplies();
  void everyPageOfTheContentsLoads();
  void contentsTitlesAreShownWhole();
  void serviceOpensOneWindowForAllCommands();
  void locatorLooksBesideProgramThenInShare();
  void installedLayoutIsFound();
  void missingHelpFileIsReportedWithItsPlaces();
  void collectionWithoutItsHelpFileIsReported();

 private:
  QString help_;
  RecordingMessages messages_;
};

void TestHelpViewer::initTestCase() {
  help_ = builtHelp();
  QVERIFY2(!help_.isEmpty(), "the help files are built beside the tests (target quorvane_help)");
}

void TestHelpViewer::cleanup() {
  HelpService::closeViewer();
  HelpService::setProgramDir(QString());
  messages_.messages.clear();
}

void TestHelpViewer::commandsShowTheirTopic_data() {
  QTest::addColumn<unsigned>("command");
  QTest::addColumn<int>("data");
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("tab");
  QTest::newRow("contents") << unsigned(HelpService::kContents) << 0 << "index.html" << 0;
  QTest::newRow("help on help") << unsigned(HelpService::kHelpOnHelp) << 0 << "howtohelp.html" << 0;
  QTest::newRow("preview topic 35") << unsigned(HelpService::kContext) << 35 << "preview.html" << 0;
  QTest::newRow("schedule topic 36") << unsigned(HelpService::kContext) << 36 << "schedule.html" << 0;
  QTest::newRow("partial key") << unsigned(HelpService::kPartialKey) << 0 << "index.html" << 1;
}

void TestHelpViewer::commandsShowTheirTopic() {
  QFETCH(unsigned, command);
  QFETCH(int, data);
  QFETCH(QString, page);
  QFETCH(int, tab);
  HelpViewer viewer(help_);
  QVERIFY2(viewer.isOpen(), qPrintable(viewer.errorText()));
  QVERIFY(viewer.execute(command, static_cast<quintptr>(data)));
  QCOMPARE(pageName(viewer), page);
  QCOMPARE(viewer.navigation()->currentIndex(), tab);
  QVERIFY(viewer.isVisible());
  QVERIFY(!viewer.pageView()->toPlainText().trimmed().isEmpty());
}

void TestHelpViewer::searchOpensTheIndexReadyToType() {
  HelpViewer viewer(help_);
  viewer.indexFilter()->setText(QStringLiteral("print"));
  QVERIFY(viewer.execute(HelpService::kPartialKey, 0));
  QVERIFY(viewer.indexFilter()->text().isEmpty());
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  QCOMPARE(QApplication::focusWidget(), viewer.indexFilter());
}

void TestHelpViewer::keysCloseTheWindow_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("inPage");
  for (bool inPage : {false, true}) {
    const char* where = inPage ? "page" : "index filter";
    QTest::addRow("Escape in the %s", where) << int(Qt::Key_Escape) << int(Qt::NoModifier) << inPage;
    QTest::addRow("Ctrl+W in the %s", where) << int(Qt::Key_W) << int(Qt::ControlModifier) << inPage;
  }
}

void TestHelpViewer::keysCloseTheWindow() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, inPage);
  HelpViewer viewer(help_);
  QVERIFY(viewer.execute(HelpService::kPartialKey, 0));
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  if (inPage) viewer.pageView()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_VERIFY(!viewer.isVisible());
}

void TestHelpViewer::tabRunsFromTheIndexToThePage() {
  HelpViewer viewer(help_);
  QVERIFY(viewer.execute(HelpService::kPartialKey, 0));
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  QCOMPARE(QApplication::focusWidget(), viewer.indexFilter());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), viewer.indexList());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), viewer.pageView());
}

void TestHelpViewer::screenReaderNamesEveryPart() {
  HelpViewer viewer(help_);
  const std::pair<QWidget*, const char*> parts[] = {{viewer.contentsTree(), "Help contents"},
                                                    {viewer.indexList(), "Help index"},
                                                    {viewer.indexFilter(), "Search the help index"},
                                                    {viewer.pageView(), "Help page"}};
  for (const auto& [part, name] : parts) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(part);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QString::fromLatin1(name));
  }
}

void TestHelpViewer::unknownTopicFallsBackToContents() {
  HelpViewer viewer(help_);
  QVERIFY(!viewer.execute(HelpService::kContext, 99));
  QCOMPARE(pageName(viewer), QStringLiteral("index.html"));
}

void TestHelpViewer::unknownCommandIsRefused() {
  HelpViewer viewer(help_);
  QVERIFY(!viewer.execute(2, 0));
  QVERIFY(!viewer.isVisible());
}

void TestHelpViewer::indexFilterKeepsMatchingKeywords_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("start of a word") << "Incr"
                                   << QStringList{"Increment Interest Rates By", "Increment Loan Amounts By",
                                                  "Increment Payments By", "Increments"};
  QTest::newRow("inside a word, any case") << "PREVIEW" << QStringList{"Preview window", "Print Preview"};
  QTest::newRow("marker values") << "0.0" << QStringList{"0.00 terms", "0.000% rates"};
  QTest::newRow("nothing matches") << "qqq" << QStringList{};
}

void TestHelpViewer::indexFilterKeepsMatchingKeywords() {
  QFETCH(QString, typed);
  QFETCH(QStringList, expected);
  HelpViewer viewer(help_);
  viewer.execute(HelpService::kPartialKey, 0);
  waitForIndex(viewer);
  QTest::keyClicks(viewer.indexFilter(), typed);
  QStringList shown = keywords(*viewer.indexList());
  shown.sort(Qt::CaseInsensitive);
  QCOMPARE(shown, expected);
  if (expected.isEmpty()) return;
  // Enter opens the keyword the filter marked.
  QTest::keyClick(viewer.indexFilter(), Qt::Key_Return);
  QVERIFY(!pageName(viewer).isEmpty());
}

void TestHelpViewer::filterTypedBeforeIndexIsReadyStillApplies() {
  HelpViewer viewer(help_);
  viewer.indexFilter()->setText(QStringLiteral("Disclaim"));
  waitForIndex(viewer);
  QCOMPARE(keywords(*viewer.indexList()), QStringList{"Disclaimer"});
}

void TestHelpViewer::everyPageOfTheContentsLoads() {
  HelpViewer viewer(help_);
  const QList<QUrl> pages =
      viewer.engine()->files(viewer.engine()->registeredDocumentations().first(), QString(), QStringLiteral("html"));
  QVERIFY(pages.size() >= 15);
  for (const QUrl& page : pages) {
    viewer.pageView()->setSource(page);
    QVERIFY2(!viewer.pageView()->documentTitle().isEmpty(), qPrintable(page.toString()));
    QVERIFY2(viewer.pageView()->toPlainText().size() > 200, qPrintable(page.toString()));
    // The pages share one style sheet from the help file; its heading
    // colour shows that it was found.
    QTextCursor heading(viewer.pageView()->document()->firstBlock());
    heading.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(heading.charFormat().foreground().color(), QColor(0x1d, 0x3f, 0x6e));
  }
}

// A title wider than the pane scrolls into sight rather than ending in an
// ellipsis that no tool tip completes.
void TestHelpViewer::contentsTitlesAreShownWhole() {
  HelpViewer viewer(help_);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  QHelpContentWidget* contents = viewer.engine()->contentWidget();
  QTRY_VERIFY_WITH_TIMEOUT(contents->model()->rowCount() > 0 && contents->isExpanded(contents->model()->index(0, 0)),
                           20000);
  QCoreApplication::processEvents();
  QStyleOptionViewItem option;
  option.initFrom(contents);
  QStringList cut;
  for (QModelIndex item = contents->model()->index(0, 0); item.isValid(); item = contents->indexBelow(item)) {
    const int needed = contents->itemDelegateForIndex(item)->sizeHint(option, item).width();
    if (contents->visualRect(item).width() < needed) cut << item.data().toString();
  }
  QCOMPARE(cut, QStringList());
}

void TestHelpViewer::serviceOpensOneWindowForAllCommands() {
  QWidget owner;
  QVERIFY(HelpService::help(&owner, HelpService::kContents, 0));
  HelpViewer* first = HelpService::viewer();
  QVERIFY(first);
  QCOMPARE(first->parentWidget(), &owner);
  QVERIFY(HelpService::help(nullptr, HelpService::kContext, 35));
  QCOMPARE(HelpService::viewer(), first);
  QCOMPARE(first->parentWidget(), nullptr);
  QCOMPARE(pageName(*first), QStringLiteral("preview.html"));
  QVERIFY(messages_.messages.isEmpty());
}

void TestHelpViewer::locatorLooksBesideProgramThenInShare() {
  const QStringList candidates = HelpFileLocator::candidates(QStringLiteral("/opt/q/bin"));
  QCOMPARE(candidates, (QStringList{"/opt/q/bin/tamsel.qhc", "/opt/q/share/quorvane/tamsel.qhc"}));
}

void TestHelpViewer::installedLayoutIsFound() {
  QTemporaryDir root;
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/quorvane")));
  const QString share = root.filePath(QStringLiteral("share/quorvane/"));
  QVERIFY(QFile::copy(help_, share + QStringLiteral("tamsel.qhc")));
  QVERIFY(
      QFile::copy(QFileInfo(help_).dir().filePath(QStringLiteral("tamsel.qch")), share + QStringLiteral("tamsel.qch")));
  HelpService::setProgramDir(root.filePath(QStringLiteral("bin")));
  QVERIFY(HelpService::help(nullptr, HelpService::kHelpOnHelp, 0));
  QCOMPARE(HelpService::viewer()->collectionFile(), share + QStringLiteral("tamsel.qhc"));
  QCOMPARE(pageName(*HelpService::viewer()), QStringLiteral("howtohelp.html"));
}

void TestHelpViewer::missingHelpFileIsReportedWithItsPlaces() {
  QTemporaryDir empty;
  HelpService::setProgramDir(empty.path());
  QVERIFY(!HelpService::help(nullptr, HelpService::kContents, 0));
  QVERIFY(!HelpService::viewer());
  QCOMPARE(messages_.messages.size(), 1);
  for (const QString& place : HelpFileLocator::candidates(empty.path()))
    QVERIFY2(messages_.messages.first().contains(place), qPrintable(messages_.messages.first()));
}

void TestHelpViewer::collectionWithoutItsHelpFileIsReported() {
  QTemporaryDir dir;
  QVERIFY(QFile::copy(help_, dir.filePath(QStringLiteral("tamsel.qhc"))));
  HelpService::setProgramDir(dir.path());
  QVERIFY(!HelpService::help(nullptr, HelpService::kContents, 0));
  QVERIFY(!HelpService::viewer());
  QCOMPARE(messages_.messages.size(), 1);
  QVERIFY2(messages_.messages.first().contains(dir.filePath(QStringLiteral("tamsel.qch"))),
           qPrintable(messages_.messages.first()));
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
