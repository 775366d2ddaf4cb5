// SPDX-License-Identifier: MIT
// The help window on the help file the build generates beside the tests:
// its commands find their topics, the index filter narrows the keywords, and
// a missing or broken help file is reported with the file's name.

#include <QAccessible>
#include <QApplication>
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
#include <QTextFragment>
#include <QTextTable>
#include <algorithm>
#include <cmath>

#include "accessibleevents.h"
#include "helpfilelocator.h"
#include "helppageview.h"
#include "helpservice.h"
#include "helpviewer.h"
#include "recordingmessages.h"

namespace {

// Drives the help window, the service that opens it for the program and the locator that finds its
// files, all with the built help collection. initTestCase stores the path of that collection once;
// most tests build their own HelpViewer on it, while the service tests go through HelpService and
// its static state. cleanup closes the service's viewer, resets the program directory and empties
// the recorded messages, so that one test leaves nothing to the next. The free functions read back
// what a viewer shows: page names, index rows and the contrast of the text. Where the help engine
// works in the background, the tests poll before they compare.
QString builtHelp() { return HelpFileLocator::locate(QCoreApplication::applicationDirPath()); }

// Only the last part of the page's URL is compared, such as "preview.html", so the tests do not
// depend on the help file's namespace or folders.
QString pageName(const HelpViewer& viewer) { return viewer.pageView()->source().fileName(); }

// Reads the rows the model holds at this moment, so a filter already applied shows in the result.
// The order is the model's own.
QStringList keywords(const QHelpIndexWidget& index) {
  QStringList keywords;
  for (int row = 0; row < index.model()->rowCount(); ++row)
    keywords.append(index.model()->index(row, 0).data().toString());
  return keywords;
}

// The index is built in the background. "Not creating" is also true before the build begins, so
// rows are asked for as well; for that reason this must not follow a filter that matches nothing,
// as it would wait the full 20 seconds.
void waitForIndex(HelpViewer& viewer) {
  QTRY_VERIFY_WITH_TIMEOUT(
      !viewer.engine()->indexModel()->isCreatingIndex() && viewer.engine()->indexModel()->rowCount() > 0, 20000);
}

// Takes the first registered help file, so the viewer must have opened one. The empty filter list
// admits all its sections, and "html" leaves out style sheets and pictures.
QList<QUrl> helpPages(const HelpViewer& viewer) {
  return viewer.engine()->files(viewer.engine()->registeredDocumentations().first(), QString(), QStringLiteral("html"));
}

// Relative luminance, from 0 for black to 1 for white. The weights hold for light, not for stored
// colour values, so each channel is made linear first. Pure blue comes to only 0.0722.
qreal luminance(const QColor& colour) {
  const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Runs from 1 for equal colours to 21 for black and white: (1 + 0.05) / (0 + 0.05). The lighter
// colour is put on top, so the order of the arguments does not matter.
qreal contrast(const QColor& a, const QColor& b) {
  const qreal la = luminance(a);
  const qreal lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is painted behind a fragment: its own background, else its table
// cell's or its paragraph's, else the page's.
QColor backgroundOf(const QTextDocument& document, const QTextBlock& block, const QTextFragment& fragment,
                    const QPalette& palette) {
  // Goes from the innermost background outwards and stops at the first one set. The brush style is
  // tested because an unset brush still returns a colour, black, which would be taken for a real
  // background.
  if (fragment.charFormat().background().style() != Qt::NoBrush) return fragment.charFormat().background().color();
  // A cursor can only be made on a non-const document. It serves to find the table cell and
  // changes nothing.
  QTextCursor at(const_cast<QTextDocument*>(&document));
  at.setPosition(fragment.position());
  if (const QTextTable* table = at.currentTable()) {
    const QBrush cell = table->cellAt(at).format().background();
    if (cell.style() != Qt::NoBrush) return cell.color();
  }
  if (block.blockFormat().background().style() != Qt::NoBrush) return block.blockFormat().background().color();
  return palette.color(QPalette::Base);
}

// Every piece of text of the shown page whose colour is below 4.5:1 on
// what lies behind it.
QStringList unreadableText(const HelpPageView& page) {
  QStringList unreadable;
  const QTextDocument& document = *page.document();
  // Blocks inside table cells are part of this chain too. A fragment is a run of text in one
  // character format, so a single pair of colours covers all of it.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.text().trimmed().isEmpty()) continue;
      const QBrush ownText = fragment.charFormat().foreground();
      // Text without a colour of its own is painted in the palette's text colour.
      const QColor text = ownText.style() != Qt::NoBrush ? ownText.color() : page.palette().color(QPalette::Text);
      const QColor background = backgroundOf(document, block, fragment, page.palette());
      if (contrast(text, background) < 4.5)
        unreadable << QStringLiteral("%1: \"%2\" %3 on %4")
                          .arg(page.source().fileName(), fragment.text().left(30), text.name(), background.name());
    }
  }
  return unreadable;
}

// Sets each role for the active, inactive and disabled groups alike, so the result does not depend
// on whether the window has the focus. Roles not named keep their default colours.
QPalette themePalette(const QColor& base, const QColor& text, const QColor& link) {
  QPalette palette;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
    palette.setColor(role, base);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, text);
  palette.setColor(QPalette::Link, link);
  return palette;
}

// The desktop's look for one test, put back when it ends.
struct DesktopLook {
  // Both values are read when the object is created, so it must be declared before the test
  // changes them. The destructor also runs when a failed check leaves the test early.
  QPalette palette = QApplication::palette();
  QFont font = QApplication::font();
  ~DesktopLook() {
    QApplication::setPalette(palette);
    QApplication::setFont(font);
  }
};

}  // namespace

// A slot with a _data twin runs once per row of it, and cleanup follows each row, not just each
// slot.
class TestHelpViewer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void commandsShowTheirTopic_data();
  void commandsShowTheirTopic();
  void contentsMarkThePageShown();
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
  void pageTextIsReadableInEveryPalette_data();
  void pageTextIsReadableInEveryPalette();
  void pageFollowsTheDesktopFont_data();
  void pageFollowsTheDesktopFont();
  void arrowKeysMoveACaretThroughThePage();
  void serviceOpensOneWindowForAllCommands();
  void locatorLooksBesideProgramThenInShare();
  void installedLayoutIsFound();
  void missingHelpFileIsReportedWithItsPlaces();
  void collectionWithoutItsHelpFileIsReported();

 private:
  // Path of the built collection, set once. The tests that need another layout copy from it and
  // leave the original alone.
  QString help_;
  RecordingMessages messages_;
};

// When this fails, the test framework skips the tests of the class, so a help file that was not
// built gives one clear message and not a failure in each test.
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
  // The column types must match both the values streamed in and the types fetched by the test,
  // hence the casts to unsigned.
  QTest::addColumn<unsigned>("command");
  QTest::addColumn<int>("data");
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("tab");
  QTest::newRow("contents") << unsigned(HelpService::kContents) << 0 << "index.html" << 0;
  QTest::newRow("help on help") << unsigned(HelpService::kHelpOnHelp) << 0 << "howtohelp.html" << 0;
  QTest::newRow("preview topic 35") << unsigned(HelpService::kContext) << 35 << "preview.html" << 0;
  QTest::newRow("schedule topic 36") << unsigned(HelpService::kContext) << 36 << "schedule.html" << 0;
  // A new viewer that is asked for the index must still show the title page beside it, not an
  // empty pane. Tab 0 is the contents, tab 1 the index.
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
  // The page's name alone would not show that any text was loaded.
  QVERIFY(!viewer.pageView()->toPlainText().trimmed().isEmpty());
}

// The tree marks the topic being read, the title page at the top included,
// however the page was reached.
void TestHelpViewer::contentsMarkThePageShown() {
  HelpViewer viewer(help_);
  QVERIFY2(viewer.isOpen(), qPrintable(viewer.errorText()));
  auto* contents = viewer.findChild<QHelpContentWidget*>(QStringLiteral("HelpContents"));
  QVERIFY(contents);
  const auto marked = [contents] { return contents->currentIndex().data().toString(); };
  // Going to another topic first makes the mark move twice, so a mark that simply stays on the
  // title page cannot pass. The tree is filled in the background, hence the polling.
  QVERIFY(viewer.execute(HelpService::kHelpOnHelp, 0));
  QTRY_COMPARE(marked(), QStringLiteral("How to use help"));
  QVERIFY(viewer.execute(HelpService::kContents, 0));
  QCOMPARE(pageName(viewer), QStringLiteral("index.html"));
  QTRY_COMPARE(marked(), QStringLiteral("Welcome to Quorvane"));
}

void TestHelpViewer::searchOpensTheIndexReadyToType() {
  HelpViewer viewer(help_);
  // Left over from an earlier search, so to speak: the command must clear it, or the next typing
  // would be added to "print".
  viewer.indexFilter()->setText(QStringLiteral("print"));
  QVERIFY(viewer.execute(HelpService::kPartialKey, 0));
  QVERIFY(viewer.indexFilter()->text().isEmpty());
  // The application has a focus widget only while one of its windows is active.
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  QCOMPARE(QApplication::focusWidget(), viewer.indexFilter());
}

void TestHelpViewer::keysCloseTheWindow_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("inPage");
  // The widget with the focus gets a key first and could use it up, so both keys are tried from
  // both places, which makes four rows.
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
  // The command has left the focus in the index filter, so only the page rows need to move it.
  if (inPage) viewer.pageView()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_VERIFY(!viewer.isVisible());
}

void TestHelpViewer::tabRunsFromTheIndexToThePage() {
  HelpViewer viewer(help_);
  QVERIFY(viewer.execute(HelpService::kPartialKey, 0));
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  QCOMPARE(QApplication::focusWidget(), viewer.indexFilter());
  // Each step starts from the focus the last one reached. Another widget that takes the focus
  // between filter, list and page would break the chain.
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
  // The names are compared word for word in English, as no translator is installed in this
  // program.
  for (const auto& [part, name] : parts) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(part);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QString::fromLatin1(name));
  }
}

void TestHelpViewer::unknownTopicFallsBackToContents() {
  HelpViewer viewer(help_);
  // The two results are separate: false tells the caller that topic 99 is unknown, while the
  // reader still gets the title page.
  QVERIFY(!viewer.execute(HelpService::kContext, 99));
  QCOMPARE(pageName(viewer), QStringLiteral("index.html"));
}

void TestHelpViewer::unknownCommandIsRefused() {
  HelpViewer viewer(help_);
  // 2 is not among the commands the viewer accepts. A refused command must leave the window
  // hidden.
  QVERIFY(!viewer.execute(2, 0));
  QVERIFY(!viewer.isVisible());
}

void TestHelpViewer::indexFilterKeepsMatchingKeywords_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("expected");
  // The lists are complete and in alphabetical order without regard to case, because the test
  // sorts what it finds. A new keyword in the help that contains the typed text must be added to
  // its row.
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
  // Typing starts only when the index is complete, so this test sees the filter alone. The next
  // one covers a text set earlier.
  waitForIndex(viewer);
  QTest::keyClicks(viewer.indexFilter(), typed);
  QStringList shown = keywords(*viewer.indexList());
  shown.sort(Qt::CaseInsensitive);
  QCOMPARE(shown, expected);
  // With no row left there is no keyword for Enter to open.
  if (expected.isEmpty()) return;
  // Enter opens the keyword the filter marked.
  QTest::keyClick(viewer.indexFilter(), Qt::Key_Return);
  QVERIFY(!pageName(viewer).isEmpty());
}

void TestHelpViewer::filterTypedBeforeIndexIsReadyStillApplies() {
  HelpViewer viewer(help_);
  // The index may still be under construction at this point, so the filter has to be applied to
  // the finished list as well, without another change of the text.
  viewer.indexFilter()->setText(QStringLiteral("Disclaim"));
  waitForIndex(viewer);
  QCOMPARE(keywords(*viewer.indexList()), QStringList{"Disclaimer"});
}

void TestHelpViewer::everyPageOfTheContentsLoads() {
  HelpViewer viewer(help_);
  const QList<QUrl> pages =
      viewer.engine()->files(viewer.engine()->registeredDocumentations().first(), QString(), QStringLiteral("html"));
  // Without a lower bound, an empty list of pages would pass the loop unnoticed.
  QVERIFY(pages.size() >= 15);
  for (const QUrl& page : pages) {
    // Loads by address and not by command, so pages that have no topic number are covered too.
    viewer.pageView()->setSource(page);
    QVERIFY2(!viewer.pageView()->documentTitle().isEmpty(), qPrintable(page.toString()));
    QVERIFY2(viewer.pageView()->toPlainText().size() > 200, qPrintable(page.toString()));
    // The pages share one style sheet from the help file; its font family
    // shows that it was found.
    QTextCursor heading(viewer.pageView()->document()->firstBlock());
    // A cursor reports the format of the character before it, so it has to step past the first
    // letter to read that letter's format.
    heading.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(heading.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
  }
}

// A title wider than the pane scrolls into sight rather than ending in an
// ellipsis that no tool tip completes.
void TestHelpViewer::contentsTitlesAreShownWhole() {
  HelpViewer viewer(help_);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  QHelpContentWidget* contents = viewer.engine()->contentWidget();
  // The rows arrive in the background and the top one is opened afterwards. Titles under a closed
  // row would not be visited by the loop below.
  QTRY_VERIFY_WITH_TIMEOUT(contents->model()->rowCount() > 0 && contents->isExpanded(contents->model()->index(0, 0)),
                           20000);
  QCoreApplication::processEvents();
  QStyleOptionViewItem option;
  // Takes over the tree's font and style, without which the size hint would be measured for the
  // wrong text size.
  option.initFrom(contents);
  QStringList cut;
  for (QModelIndex item = contents->model()->index(0, 0); item.isValid(); item = contents->indexBelow(item)) {
    const int needed = contents->itemDelegateForIndex(item)->sizeHint(option, item).width();
    // The row's rectangle is what remains of the column after indentation. A title that needs 180
    // pixels in a rectangle of 150 would be cut.
    if (contents->visualRect(item).width() < needed) cut << item.data().toString();
  }
  QCOMPARE(cut, QStringList());
}

// Dark and high-contrast themes set the page's background; every text must
// then be readable on it, on every page, links and notes included.
void TestHelpViewer::pageTextIsReadableInEveryPalette_data() {
  QTest::addColumn<QPalette>("palette");
  // Derives all its colours from one button colour, while the other rows name theirs.
  QTest::newRow("light") << QPalette(QColor(239, 239, 239));
  QTest::newRow("dark, default link colour")
      << themePalette(QColor(30, 30, 30), QColor(230, 230, 230), QColor(0, 0, 255));
  // Pure blue on black reaches only (0.0722 + 0.05) / 0.05, about 2.4, so this row fails unless
  // the page gives its links another colour or background.
  QTest::newRow("high contrast, black") << themePalette(Qt::black, Qt::white, QColor(0, 0, 255));
  QTest::newRow("high contrast, black, yellow links") << themePalette(Qt::black, Qt::white, Qt::yellow);
  QTest::newRow("high contrast, white") << themePalette(Qt::white, Qt::black, QColor(0, 0, 0x80));
}

void TestHelpViewer::pageTextIsReadableInEveryPalette() {
  QFETCH(QPalette, palette);
  // Declared before the viewer, so the viewer is gone by the time the old palette returns.
  DesktopLook restore;
  QApplication::setPalette(palette);
  HelpViewer viewer(help_);
  QStringList unreadable;
  for (const QUrl& page : helpPages(viewer)) {
    viewer.pageView()->setSource(page);
    // Faults are gathered over the whole help file, so one run lists them for every page.
    unreadable << unreadableText(*viewer.pageView());
  }
  QCOMPARE(unreadable, QStringList());
}

// The body is the desktop's size, never below the design's, also when the font
// changes while the page is shown.
void TestHelpViewer::pageFollowsTheDesktopFont_data() {
  QTest::addColumn<qreal>("desktopPoints");
  QTest::addColumn<qreal>("bodyPoints");
  // The expected body size is the larger of the desktop's and 10 points: 8 gives 10, 16 gives 16.
  QTest::newRow("small desktop font keeps the design size") << 8.0 << 10.0;
  QTest::newRow("design size") << 10.0 << 10.0;
  QTest::newRow("large desktop font") << 16.0 << 16.0;
}

void TestHelpViewer::pageFollowsTheDesktopFont() {
  QFETCH(qreal, desktopPoints);
  QFETCH(qreal, bodyPoints);
  DesktopLook restore;
  // Built and shown before the font changes, so the test covers a page that is already open.
  HelpViewer viewer(help_);
  QVERIFY(viewer.execute(HelpService::kContents, 0));
  QFont desktop = QApplication::font();
  desktop.setPointSizeF(desktopPoints);
  QApplication::setFont(desktop);
  // The page is laid out again from the event loop.
  const QTextDocument& document = *viewer.pageView()->document();
  // Looks the block up again on each call, since its formats are replaced when the page is laid
  // out anew.
  const auto pointsOf = [&document](int block) {
    return document.findBlockByNumber(block).begin().fragment().charFormat().font().pointSizeF();
  };
  QTRY_COMPARE(pointsOf(1), bodyPoints);
  // Block 0 is the heading and keeps its ratio to the body: 16 points of text need a heading of
  // 24.
  QCOMPARE(pointsOf(0), bodyPoints * 1.5);
}

// The arrow keys move a caret through the text, line by line, and the
// screen reader is told where it is; Tab and Enter still follow links.
void TestHelpViewer::arrowKeysMoveACaretThroughThePage() {
  HelpViewer viewer(help_);
  QVERIFY(viewer.execute(HelpService::kContents, 0));
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  HelpPageView* page = viewer.pageView();
  page->setFocus();
  QAccessibleTextInterface* spoken = QAccessible::queryAccessibleInterface(page)->textInterface();
  QVERIFY(spoken);
  QCOMPARE(spoken->cursorPosition(), 0);
  QVERIFY(accessibleevents::listen());
  // Drops the events caused by opening the page and moving the focus, so that a caret event found
  // below comes from the arrow keys.
  accessibleevents::recorded().clear();
  QTest::keyClick(page, Qt::Key_Down);
  QTest::keyClick(page, Qt::Key_Down);
  QVERIFY(accessibleevents::recorded().contains(accessibleevents::described(QAccessible::TextCaretMoved)));
  // Two lines down, so that one line up still ends beyond the start. After a single step the caret
  // would be back at 0, and the last check could not tell a line from a jump to the top.
  const int twoLinesDown = spoken->cursorPosition();
  QVERIFY(twoLinesDown > 0);
  // The screen reader's position and the page's own cursor must be the same caret.
  QCOMPARE(page->textCursor().position(), twoLinesDown);
  QTest::keyClick(page, Qt::Key_Up);
  QVERIFY(spoken->cursorPosition() < twoLinesDown);
  QVERIFY(spoken->cursorPosition() > 0);
  // The links are still reached with Tab and followed with Enter.
  QTest::keyClick(page, Qt::Key_Tab);
  QVERIFY(page->textCursor().charFormat().isAnchor() || page->textCursor().hasSelection());
  QTest::keyClick(page, Qt::Key_Return);
  // Any link that leads away from the title page will do, so the order of its links may change.
  QTRY_VERIFY(pageName(viewer) != QStringLiteral("index.html"));
}

void TestHelpViewer::serviceOpensOneWindowForAllCommands() {
  QWidget owner;
  QVERIFY(HelpService::help(&owner, HelpService::kContents, 0));
  HelpViewer* first = HelpService::viewer();
  QVERIFY(first);
  QCOMPARE(first->parentWidget(), &owner);
  // The second caller has no owner. The same window must be kept and let go of its old parent,
  // which would otherwise destroy it along with itself.
  QVERIFY(HelpService::help(nullptr, HelpService::kContext, 35));
  QCOMPARE(HelpService::viewer(), first);
  QCOMPARE(first->parentWidget(), nullptr);
  QCOMPARE(pageName(*first), QStringLiteral("preview.html"));
  QVERIFY(messages_.messages.isEmpty());
}

void TestHelpViewer::locatorLooksBesideProgramThenInShare() {
  // The paths are only worked out, so the directory need not exist. Their order is checked too:
  // beside the program first, then in share next to bin.
  const QStringList candidates = HelpFileLocator::candidates(QStringLiteral("/opt/q/bin"));
  QCOMPARE(candidates, (QStringList{"/opt/q/bin/tamsel.qhc", "/opt/q/share/quorvane/tamsel.qhc"}));
}

void TestHelpViewer::installedLayoutIsFound() {
  QTemporaryDir root;
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/quorvane")));
  const QString share = root.filePath(QStringLiteral("share/quorvane/"));
  QVERIFY(QFile::copy(help_, share + QStringLiteral("tamsel.qhc")));
  // The collection refers to the compiled help file beside it, so both must be copied. bin stays
  // empty, which forces the search on to the second place.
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
  // One failed request gives one message, and it has to name each place that was searched.
  QCOMPARE(messages_.messages.size(), 1);
  for (const QString& place : HelpFileLocator::candidates(empty.path()))
    QVERIFY2(messages_.messages.first().contains(place), qPrintable(messages_.messages.first()));
}

void TestHelpViewer::collectionWithoutItsHelpFileIsReported() {
  QTemporaryDir dir;
  // Only the collection is copied, so the search succeeds and opening fails. The message must
  // therefore name the .qch file that is absent, not the .qhc file that was found.
  QVERIFY(QFile::copy(help_, dir.filePath(QStringLiteral("tamsel.qhc"))));
  HelpService::setProgramDir(dir.path());
  QVERIFY(!HelpService::help(nullptr, HelpService::kContents, 0));
  QVERIFY(!HelpService::viewer());
  QCOMPARE(messages_.messages.size(), 1);
  QVERIFY2(messages_.messages.first().contains(dir.filePath(QStringLiteral("tamsel.qch"))),
           qPrintable(messages_.messages.first()));
}

// Creates the QApplication that widgets need. The moc output is included after it because the
// class is declared in a .cpp file.
QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
