// SPDX-License-Identifier: MIT
// The Update Center window: its design, the check on opening and the
// retrieve command, against a product page on 127.0.0.1.
#include <QtTest>
#include <QtWidgets>

#include "localhttpserver.h"
#include "modalanswer.h"
#include "pagebuilder.h"
#include "productpagereader.h"
#include "recordingmessages.h"
#include "testsigner.h"
#include "updatecenter.h"

namespace {

// Drives the update window against a local HTTP server and reads the outcome from its widgets,
// which are found by object name. Each test gets a new server and page reader from init(), sets
// the page with serveBody(), builds the window over the reader, and either calls checkUpdate() or
// shows the window, which then checks by itself. Page items are kept in the reader, not in the
// window, so a second window over the same reader can show them without a request. Message boxes
// go to a RecordingMessages object that the tests create before the check.
const QString kPagePath = QStringLiteral("/Tamsel/Tamsel.htm");
// The colours carry the state: silver for a result not yet known, blue for one read from the page,
// green for facts about the installed program, and black turning red for the status line.
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 0x80, 0);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBlue(0, 0, 0xFF);
const QColor kRed(0xFF, 0, 0);
// The order matters: the expected lists in checkShowsThePage_data() give date, version, read-me
// and address in this sequence.
const QStringList kResultLabels{"dateLabel", "versionLabel", "readMeLabel", "addressLabel"};

// The search goes through all levels, so labels inside the panel are found from the window. The
// result is null when no label has that name.
QLabel* labelNamed(const QWidget& window, const QString& name) { return window.findChild<QLabel*>(name); }

// WindowText is the palette role a QLabel draws its text in.
QColor colour(const QWidget& window, const QString& name) {
  return labelNamed(window, name)->palette().color(QPalette::WindowText);
}

// What each label says: its text, or where that ends in "…" the whole text
// of its tool tip.
QStringList captionsOf(const QWidget& window, const QStringList& names) {
  QStringList captions;
  for (const QString& name : names) {
    const QLabel* label = labelNamed(window, name);
    captions.append(label->toolTip().isEmpty() ? label->text() : label->toolTip());
  }
  return captions;
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row as well as each test function, so no row
// sees the server or the stored page items of another.
class UpdateCenterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void window();
  void labels_data();
  void labels();
  void buttons();
  void keyboardReachesTheButtons();
  void datesFollowTheLocale_data();
  void datesFollowTheLocale();
  void keysPressTheButtons_data();
  void keysPressTheButtons();

  void checkShowsThePage_data();
  void checkShowsThePage();
  void longValuesKeepTheirWholeText();
  void failedCheckKeepsTheDesign();
  void opensCentredAndChecksOnce();
  void retrieveRunsTheUpdate();
  void captionsLabelTheirValues_data();
  void captionsLabelTheirValues();

 private:
  // Declared before the reader, so that even without cleanup() the reader is destroyed first.
  std::unique_ptr<LocalHttpServer> server_;
  std::unique_ptr<ProductPageReader> info_;
};

// The dates are shown in the user's locale; these tests read them in
// American English, as the design shows them.
void UpdateCenterTest::initTestCase() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void UpdateCenterTest::init() {
  server_ = std::make_unique<LocalHttpServer>();
  info_ = std::make_unique<ProductPageReader>();
  // Until a test serves a body under this path, a check ends in a 404, which
  // failedCheckKeepsTheDesign() relies on.
  info_->setHomeUrl(server_->url(kPagePath));
  info_->setUpdatePublicKey(TestSigner().publicKey());
  // Replaces the starting of programs and the request to quit, so a test can neither launch
  // anything nor end the test program.
  info_->setStarter([](int, const QString&, const QString&) { return false; });
  info_->setQuitRequest([] {});
}

void UpdateCenterTest::cleanup() {
  // The reader goes before the server whose address it was given.
  info_.reset();
  server_.reset();
}

void UpdateCenterTest::window() {
  UpdateCenter form(*info_);
  QCOMPARE(form.windowTitle(), "Brindlecote Software Update Center");
  QCOMPARE(form.size(), QSize(428, 273));
  // Equal limits mean a fixed size; the absolute positions checked below depend on it.
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QCOMPARE(form.font().family(), "Arial");
  QCOMPARE(form.font().pixelSize(), 11);
  // The title bar offers no way to close the window, which leaves the Close button and the keys
  // tested further down.
  QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(form.windowFlags() & Qt::WindowSystemMenuHint));
  QVERIFY(!form.parent());
  auto* panel = form.findChild<QFrame*>("panel");
  QCOMPARE(panel->geometry(), QRect(6, 6, 416, 227));
  QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
  QVERIFY(panel->autoFillBackground());
  auto* image = form.findChild<QLabel*>("logo");
  QCOMPARE(image->parentWidget(), panel);
  // Relative to the panel, not the window: the right edge is at 411 of 416 and the bottom at 219
  // of 227, so the picture lies inside.
  QCOMPARE(image->geometry(), QRect(268, 65, 144, 155));
  // Same size as the label, so the picture is shown unscaled.
  QCOMPARE(image->pixmap().size(), QSize(144, 155));
}

// Lists the window as built, before any check: the installed program is filled in, and the four
// results stand at "Status Unknown".
void UpdateCenterTest::labels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("captionOf");  // the label this one is the value of
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("rightAligned");

  // The object name doubles as the row name. An empty "of" marks a label that is not the value of
  // a caption, which skips the position checks in labels().
  const auto row = [](const char* name, const QString& caption, const char* of, QColor colour, bool bold = false,
                      bool right = false) {
    QTest::newRow(name) << QString::fromLatin1(name) << caption << QString::fromLatin1(of) << colour << bold << right;
  };
  row("currentApplicationCaption", "Current Application", "", kBlack, true);
  row("applicationNameCaption", "Application Name:", "", kBlack, false, true);
  row("applicationNameLabel", " Quorvane", "applicationNameCaption", kGreen);
  row("developerCaption", "Developer:", "", kBlack, false, true);
  row("developerLabel", " Brindlecote Software", "developerCaption", kGreen);
  row("currentVersionCaption", "Current Version:", "", kBlack, false, true);
  row("currentVersionLabel", "1.5.00", "currentVersionCaption", kGreen);
  row("currentDateCaption", "Current Compile Date:", "", kBlack, false, true);
  // Written in American English because initTestCase() sets that as the default locale.
  row("currentDateLabel", "February 15, 1999", "currentDateCaption", kGreen);
  // Two blanks follow the colon, and the comparison is exact.
  row("statusLabel", "Update Status:  Unknown", "", kBlack, true);
  row("dateCaption", "Compile Date:", "", kBlack, false, true);
  row("dateLabel", "Status Unknown", "dateCaption", kSilver);
  row("versionCaption", "New Version:", "", kBlack, false, true);
  row("versionLabel", "Status Unknown", "versionCaption", kSilver);
  row("readMeCaption", "Online Information:", "", kBlack, false, true);
  row("readMeLabel", "Status Unknown", "readMeCaption", kSilver);
  row("addressCaption", "Download URL:", "", kBlack, false, true);
  row("addressLabel", "Status Unknown", "addressCaption", kSilver);
}

// Each text whole inside the panel, a value on the line of its caption and
// to its right, in the colours and weights the window shows.
void UpdateCenterTest::labels() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, captionOf);
  QFETCH(QColor, colour);
  QFETCH(bool, bold);
  QFETCH(bool, rightAligned);
  // Neither shown nor checked, so the labels still hold what the constructor gave them.
  UpdateCenter form(*info_);
  QLabel* label = labelNamed(form, name);
  QVERIFY(label);
  QCOMPARE(label->parentWidget()->objectName(), "panel");
  // A child's geometry is in its parent's coordinates, so it can be compared directly with the
  // parent's rect(), which starts at 0,0.
  QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
  QCOMPARE(label->text(), caption);
  QCOMPARE(label->palette().color(QPalette::WindowText), colour);
  QCOMPARE(label->font().bold(), bold);
  QCOMPARE(bool(label->alignment() & Qt::AlignRight), rightAligned);
  // Values come from a web page; as plain text, markup in them is displayed and not interpreted.
  QCOMPARE(label->textFormat(), Qt::PlainText);
  QVERIFY(!label->autoFillBackground());
  // Measured with the label's own font, including any letter spacing, so a caption squeezed to fit
  // passes here.
  QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(caption) <= label->contentsRect().width(),
           "the caption is cut off");
  // Measures the caption again without letter spacing. In a label 100 pixels wide, a natural width
  // of 96 must be left unsqueezed, while one of 104 may be narrowed as long as the check above
  // holds.
  QFont normal = label->font();
  normal.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  if (QFontMetrics(normal).horizontalAdvance(caption) <= label->contentsRect().width()) {
    QVERIFY2(label->font().letterSpacing() == 0, "a caption that fits is squeezed");
  }
  if (!captionOf.isEmpty()) {
    const QLabel* of = labelNamed(form, captionOf);
    // One pixel is allowed for integer rounding: labels of heights 13 and 15 with the same top
    // have their centres at 6 and 7.
    QVERIFY(qAbs(of->geometry().center().y() - label->geometry().center().y()) <= 1);
    // right() is the last pixel inside the rectangle, so labels that touch pass and labels that
    // overlap do not.
    QVERIFY(of->geometry().right() < label->geometry().left());
  }
}

// Side by side below the panel, inside the window, in reading order.
void UpdateCenterTest::buttons() {
  UpdateCenter form(*info_);
  auto* retrieve = form.findChild<QPushButton*>("retrieveButton");
  auto* close = form.findChild<QPushButton*>("closeButton");
  QVERIFY(retrieve && close);
  QCOMPARE(retrieve->text(), "Retrieve Update");
  QCOMPARE(close->text(), "Close");
  QVERIFY(form.rect().contains(retrieve->geometry()) && form.rect().contains(close->geometry()));
  QVERIFY(retrieve->geometry().right() < close->geometry().left());
  QCOMPARE(retrieve->y(), close->y());
  // The panel's last row is 6 + 227 - 1 = 232, so the buttons start at 233 or lower.
  QVERIFY(retrieve->y() > form.findChild<QFrame*>("panel")->geometry().bottom());
}

// Close has the focus and is the default; Tab goes to Retrieve Update and
// back; Escape closes the window as in any dialog.
void UpdateCenterTest::keyboardReachesTheButtons() {
  server_->serveBody(kPagePath, productPage({{"version", "1.5.00"}}));
  RecordingMessages recorded;
  UpdateCenter form(*info_);
  // Showing the window starts the check; the wait for the status text below lets it finish before
  // keys are sent.
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTRY_COMPARE(labelNamed(form, "statusLabel")->text(), QStringLiteral("Update Information"));
  // The window has to be active again after the check, since focusWidget() is null while no window
  // of the program has the focus.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* close = form.findChild<QPushButton*>("closeButton");
  QCOMPARE(QApplication::focusWidget(), close);
  QVERIFY(close->isDefault());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), "retrieveButton");
  // The second Tab returns to Close, which shows that the two buttons are the only stops in the
  // chain.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), close);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(!form.isVisible());
}

void UpdateCenterTest::datesFollowTheLocale_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("installed");
  QTest::addColumn<QString>("announced");
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "February 15, 1999"
                         << "March 1, 1999";
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "15. Februar 1999"
                         << "1. März 1999";
  QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "15 février 1999"
                         << "1 mars 1999";
}

// A page date that is no date is shown as it stands.
void UpdateCenterTest::datesFollowTheLocale() {
  QFETCH(QLocale, locale);
  QFETCH(QString, installed);
  QFETCH(QString, announced);
  // The destructor restores the default locale even when a failed QCOMPARE leaves the function
  // early, so later tests still read American dates.
  struct Restore {
    ~Restore() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  } restore;
  // Set before the window is built, because the installed date is already in its label after
  // construction.
  QLocale::setDefault(locale);
  // The page gives its date in English in every row; it has to be understood under a German or
  // French default locale and shown in that language.
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"date", "March 1, 1999"}}));
  RecordingMessages recorded;
  UpdateCenter form(*info_);
  form.checkUpdate();
  QCOMPARE(labelNamed(form, "currentDateLabel")->text(), installed);
  QCOMPARE(labelNamed(form, "dateLabel")->text(), announced);
}

// The buttons take no focus; their letters with Alt and the desktop's close
// key reach them from the keyboard.
void UpdateCenterTest::keysPressTheButtons_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("closes");
  // How many message boxes the key brings up. The page offers the running version, so a working
  // Alt+R shows exactly one.
  QTest::addColumn<int>("messages");
  QTest::newRow("Alt+R retrieves") << int(Qt::Key_R) << int(Qt::AltModifier) << false << 1;
  QTest::newRow("Alt+C closes") << int(Qt::Key_C) << int(Qt::AltModifier) << true << 0;
  QTest::newRow("Ctrl+W closes") << int(Qt::Key_W) << int(Qt::ControlModifier) << true << 0;
}

void UpdateCenterTest::keysPressTheButtons() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, closes);
  QFETCH(int, messages);
  server_->serveBody(kPagePath, productPage({{"version", "1.5.00"}}));
  RecordingMessages recorded;
  UpdateCenter form(*info_);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTRY_COMPARE(labelNamed(form, "statusLabel")->text(), QStringLiteral("Update Information"));
  // The check's wait window has come and gone; a window manager gives the
  // activation back, the offscreen platform does not.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // Sent to the window and not to a button, so only a shortcut can lead to the click. Shortcuts
  // need an active window, hence the wait above.
  QTest::keyClick(&form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_COMPARE(recorded.messages.size(), messages);
  if (messages) QVERIFY(recorded.messages[0].startsWith("No update is available"));
  // Also confirms that Alt+R leaves the window open.
  QTRY_COMPARE(!form.isVisible(), closes);
}

void UpdateCenterTest::checkShowsThePage_data() {
  QTest::addColumn<QByteArray>("page");
  QTest::addColumn<QStringList>("captions");

  QTest::newRow("1.6.00") << productPage({{"version", "1.6.00"},
                                          {"date", "March 1, 1999"},
                                          {"readme", "http://h/readme.txt"},
                                          {"url", "http://h/q.bin"}})
                          << QStringList{"March 1, 1999", "1.6.00", "http://h/readme.txt", "http://h/q.bin"};
  // Items the page does not have become empty texts; "Status Unknown" does not stay behind after a
  // successful check.
  QTest::newRow("no date item") << productPage({{"version", "1.6.00"}, {"url", "http://h/q.bin"}})
                                << QStringList{"", "1.6.00", "", "http://h/q.bin"};
  // Tags are matched literally: with a blank next to the equals sign none of the items is found.
  // The check still counts as successful, with four empty values.
  QTest::newRow("blanks around the equals sign") << QByteArray(
                                                        "<META HTTP-EQUIV = \"version\" CONTENT=\"1.6.00\">\n"
                                                        "<META HTTP-EQUIV= \"date\" CONTENT=\"March 1, 1999\">\n")
                                                 << QStringList{"", "", "", ""};
  // CONTENT is matched by case, so the small letters hide both items.
  QTest::newRow("content in small letters") << QByteArray(
                                                   "<META HTTP-EQUIV=\"version\" content=\"1.6.00\">\n"
                                                   "<META HTTP-EQUIV=\"url\" content=\"http://h/q.bin\">\n")
                                            << QStringList{"", "", "", ""};
  // The second value is no date, so it passes through as text, and neither value is turned into
  // markup.
  QTest::newRow("markup stays text") << productPage({{"version", "<b>9</b>"}, {"date", "<img src=x>"}})
                                     << QStringList{"<img src=x>", "<b>9</b>", "", ""};
  // 614,404 characters, of which the first 200 are kept: "1.6." and 196 sevens, then three dots.
  // That is still too wide for the label, so captionsOf() finds it in the tool tip.
  const QString huge = "1.6." + QString(600 * 1024, u'7');
  QTest::newRow("a 600 KB version, shortened")
      << productPage({{"version", huge}}) << QStringList{"", huge.left(200) + "...", "", ""};
}

void UpdateCenterTest::checkShowsThePage() {
  QFETCH(QByteArray, page);
  QFETCH(QStringList, captions);
  server_->serveBody(kPagePath, page);
  QList<Qt::CursorShape> cursors;
  // Runs when the request reaches the server, in the middle of checkUpdate(), the moment at which
  // the wait cursor should be set. The arrow stands for no override cursor.
  server_->onRequest = [&cursors](const QString&) {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    cursors.append(cursor ? cursor->shape() : Qt::ArrowCursor);
  };
  RecordingMessages messages;
  UpdateCenter form(*info_);
  // Returns only when the page has been dealt with, so the labels can be read straight away.
  form.checkUpdate();
  // A list of one entry also proves that the check made a single request.
  QCOMPARE(cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
  QVERIFY(!QGuiApplication::overrideCursor());
  // Checking reports a newer version in the labels alone; messages and questions come with
  // Retrieve Update.
  QVERIFY(messages.messages.isEmpty());
  QCOMPARE(labelNamed(form, "statusLabel")->text(), "Update Information");
  QCOMPARE(colour(form, "statusLabel"), kRed);
  QCOMPARE(captionsOf(form, kResultLabels), captions);
  // Holds for empty values too: blue says that the page was read, not that it had the item.
  for (const QString& name : kResultLabels) QCOMPARE(colour(form, name), kBlue);
}

// A value too long for its label even in the smallest readable font ends in
// "…" and is whole in its tool tip; one that fits has none.
void UpdateCenterTest::longValuesKeepTheirWholeText() {
  const QString address = QStringLiteral(
      "http://downloads.brindlecote.example/quorvane/releases/1.6.00/for-every-supported-desktop/quorvane-setup.bin");
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"url", address}}));
  RecordingMessages messages;
  UpdateCenter form(*info_);
  form.checkUpdate();
  QLabel* shown = labelNamed(form, "addressLabel");
  // The single character U+2026 marks a text shortened by the label, unlike the three dots of a
  // value that was cut for its length.
  QVERIFY(shown->text().endsWith(QChar(0x2026)));
  // The shortened text has to fit together with its ellipsis.
  QVERIFY(QFontMetricsF(shown->font()).horizontalAdvance(shown->text()) <= shown->contentsRect().width());
  QCOMPARE(shown->toolTip(), address);
  // The counterpart: a short value is shown unchanged and gets no tool tip, so a tool tip is a
  // reliable sign of shortening.
  QCOMPARE(labelNamed(form, "versionLabel")->text(), "1.6.00");
  QVERIFY(labelNamed(form, "versionLabel")->toolTip().isEmpty());
}

// Reported once, by the component; the labels keep their design and
// Retrieve Update does nothing at all.
void UpdateCenterTest::failedCheckKeepsTheDesign() {
  RecordingMessages messages({true, true, true});
  UpdateCenter form(*info_);
  // No body was served, so the server answers 404 and the check fails.
  form.checkUpdate();
  QVERIFY(!QGuiApplication::overrideCursor());
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].contains("404"));
  QCOMPARE(messages.titles, QStringList{"Quorvane"});
  QCOMPARE(labelNamed(form, "statusLabel")->text(), "Update Status:  Unknown");
  QCOMPARE(colour(form, "statusLabel"), kBlack);
  // Four copies, one for each name in kResultLabels.
  QCOMPARE(captionsOf(form, kResultLabels), QStringList(4, "Status Unknown"));
  for (const QString& name : kResultLabels) QCOMPARE(colour(form, name), kSilver);

  // Counted after the failed check, so any further request could only come from the click.
  const int requests = server_->totalRequests();
  form.findChild<QAbstractButton*>("retrieveButton")->click();
  QCOMPARE(messages.messages.size(), 1);
  // Without page items there is nothing to offer: the click asks nothing, reports nothing and does
  // not try the page again.
  QVERIFY(messages.questions.isEmpty());
  QCOMPARE(server_->totalRequests(), requests);
}

// Each opening is a new window centred over the main window that checks as
// it opens; the second shows the stored items without a new request.
void UpdateCenterTest::opensCentredAndChecksOnce() {
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"date", "March 1, 1999"}}));
  QWidget mainWindow;
  mainWindow.setGeometry(100, 80, 800, 600);
  mainWindow.show();
  QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
  QList<QStringList> seen;
  QList<QPoint> places;
  QList<QDialog*> windows;
  // showUpdateCenter() does not return until its window is closed, so the window has to be
  // inspected and closed from this callback while the call is running.
  ModalAnswer watcher("updateCenter", [&](QWidget* window) {
    // Keeps events flowing, so that the check begun on opening can finish before the labels are
    // read.
    QVERIFY(QTest::qWaitFor([window] { return labelNamed(*window, "statusLabel")->text() == "Update Information"; }));
    seen.append(captionsOf(*window, {"dateLabel", "versionLabel"}));
    places.append(window->frameGeometry().center());
    windows.append(static_cast<QDialog*>(window));
    window->findChild<QAbstractButton*>("closeButton")->click();
  });
  RecordingMessages messages;
  UpdateCenter::showUpdateCenter(&mainWindow, *info_);
  // Uses the same reader, whose stored items fill the second window; the request count below stays
  // at 1.
  UpdateCenter::showUpdateCenter(&mainWindow, *info_);
  QCOMPARE(watcher.count(), 2);
  QCOMPARE(seen, (QList<QStringList>(2, {"March 1, 1999", "1.6.00"})));
  QCOMPARE(server_->totalRequests(), 1);
  QVERIFY(messages.messages.isEmpty());
  for (const QPoint& centre : places) {
    // Adds the horizontal and vertical distances, so one pixel of rounding in each direction is
    // accepted.
    QVERIFY2((centre - mainWindow.frameGeometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
  }
  QVERIFY(!QGuiApplication::overrideCursor());
}

void UpdateCenterTest::retrieveRunsTheUpdate() {
  server_->serveBody(kPagePath, productPage({{"version", "1.5.00"}}));
  RecordingMessages messages;
  UpdateCenter form(*info_);
  form.checkUpdate();
  // The page offers 1.5.00, the version already running, so the click ends in a message and not in
  // a question.
  form.findChild<QAbstractButton*>("retrieveButton")->click();
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].startsWith("No update is available"));
  // The click works with the items of the check before it and does not fetch the page again.
  QCOMPARE(server_->totalRequests(), 1);

  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"readme", server_->url("/r.txt")}}));
  // Without this the second window would show the stored 1.5.00 items, as in
  // opensCentredAndChecksOnce(), and the new page would go unread.
  info_->setActive(false);
  UpdateCenter again(*info_);
  again.checkUpdate();
  again.findChild<QAbstractButton*>("retrieveButton")->click();
  // The read-me is offered first and the download second. The page names no download address, yet
  // the second question is still put.
  QCOMPARE(messages.questions.size(), 2);
  QVERIFY(messages.questions[0].contains("read about it"));
  QVERIFY(messages.questions[1].contains("download"));
}

// Covers the eight caption and value pairs; "Current Application" and the status line stand alone
// and have no row.
void UpdateCenterTest::captionsLabelTheirValues_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("value");
  QTest::newRow("application name") << "applicationNameCaption"
                                    << "applicationNameLabel";
  QTest::newRow("developer") << "developerCaption"
                             << "developerLabel";
  QTest::newRow("current version") << "currentVersionCaption"
                                   << "currentVersionLabel";
  QTest::newRow("current compile date") << "currentDateCaption"
                                        << "currentDateLabel";
  QTest::newRow("compile date") << "dateCaption"
                                << "dateLabel";
  QTest::newRow("new version") << "versionCaption"
                               << "versionLabel";
  QTest::newRow("online information") << "readMeCaption"
                                      << "readMeLabel";
  QTest::newRow("download address") << "addressCaption"
                                    << "addressLabel";
}

// What a screen reader follows from a value to the caption it speaks with it.
void UpdateCenterTest::captionsLabelTheirValues() {
  QFETCH(QString, caption);
  QFETCH(QString, value);
  UpdateCenter form(*info_);
  // Qt keeps one accessible interface per object, so the pointers can be compared below to tell
  // whether two are the same label.
  QAccessibleInterface* captionItem = QAccessible::queryAccessibleInterface(labelNamed(form, caption));
  QAccessibleInterface* valueItem = QAccessible::queryAccessibleInterface(labelNamed(form, value));
  const auto labels = valueItem->relations(QAccessible::Label);
  // Exactly one: a value tied to two captions would be announced with both.
  QCOMPARE(labels.size(), 1);
  QCOMPARE(labels.first().first, captionItem);
  // The same link seen from the caption, which has to lead back to this value and to no other.
  const auto labelled = captionItem->relations(QAccessible::Labelled);
  QCOMPARE(labelled.size(), 1);
  QCOMPARE(labelled.first().first, valueItem);
}

// Creates the QApplication that widgets, focus and cursors need.
QTEST_MAIN(UpdateCenterTest)
#include "tst_updatecenter.moc"
