// SPDX-License-Identifier: MIT
// The preview window driven on the offscreen platform with test reports of
// one and of several pages (one detail line per page).
#include <QAccessible>
#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <map>

#include <QToolButton>
#include "announcer.h"
#include "bandreport.h"
#include "currentprinter.h"
#include "previewwindow.h"
#include "recordingmessages.h"
#include "reportlabel.h"
#include "reportpreview.h"

namespace {

// The preview's controls, found by object name.
template <typename T>
T* previewPart(const PreviewWindow& preview, const char* name) {
  // Searches all descendants, and T may be a base class: the buttons are also fetched as QWidget.
  // A missing part ends the whole run through qFatal, so callers use the result without a null
  // check.
  T* part = preview.findChild<T*>(QString::fromLatin1(name));
  if (!part) qFatal("The preview has no %s", name);
  return part;
}

// Owns a report and its prepared pages. The data handler keeps a pointer to this object, so it
// must stay where it was built, and it has to outlive the showing of a window that displays its
// pages.
struct TestReport {
  BandReport report;
  int lines;

  explicit TestReport(int pages, const QPageSize& paper = QPageSize(QPageSize::A4)) : lines(pages) {
    report.setPaper(paper);
    // A band 1000 units high gives one line per page: at 96 units to the inch A4 is about 1123
    // high and A3 about 1587, too little for a second band on either.
    auto* label = report.createBand(ReportBand::Kind::Detail, 1000).add<ReportLabel>(QRectF(100, 100, 300, 30));
    // The counter lives in the handler and does not start over. With 3 lines, calls one to three
    // answer yes and set "Page 1" to "Page 3", and the fourth answers no. Preparing the same
    // report again would therefore get no lines.
    report.setNeedData([this, label, asked = 0](bool& more) mutable {
      more = asked < lines;
      label->setText(QStringLiteral("Page %1").arg(++asked));
    });
    // Comes last, since this run uses the paper, the band and the handler set up above and fills
    // the printer that pages() hands out.
    report.prepare();
  }
  ReportPrinter& pages() { return report.printer(); }
};

// Runs steps while the window is shown modally, then closes it.
void whileShown(PreviewWindow& form, ReportPrinter& pages, const std::function<void()>& steps) {
  // Tells whether the queued steps were started at all. Without it a showModalFor() that came back
  // without running its event loop would go unnoticed.
  bool ran = false;
  // Queued before the modal call, which blocks until the window closes, so the timer fires inside
  // that call's event loop. The steps can use the caller's locals by reference because the caller
  // is still waiting in whileShown().
  QTimer::singleShot(0, &form, [&] {
    ran = true;
    if (QTest::qWaitForWindowActive(&form)) steps();
    // A failed QCOMPARE or QVERIFY in the steps returns only from their lambda, so control still
    // gets here and the modal call can end. Steps that closed the window themselves are left
    // alone.
    if (form.isVisible()) form.close();
  });
  form.showModalFor(pages);
  QVERIFY(ran);
}

// One reading of everything that paging changes. The counter's text and the view's page number are
// taken separately, so a test can notice when the two disagree.
struct State {
  QString indicator;
  int page;
  bool prev;
  bool next;
};

// What the window last had a screen reader speak.
QString announcement(const PreviewWindow& form) {
  auto* announcer = form.findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
  // The spoken text is read back as the accessible name of the announcer. A window without an
  // announcer child gives an empty string, the same as one that has announced nothing.
  return announcer ? QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name) : QString();
}

State read(const PreviewWindow& form) {
  return {previewPart<QLabel>(form, "pageLabel")->text(), previewPart<ReportPreview>(form, "pageView")->pageNumber(),
          previewPart<QToolButton>(form, "previousPageButton")->isEnabled(),
          previewPart<QToolButton>(form, "nextPageButton")->isEnabled()};
}

// Each control of the tool bar whole, inside the bar, clear of the one
// before it and in reading order; "" when so.
QString toolBarFaults(const PreviewWindow& form) {
  const QWidget* bar = previewPart<QWidget>(form, "toolBar");
  QString faults;
  QRect before;
  // The names stand in reading order, left to right. The overlap check depends on it, since each
  // control is compared only with the one before it.
  for (const char* name : {"pageLabel", "previousPageButton", "nextPageButton", "wholePageButton", "actualSizeButton",
                           "pageWidthButton", "printButton", "closeButton"}) {
    const QWidget* control = previewPart<QWidget>(form, name);
    const QRect at = control->geometry();
    if (!bar->rect().contains(at)) faults += QStringLiteral("%1 outside; ").arg(QLatin1String(name));
    // QRect::right() is the last pixel inside, so neighbours may touch: a control covering 0 to 19
    // followed by one starting at 20 passes. The first control has no predecessor and is skipped
    // by isValid().
    if (before.isValid() && at.left() <= before.right())
      faults += QStringLiteral("%1 overlaps; ").arg(QLatin1String(name));
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      // For the label the text is measured in its own font against the space inside the label, so
      // a counter grown to "Page 10 of 14" shows up as cut. The buttons are held to their size
      // hint.
      if (QFontMetricsF(label->font()).horizontalAdvance(label->text()) > label->contentsRect().width())
        faults += QStringLiteral("%1 cut; ").arg(QLatin1String(name));
    } else if (control->width() < control->sizeHint().width()) {
      faults += QStringLiteral("%1 cut; ").arg(QLatin1String(name));
    }
    before = at;
  }
  return faults;
}

// The enabled flags of Zoom Out, 100 % and Zoom in.
QString zoomButtonStates(const PreviewWindow& form) {
  // The disabled button marks the current zoom, so the place of the 0 tells the mode: "011" is the
  // whole page, "101" actual size and "110" the page width.
  QString flags;
  for (const QToolButton* button :
       {previewPart<QToolButton>(form, "wholePageButton"), previewPart<QToolButton>(form, "actualSizeButton"),
        previewPart<QToolButton>(form, "pageWidthButton")})
    flags += button->isEnabled() ? u'1' : u'0';
  return flags;
}

// One key press of a test row. Leaving out the modifiers means a bare key, which keeps rows such
// as {{Qt::Key_End}} short.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

}  // namespace

// Lets a list of keys travel through the test table as a QVariant. The macro specializes a Qt
// template and has to stand outside every namespace.
Q_DECLARE_METATYPE(QList<Key>)

class PreviewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init() and cleanup() around each test function, and around each row of a function
  // with data, so rows do not see one another's questions.
  void init();
  void cleanup();
  void toolBarDesign_data();
  void toolBarDesign();
  void windowDesign();
  void opensOnPageOne_data();
  void opensOnPageOne();
  void pagingButtons_data();
  void pagingButtons();
  void keys_data();
  void keys();
  void zoomButtons();
  void accelerators_data();
  void accelerators();
  void reopensOnPageOneAtActualSize_data();
  void reopensOnPageOneAtActualSize();
  void arrowKeysScrollBy50_data();
  void arrowKeysScrollBy50();
  void fillsTheScreenAndKeepsCloseAndPrintRight();
  void keysReachTheButtons_data();
  void keysReachTheButtons();
  void counterShowsEveryPage_data();
  void counterShowsEveryPage();
  void tabRunsLeftToRight();
  void helpOnF1();
  void printWritesTheAskedFileAndCloses();
  void cancelledFileQuestionKeepsTheWindowOpen();
  void printFailureKeepsTheWindowOpen();
  void fileChosenInPrinterSetupIsNotAsked();
  void pageRangePastTheEndIsToldFirst();

 private:
  QTemporaryDir dir_;
  // Gets one entry per question, holding the answer that was given. Its size is thus the number of
  // times a file name was asked for, cancelled questions included.
  QStringList asked_;
  // The file name the next question gets. Empty, as init() leaves it, stands for a cancelled
  // question; a test that wants to print has to set it first.
  QString answer_;
  CurrentPrinter::FileNameQuestion previousQuestion_;
};

void PreviewWindowTest::init() {
  asked_.clear();
  answer_.clear();
  // Takes the place of the real file dialog, which would block the run. The handler reads answer_
  // when it is called, so a test can change the answer while the window is open. The handler it
  // displaces is kept for cleanup().
  previousQuestion_ = CurrentPrinter::setFileNameQuestion([this](QWidget*) {
    asked_ << answer_;
    return answer_;
  });
  // Whatever this machine has installed, print into a PDF file.
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The printer is shared by the tests, and a name left in it suppresses the question:
  // fileChosenInPrinterSetupIsNotAsked leaves one behind. Clearing it here makes each test start
  // without a file.
  printer.setOutputFileName(QString());
}

void PreviewWindowTest::cleanup() { CurrentPrinter::setFileNameQuestion(std::move(previousQuestion_)); }

void PreviewWindowTest::toolBarDesign_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("wholePageButton") << "wholePageButton"
                                   << " Zoom &Out"
                                   << "Fits the full page into the window" << true;
  QTest::newRow("actualSizeButton") << "actualSizeButton"
                                    << " &100%"
                                    << "Displays page at actual size" << true;
  QTest::newRow("pageWidthButton") << "pageWidthButton"
                                   << " Zoom &in"
                                   << "Fits the width of the page into the window" << true;
  QTest::newRow("printButton") << "printButton"
                               << " &Print"
                               << "Prints the document" << true;
  QTest::newRow("closeButton") << "closeButton"
                               << " &Close"
                               << "Exit print preview" << true;
  // Describes the window as constructed, before it has a report: going back is disabled and going
  // forward is not. The paging state that fits the number of pages is checked in opensOnPageOne.
  QTest::newRow("previousPageButton") << "previousPageButton"
                                      << ""
                                      << "Displays previous page" << false;
  QTest::newRow("nextPageButton") << "nextPageButton"
                                  << ""
                                  << "Displays next page" << true;
}

// The tool bar as made, before the window is first shown: Tab reaches every
// button, a click leaves the focus in the page.
void PreviewWindowTest::toolBarDesign() {
  QFETCH(QString, button);
  QFETCH(QString, caption);
  QFETCH(QString, hint);
  QFETCH(bool, enabled);
  PreviewWindow form;
  const QToolButton* b = previewPart<QToolButton>(form, qPrintable(button));
  QCOMPARE(b->parentWidget(), previewPart<QWidget>(form, "toolBar"));
  QCOMPARE(b->text(), caption);
  QCOMPARE(b->toolTip(), hint);
  QCOMPARE(b->isEnabled(), enabled);
  QVERIFY(!b->icon().isNull());
  QCOMPARE(b->focusPolicy(), Qt::TabFocus);
}

void PreviewWindowTest::windowDesign() {
  PreviewWindow form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Print Preview - Quorvane"));
  QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  // The tool bar as drawn: silver where no button stands, at its far end.
  form.resize(900, 500);
  const auto* toolBar = previewPart<QWidget>(form, "toolBar");
  // grab() lays out and draws the window although it was not shown, so the resize above takes
  // effect in the picture.
  const QImage drawn = form.grab().toImage();
  QCOMPARE(drawn.pixelColor(toolBar->geometry().right() - 3, toolBar->geometry().center().y()), QColor(192, 192, 192));
  QCOMPARE(form.font().family(), QStringLiteral("Arial"));
  QCOMPARE(form.font().pixelSize(), 11);
  QCOMPARE(previewPart<QWidget>(form, "toolBar")->geometry().topLeft(), QPoint(0, 0));
  QCOMPARE(previewPart<ReportPreview>(form, "pageView")->font().pixelSize(), 16);
  QCOMPARE(previewPart<QLabel>(form, "pageLabel")->parentWidget(), previewPart<QWidget>(form, "toolBar"));
  // The counter already has a text before any report is given to the window.
  QCOMPARE(previewPart<QLabel>(form, "pageLabel")->text(), QStringLiteral("Page 1 of 1"));
  QVERIFY(previewPart<QLabel>(form, "pageLabel")->font().bold());
  QCOMPARE(previewPart<QLabel>(form, "pageLabel")->font().pixelSize(), 11);
  QCOMPARE(previewPart<ReportPreview>(form, "pageView")->pageNumber(), 1);
  QCOMPARE(previewPart<ReportPreview>(form, "pageView")->zoom(), 100);
}

void PreviewWindowTest::opensOnPageOne_data() {
  QTest::addColumn<int>("pages");
  QTest::addColumn<bool>("next");
  QTest::newRow("one page: no paging") << 1 << false;
  QTest::newRow("three pages") << 3 << true;
}

void PreviewWindowTest::opensOnPageOne() {
  QFETCH(int, pages);
  QFETCH(bool, next);
  TestReport report(pages);
  PreviewWindow form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Print Preview - Quorvane"));
  whileShown(form, report.pages(), [&] {
    const State state = read(form);
    QCOMPARE(state.indicator, QStringLiteral("Page 1 of %1").arg(pages));
    QCOMPARE(state.page, 1);
    QVERIFY(!state.prev);
    QCOMPARE(state.next, next);
    // The middle button is off because the window opens at actual size.
    QCOMPARE(zoomButtonStates(form), QStringLiteral("101"));
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->zoom(), 100);
  });
}

void PreviewWindowTest::pagingButtons_data() {
  QTest::addColumn<int>("pages");
  QTest::addColumn<int>("nextClicks");
  QTest::addColumn<int>("prevClicks");
  QTest::addColumn<QString>("indicator");
  QTest::addColumn<bool>("prev");
  QTest::addColumn<bool>("next");
  QTest::newRow("next to the middle") << 3 << 1 << 0 << "Page 2 of 3" << true << true;
  QTest::newRow("next to the end") << 3 << 2 << 0 << "Page 3 of 3" << true << false;
  // The second click reaches page 3 and disables the button, so the third lands on a disabled
  // button and is dropped.
  QTest::newRow("a click too many does nothing") << 3 << 3 << 0 << "Page 3 of 3" << true << false;
  QTest::newRow("back to the start") << 3 << 2 << 2 << "Page 1 of 3" << false << true;
}

void PreviewWindowTest::pagingButtons() {
  QFETCH(int, pages);
  QFETCH(int, nextClicks);
  QFETCH(int, prevClicks);
  QFETCH(QString, indicator);
  QFETCH(bool, prev);
  QFETCH(bool, next);
  TestReport report(pages);
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    for (int i = 0; i < nextClicks; ++i)
      QTest::mouseClick(previewPart<QToolButton>(form, "nextPageButton"), Qt::LeftButton);
    for (int i = 0; i < prevClicks; ++i)
      QTest::mouseClick(previewPart<QToolButton>(form, "previousPageButton"), Qt::LeftButton);
    const State state = read(form);
    QCOMPARE(state.indicator, indicator);
    // Builds the counter from the page the view really shows, so a label that ran ahead of the
    // view would fail here even if its own text were right.
    QCOMPARE(QStringLiteral("Page %1 of %2").arg(state.page).arg(pages), indicator);
    QCOMPARE(announcement(form), indicator);
    QCOMPARE(state.prev, prev);
    QCOMPARE(state.next, next);
  });
}

void PreviewWindowTest::keys_data() {
  QTest::addColumn<int>("pages");
  QTest::addColumn<QList<Key>>("keys");
  QTest::addColumn<QString>("indicator");
  QTest::addColumn<bool>("prev");
  QTest::addColumn<bool>("next");
  using K = QList<Key>;
  const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
  const auto ctrlShift = Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
  QTest::newRow("one page: PgDn, End, Ctrl+PgDn do nothing")
      << 1 << K{{Qt::Key_PageDown}, {Qt::Key_End}, {Qt::Key_PageDown, ctrl}} << "Page 1 of 1" << false << false;
  QTest::newRow("End jumps to the last") << 5 << K{{Qt::Key_End}} << "Page 5 of 5" << true << false;
  QTest::newRow("Home returns to the first") << 5 << K{{Qt::Key_End}, {Qt::Key_Home}} << "Page 1 of 5" << false << true;
  QTest::newRow("Ctrl+PgDn jumps to the last") << 5 << K{{Qt::Key_PageDown, ctrl}} << "Page 5 of 5" << true << false;
  QTest::newRow("Ctrl+PgUp returns to the first")
      << 5 << K{{Qt::Key_End}, {Qt::Key_PageUp, ctrl}} << "Page 1 of 5" << false << true;
  // Ctrl jumps only when it is held without Shift. With both held the key turns a single page,
  // from 1 to 2, where Ctrl alone would have gone to 5.
  QTest::newRow("Ctrl+Shift+PgDn is a plain PgDn")
      << 5 << K{{Qt::Key_PageDown, ctrlShift}} << "Page 2 of 5" << true << true;
  QTest::newRow("PgDn twice") << 3 << K{{Qt::Key_PageDown}, {Qt::Key_PageDown}} << "Page 3 of 3" << true << false;
  QTest::newRow("PgDn at the end does nothing")
      << 3 << K{{Qt::Key_End}, {Qt::Key_PageDown}} << "Page 3 of 3" << true << false;
  QTest::newRow("PgUp from the end") << 3 << K{{Qt::Key_End}, {Qt::Key_PageUp}} << "Page 2 of 3" << true << true;
  QTest::newRow("PgUp and Home on page 1 do nothing")
      << 3 << K{{Qt::Key_PageUp}, {Qt::Key_Home}} << "Page 1 of 3" << false << true;
  // Qt adds KeypadModifier to keys of the numeric pad. A comparison of all modifiers with Ctrl
  // would fail for such a key and turn one page, to 2, in place of jumping to 4.
  QTest::newRow("keypad PgDn with Ctrl still counts as Ctrl")
      << 4 << K{{Qt::Key_PageDown, ctrl | Qt::KeypadModifier}} << "Page 4 of 4" << true << false;
}

void PreviewWindowTest::keys() {
  QFETCH(int, pages);
  QFETCH(QList<Key>, keys);
  QFETCH(QString, indicator);
  QFETCH(bool, prev);
  QFETCH(bool, next);
  TestReport report(pages);
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    // The view has to own the focus from the start, or a user's first key press would go
    // elsewhere. The test sends its keys straight to the view and would not notice that by itself.
    QCOMPARE(QApplication::focusWidget(), previewPart<ReportPreview>(form, "pageView"));
    // Collected key by key, as comparing the first page with the last is not enough: End and then
    // Home finish on page 1, where they began, yet the page turned twice and the counter must have
    // been announced.
    bool turned = false;
    for (const Key& key : keys) {
      const int before = read(form).page;
      QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), key.key, key.modifiers);
      turned = turned || read(form).page != before;
    }
    const State state = read(form);
    QCOMPARE(state.indicator, indicator);
    // A screen reader hears the counter whenever the page turns.
    QCOMPARE(announcement(form), turned ? indicator : QString());
    QCOMPARE(QStringLiteral("Page %1 of %2").arg(state.page).arg(pages), indicator);
    QCOMPARE(state.prev, prev);
    QCOMPARE(state.next, next);
  });
}

void PreviewWindowTest::zoomButtons() {
  TestReport report(3);
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    // Moves off page 1 first. Otherwise a zoom that wrongly went back to the start could not be
    // told from one that kept the page.
    QTest::mouseClick(previewPart<QToolButton>(form, "nextPageButton"), Qt::LeftButton);
    QTest::mouseClick(previewPart<QToolButton>(form, "wholePageButton"), Qt::LeftButton);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->mode(), ReportPreview::ZoomMode::WholePage);
    QCOMPARE(zoomButtonStates(form), QStringLiteral("011"));
    // The whole page is in view: nothing left to scroll.
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->verticalScrollBar()->maximum(), 0);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->horizontalScrollBar()->maximum(), 0);
    QTest::mouseClick(previewPart<QToolButton>(form, "pageWidthButton"), Qt::LeftButton);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->mode(), ReportPreview::ZoomMode::PageWidth);
    QCOMPARE(zoomButtonStates(form), QStringLiteral("110"));
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->horizontalScrollBar()->maximum(), 0);
    // Fitting the width leaves the page taller than the view, so only the vertical bar keeps a
    // range. This also sets the mode apart from the whole page, where both ranges are 0.
    QVERIFY(previewPart<ReportPreview>(form, "pageView")->verticalScrollBar()->maximum() > 0);
    QTest::mouseClick(previewPart<QToolButton>(form, "actualSizeButton"), Qt::LeftButton);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->mode(), ReportPreview::ZoomMode::Fixed);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->zoom(), 100);
    QCOMPARE(zoomButtonStates(form), QStringLiteral("101"));
    // Zooming leaves the page and the paging buttons alone.
    const State state = read(form);
    QCOMPARE(state.indicator, QStringLiteral("Page 2 of 3"));
    QCOMPARE(state.page, 2);
    QVERIFY(state.prev && state.next);
  });
}

void PreviewWindowTest::accelerators_data() {
  QTest::addColumn<bool>("fromWholePage");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("mode");  // -1: the window has closed
  QTest::newRow("Alt+O: whole page") << false << Qt::Key_O << int(ReportPreview::ZoomMode::WholePage);
  QTest::newRow("Alt+I: page width") << false << Qt::Key_I << int(ReportPreview::ZoomMode::PageWidth);
  // Starts from the whole page, because the window opens at actual size with this button disabled,
  // and its letter would have nothing to do.
  QTest::newRow("Alt+1: actual size") << true << Qt::Key_1 << int(ReportPreview::ZoomMode::Fixed);
  QTest::newRow("Alt+C: closes") << false << Qt::Key_C << -1;
}

void PreviewWindowTest::accelerators() {
  QFETCH(bool, fromWholePage);
  QFETCH(Qt::Key, key);
  QFETCH(int, mode);
  TestReport report(2);
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    // Called directly and not through Alt+O, so this row depends on a single accelerator.
    if (fromWholePage) form.showWholePage();
    QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), key, Qt::AltModifier);
    // An accelerator presses its button and lets go of it a moment later.
    QTRY_COMPARE(form.isVisible(), mode >= 0);
    // Read only while the window should still be open. The closing row has -1 here and is settled
    // by the visibility check above.
    if (mode >= 0) QTRY_COMPARE(int(previewPart<ReportPreview>(form, "pageView")->mode()), mode);
  });
}

void PreviewWindowTest::reopensOnPageOneAtActualSize_data() {
  QTest::addColumn<QString>("closedBy");
  QTest::newRow("Close button") << "button";
  QTest::newRow("Alt+C") << "accelerator";
  QTest::newRow("close box") << "close box";
  QTest::newRow("Escape") << "Escape";
  QTest::newRow("printing") << "print";
}

void PreviewWindowTest::reopensOnPageOneAtActualSize() {
  QFETCH(QString, closedBy);
  // Used by the printing row alone; the other ways of closing ask for no file.
  answer_ = dir_.filePath(QStringLiteral("reopen.pdf"));
  TestReport report(5, QPageSize(QPageSize::A3));
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    // Three clicks lead from page 1 to page 4. Together with the changed zoom and the scrolling
    // below, this moves everything that closing has to reset away from its opening value.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(previewPart<QToolButton>(form, "nextPageButton"), Qt::LeftButton);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->pageNumber(), 4);
    QTest::mouseClick(previewPart<QToolButton>(form, "pageWidthButton"), Qt::LeftButton);
    QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), Qt::Key_Down);
    QVERIFY(previewPart<ReportPreview>(form, "pageView")->verticalScrollBar()->value() > 0);
    if (closedBy == "button") QTest::mouseClick(previewPart<QToolButton>(form, "closeButton"), Qt::LeftButton);
    if (closedBy == "accelerator")
      QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), Qt::Key_C, Qt::AltModifier);
    if (closedBy == "close box") form.close();
    if (closedBy == "Escape") QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), Qt::Key_Escape);
    if (closedBy == "print") QTest::mouseClick(previewPart<QToolButton>(form, "printButton"), Qt::LeftButton);
    // Waits, since the accelerator closes the window a moment after the key press. The checks that
    // follow look at the closed window, whose parts still exist because the form lives on the
    // stack.
    QTRY_VERIFY(!form.isVisible());
    // Closing reset the page, the previous-page button and the scrolling.
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->pageNumber(), 1);
    QVERIFY(!previewPart<QToolButton>(form, "previousPageButton")->isEnabled());
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->horizontalScrollBar()->value(), 0);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->verticalScrollBar()->value(), 0);
  });
  // The same window object is shown a second time. The zoom is checked here and not after closing:
  // it was left at the page width and must be back at 100 when the window opens.
  whileShown(form, report.pages(), [&] {
    const State state = read(form);
    QCOMPARE(state.indicator, QStringLiteral("Page 1 of 5"));
    QCOMPARE(state.page, 1);
    QVERIFY(!state.prev);
    QVERIFY(state.next);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->mode(), ReportPreview::ZoomMode::Fixed);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->zoom(), 100);
    QCOMPARE(zoomButtonStates(form), QStringLiteral("101"));
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->horizontalScrollBar()->value(), 0);
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->verticalScrollBar()->value(), 0);
  });
}

void PreviewWindowTest::arrowKeysScrollBy50_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<int>("expected");  // -1: the end of the range
  // Three presses at 50 each make 150, which is why the test first makes sure that the bar can go
  // beyond that.
  QTest::newRow("Right x3") << Qt::Key_Right << 3 << true << 150;
  QTest::newRow("Down x3") << Qt::Key_Down << 3 << false << 150;
  QTest::newRow("Left from 0 stays 0") << Qt::Key_Left << 1 << true << 0;
  QTest::newRow("Up from 0 stays 0") << Qt::Key_Up << 1 << false << 0;
  // A hundred presses would add up to 5000. The expected value is the bar's own maximum, which
  // depends on the size of the view and so cannot be written down here.
  QTest::newRow("Right stops at the end") << Qt::Key_Right << 100 << true << -1;
  QTest::newRow("Down stops at the end") << Qt::Key_Down << 100 << false << -1;
}

void PreviewWindowTest::arrowKeysScrollBy50() {
  QFETCH(Qt::Key, key);
  QFETCH(int, presses);
  QFETCH(bool, horizontal);
  QFETCH(int, expected);
  // A3 at actual size is wider and higher than the offscreen screen.
  TestReport report(2, QPageSize(QPageSize::A3));
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    QScrollBar* bar = horizontal ? previewPart<ReportPreview>(form, "pageView")->horizontalScrollBar()
                                 : previewPart<ReportPreview>(form, "pageView")->verticalScrollBar();
    // These two limits keep the rows meaningful: above 150 three steps are not cut short, and
    // below 5000 a hundred steps are sure to hit the end.
    QVERIFY(bar->maximum() > 150);
    QVERIFY(bar->maximum() < 100 * 50);
    for (int i = 0; i < presses; ++i) QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), key);
    QCOMPARE(bar->value(), expected < 0 ? bar->maximum() : expected);
    // Scrolling against the end of the page must not turn to the next one, though the report has
    // two.
    QCOMPARE(previewPart<ReportPreview>(form, "pageView")->pageNumber(), 1);
    // Changing the page scrolls back to the top left.
    QTest::mouseClick(previewPart<QToolButton>(form, "nextPageButton"), Qt::LeftButton);
    QCOMPARE(bar->value(), 0);
  });
}

// Print and Close keep to the right edge of the window at any width; in a
// narrow window they stay clear of the zoom buttons.
void PreviewWindowTest::fillsTheScreenAndKeepsCloseAndPrintRight() {
  TestReport report(1);
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    // The offscreen screen is all available: no task bar, so maximized.
    QTRY_COMPARE(form.frameGeometry(), form.screen()->availableGeometry());
    // 0 stands for the maximized window as it opened; the other two are outer widths including the
    // frame.
    for (int width : {0, 1024, 560}) {
      if (width) {
        // The maximized state has to go first, so that the window can take the size given next.
        form.setWindowState(Qt::WindowNoState);
        // resize() sets the width inside the frame, so the frame's share is taken off: if it added
        // 4 pixels, 1024 would become 1020.
        form.resize(width - (form.frameGeometry().width() - form.width()), 700);
      }
      const QWidget* close = previewPart<QWidget>(form, "closeButton");
      QCOMPARE(toolBarFaults(form), QString());
      // QRect::right() is one less than left plus width, so a button flush with the edge gives 1.
      // In a window 900 wide its last pixel is 899. A result of 0 or less means that it sticks
      // out.
      const int margin = form.width() - close->geometry().right();
      QVERIFY2(margin > 0 && margin <= 12, qPrintable(QString::number(margin)));
    }
  });
}

// Without a mouse: the captions' letters with Alt, and the desktop's close
// key beside Alt+C.
void PreviewWindowTest::keysReachTheButtons_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("zoom");  // zoomButtonStates afterwards; empty: closed
  QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << "011";
  QTest::newRow("Alt+I") << int(Qt::Key_I) << int(Qt::AltModifier) << "110";
  QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier) << "";
}

void PreviewWindowTest::keysReachTheButtons() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, zoom);
  TestReport report(1);
  PreviewWindow form;
  // The results are kept in locals and compared after the window has gone, outside the lambda,
  // where a failed check returns from the test itself.
  bool closed = false;
  QString states;
  whileShown(form, report.pages(), [&] {
    QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A button's shortcut clicks it a moment later.
    closed = QTest::qWaitFor([&] { return !form.isVisible(); }, zoom.isEmpty() ? 2000 : 300);
    // For a row that should stay open, the wait above has run its full 300 ms by now, which gives
    // the delayed click time to land. For the closing row this reading is not used.
    states = zoomButtonStates(form);
  });
  QCOMPARE(closed, zoom.isEmpty());
  if (!zoom.isEmpty()) QCOMPARE(states, zoom);
}

void PreviewWindowTest::counterShowsEveryPage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("counter");
  QTest::newRow("en") << "en"
                      << "Page 10 of 14";
  QTest::newRow("de") << "de"
                      << "Seite 10 von 14";
  QTest::newRow("fr") << "fr"
                      << "Page 10 sur 14";
  QTest::newRow("es") << "es"
                      << "Página 10 de 14";
}

// Page 10 of 14 is shown whole in every language, the buttons moved aside
// rather than covering it.
void PreviewWindowTest::counterShowsEveryPage() {
  QFETCH(QString, language);
  QFETCH(QString, counter);
  QTranslator translator;
  // English is the language of the source texts and has no file to load. For the others, a missing
  // file in the translations folder beside the test program fails the row at once.
  if (language != QLatin1String("en")) {
    QVERIFY(translator.load(QStringLiteral("quorvane_") + language,
                            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")));
    // Installed before the window is constructed, so that texts set in its constructor are
    // translated as well as the counter, which changes with each page.
    QCoreApplication::installTranslator(&translator);
  }
  TestReport report(14);
  PreviewWindow form;
  QString shown;
  QString faults;
  whileShown(form, report.pages(), [&] {
    // Nine presses lead from page 1 to page 10, the first whose number has two digits and so makes
    // the counter wider.
    for (int page = 1; page < 10; ++page)
      QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), Qt::Key_PageDown);
    shown = previewPart<QLabel>(form, "pageLabel")->text();
    faults = toolBarFaults(form);
  });
  // The texts were copied while the window was open, so taking the translator out does not change
  // them. In the English row nothing was installed, and the call has no effect.
  QCoreApplication::removeTranslator(&translator);
  QCOMPARE(shown, counter);
  QCOMPARE(faults, QString());
}

// From the page, Tab runs through the enabled buttons from left to right
// and back to the page.
void PreviewWindowTest::tabRunsLeftToRight() {
  TestReport report(3);
  PreviewWindow form;
  QStringList visited;
  whileShown(form, report.pages(), [&] {
    // Six stops make a full round, and the seventh press shows that it begins again at the first
    // button.
    for (int i = 0; i < 7; ++i) {
      // The key goes to whatever has the focus now, since each press moves it on; sending it to
      // the view every time would not follow the chain.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
  });
  // The previous-page and 100% buttons are missing from the round, because both are disabled on
  // page 1 at actual size.
  QCOMPARE(visited, (QStringList{"nextPageButton", "wholePageButton", "pageWidthButton", "printButton", "closeButton",
                                 "pageView", "nextPageButton"}));
}

void PreviewWindowTest::helpOnF1() {
  TestReport report(1);
  PreviewWindow form;
  QSignalSpy help(&form, &PreviewWindow::helpRequested);
  whileShown(form, report.pages(), [&] {
    QTest::keyClick(previewPart<ReportPreview>(form, "pageView"), Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), 35);
    // Asking for help sends the signal and nothing more; the preview stays as it was.
    QVERIFY(form.isVisible());
  });
}

void PreviewWindowTest::printWritesTheAskedFileAndCloses() {
  TestReport report(3);
  PreviewWindow form;
  QSignalSpy saved(&form, &PreviewWindow::savedToFile);
  // Two rounds with the same window and printer. The second must ask again, so the name answered
  // in the first must not be left in the printer as if it had been chosen in its setup.
  for (const QString& name : {QStringLiteral("first.pdf"), QStringLiteral("second.pdf")}) {
    answer_ = dir_.filePath(name);
    whileShown(form, report.pages(), [&] {
      QTest::mouseClick(previewPart<QToolButton>(form, "printButton"), Qt::LeftButton);
      // Checked without waiting: printing and closing both happen within the click. The wait
      // cursor, if one was set for the printing, has to be gone by then too.
      QVERIFY(!form.isVisible());
      QCOMPARE(QApplication::overrideCursor(), nullptr);
    });
    QVERIFY(QFile::exists(answer_));
  }
  // Asked once for each preview, and each file named once it is written.
  QCOMPARE(asked_, (QStringList{dir_.filePath("first.pdf"), dir_.filePath("second.pdf")}));
  QCOMPARE(saved.count(), 2);
  // The signal carries the full path as it was answered, and the second one names the second file.
  QCOMPARE(saved.at(1).at(0).toString(), dir_.filePath("second.pdf"));
}

void PreviewWindowTest::cancelledFileQuestionKeepsTheWindowOpen() {
  TestReport report(1);
  PreviewWindow form;
  whileShown(form, report.pages(), [&] {
    // answer_ is still empty here, so the question counts as cancelled and nothing is printed.
    form.printPages();
    QVERIFY(form.isVisible());
    QCOMPARE(asked_.size(), 1);
    // Still unsettled: the next click asks again.
    form.printPages();
    QCOMPARE(asked_.size(), 2);
    QVERIFY(form.isVisible());
  });
}

void PreviewWindowTest::printFailureKeepsTheWindowOpen() {
  TestReport report(1);
  PreviewWindow form;
  // The folder does not exist, so the file cannot be created and printing fails after the question
  // has been answered.
  answer_ = dir_.filePath(QStringLiteral("no/such/folder/chart.pdf"));
  QSignalSpy saved(&form, &PreviewWindow::savedToFile);
  whileShown(form, report.pages(), [&] {
    bool thrown = false;
    try {
      // Called directly, because an exception must not travel through Qt's event handling, as it
      // would from a simulated click. Here it comes straight back to the handler below.
      form.printPages();
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    QVERIFY(thrown);
    // No file was written, so none may be reported as saved, and the wait cursor must be undone on
    // this way out as well.
    QCOMPARE(saved.count(), 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(form.isVisible());
    // The file that could not be written is asked for again, and a good
    // answer prints and closes.
    answer_ = dir_.filePath(QStringLiteral("retry.pdf"));
    form.printPages();
    // The count of two shows that the name which failed was dropped and not tried again silently.
    QCOMPARE(asked_.size(), 2);
    QVERIFY(!form.isVisible());
  });
  QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("retry.pdf"))));
}

void PreviewWindowTest::fileChosenInPrinterSetupIsNotAsked() {
  const QString chosen = dir_.filePath(QStringLiteral("chosen.pdf"));
  // Stands in for a file picked in Print Setup: a name already in the shared printer is used as it
  // is, and no question is asked.
  CurrentPrinter::get().setOutputFileName(chosen);
  TestReport report(1);
  PreviewWindow form;
  QSignalSpy saved(&form, &PreviewWindow::savedToFile);
  whileShown(form, report.pages(),
             [&] { QTest::mouseClick(previewPart<QToolButton>(form, "printButton"), Qt::LeftButton); });
  QVERIFY(asked_.isEmpty());
  QVERIFY(QFile::exists(chosen));
  QCOMPARE(saved.count(), 1);
  // The signal is sent for a file chosen beforehand just as for one that was asked for.
  QCOMPARE(saved.at(0).at(0).toString(), chosen);
}

// Before any file is asked for: the window stays open for another setup.
void PreviewWindowTest::pageRangePastTheEndIsToldFirst() {
  QPrinter& printer = CurrentPrinter::get();
  printer.setPrintRange(QPrinter::PageRange);
  // Pages 2 to 3 of a report with a single page: no page of the range exists.
  printer.setFromTo(2, 3);
  answer_ = dir_.filePath(QStringLiteral("range.pdf"));
  TestReport report(1);
  PreviewWindow form;
  // Has to exist before the click, to collect the message in place of a box that would wait for an
  // answer.
  RecordingMessages messages;
  whileShown(form, report.pages(), [&] {
    QTest::mouseClick(previewPart<QToolButton>(form, "printButton"), Qt::LeftButton);
    QVERIFY(form.isVisible());
  });
  // init() resets only the format and the file name, so the range is put back here, and before the
  // checks, as a failed one would leave the function and pass the range on to the tests that
  // follow.
  printer.setPrintRange(QPrinter::AllPages);
  // Exactly one message is expected, with "page" in the singular for a printout of one page.
  QCOMPARE(messages.messages,
           QStringList{QStringLiteral("Print Setup asks for pages 2 to 3, but the printout has only 1 page.")});
  QVERIFY(asked_.isEmpty());
  QVERIFY(!QFile::exists(answer_));
}

QTEST_MAIN(PreviewWindowTest)
#include "tst_previewwindow.moc"
