// The preview window driven on the offscreen platform with test reports of
// one and of several pages (one detail line per page).
#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <map>

#include "bandreport.h"
#include "currentprinter.h"
#include "flatglyphbutton.h"
#include "reportlabel.h"
#include "reportpreview.h"
#include "tfrmpreview.h"

namespace {

struct TestReport {
  BandReport report;
  int lines;

  explicit TestReport(int pages, const QPageSize& paper = QPageSize(QPageSize::A4)) : lines(pages) {
    report.SetPaper(paper);
    auto* label = report.CreateBand(ReportBand::Kind::Detail, 1000).Add<ReportLabel>(QRectF(100, 100, 300, 30));
    report.SetNeedData([this, label, asked = 0](bool& more) mutable {
      more = asked < lines;
      label->SetText(QStringLiteral("Page %1").arg(++asked));
    });
    report.Prepare();
  }
  ReportPrinter& Pages() { return report.Printer(); }
};

// Runs steps while the window is shown modally, then closes it.
void WhileShown(TfrmPreview& form, ReportPrinter& pages, const std::function<void()>& steps) {
  bool ran = false;
  QTimer::singleShot(0, &form, [&] {
    ran = true;
    if (QTest::qWaitForWindowActive(&form)) steps();
    if (form.isVisible()) form.close();
  });
  form.ShowModalFor(pages);
  QVERIFY(ran);
}

struct State {
  QString indicator;
  int page;
  bool prev;
  bool next;
};

State Read(const TfrmPreview& form) {
  return {form.Label1->text(), form.QRPreview1->PageNumber(), form.bbPrev->isEnabled(), form.bbNext->isEnabled()};
}

// The enabled flags of Zoom Out, 100 % and Zoom in.
QString ZoomButtons(const TfrmPreview& form) {
  QString flags;
  for (const FlatGlyphButton* button : {form.bbZoomOut, form.bbZoomIn, form.bbZoomW})
    flags += button->isEnabled() ? u'1' : u'0';
  return flags;
}

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Key>)

class PreviewWindowTest : public QObject {
  Q_OBJECT

 private slots:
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
  void helpOnF1();
  void printWritesTheAskedFileAndCloses();
  void cancelledFileQuestionKeepsTheWindowOpen();
  void printFailureKeepsTheWindowOpen();
  void fileChosenInPrinterSetupIsNotAsked();

 private:
  QTemporaryDir dir_;
  QStringList asked_;
  QString answer_;
  CurrentPrinter::FileNameQuestion previousQuestion_;
};

void PreviewWindowTest::init() {
  asked_.clear();
  answer_.clear();
  previousQuestion_ = CurrentPrinter::SetFileNameQuestion([this](QWidget*) {
    asked_ << answer_;
    return answer_;
  });
  // Whatever this machine has installed, print into a PDF file.
  QPrinter& printer = CurrentPrinter::Get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString());
}

void PreviewWindowTest::cleanup() { CurrentPrinter::SetFileNameQuestion(std::move(previousQuestion_)); }

void PreviewWindowTest::toolBarDesign_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<QRect>("bounds");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("bbZoomOut") << "bbZoomOut" << " Zoom &Out" << "Fits the full page into the window"
                             << QRect(241, 3, 84, 24) << true;
  QTest::newRow("bbZoomIn") << "bbZoomIn" << " &100%" << "Displays page at actual size" << QRect(326, 3, 83, 24)
                            << true;
  QTest::newRow("bbZoomW") << "bbZoomW" << " Zoom &in" << "Fits the width of the page into the window"
                           << QRect(410, 3, 83, 24) << true;
  QTest::newRow("bbPrint") << "bbPrint" << " &Print" << "Prints the document" << QRect(497, 3, 66, 24) << true;
  QTest::newRow("bbClose") << "bbClose" << " &Close" << "Exit print preview" << QRect(564, 3, 66, 24) << true;
  QTest::newRow("bbPrev") << "bbPrev" << "" << "Displays previous page" << QRect(113, 3, 39, 24) << false;
  QTest::newRow("bbNext") << "bbNext" << "" << "Displays next page" << QRect(155, 3, 39, 24) << true;
}

// The tool bar as made, before the window is first shown.
void PreviewWindowTest::toolBarDesign() {
  QFETCH(QString, button);
  QFETCH(QString, caption);
  QFETCH(QString, hint);
  QFETCH(QRect, bounds);
  QFETCH(bool, enabled);
  TfrmPreview form;
  const std::map<QString, FlatGlyphButton*> buttons{
      {"bbZoomOut", form.bbZoomOut}, {"bbZoomIn", form.bbZoomIn}, {"bbZoomW", form.bbZoomW},
      {"bbPrint", form.bbPrint},     {"bbClose", form.bbClose},   {"bbPrev", form.bbPrev},
      {"bbNext", form.bbNext}};
  const FlatGlyphButton* b = buttons.at(button);
  QCOMPARE(b->parentWidget(), form.Panel1);
  QCOMPARE(b->text(), caption);
  QCOMPARE(b->Hint(), hint);
  QCOMPARE(b->geometry(), bounds);
  QCOMPARE(b->isEnabled(), enabled);
  QVERIFY(!b->icon().isNull());
  QCOMPARE(b->focusPolicy(), Qt::NoFocus);
}

void PreviewWindowTest::windowDesign() {
  TfrmPreview form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Print Preview - Quorvane"));
  QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(form.palette().color(QPalette::Window), QColor(192, 192, 192));
  QCOMPARE(form.font().family(), QStringLiteral("Arial"));
  QCOMPARE(form.font().pixelSize(), 11);
  QCOMPARE(form.Panel1->geometry().topLeft(), QPoint(0, 0));
  QCOMPARE(form.Panel1->height(), 30);
  QCOMPARE(form.QRPreview1->font().pixelSize(), 16);
  QCOMPARE(form.Label1->parentWidget(), form.Panel1);
  QCOMPARE(form.Label1->text(), QStringLiteral("Page 1 of 1"));
  QCOMPARE(form.Label1->geometry(), QRect(15, 8, 72, 15));
  QVERIFY(form.Label1->font().bold());
  QCOMPARE(form.Label1->font().pixelSize(), 11);
  QCOMPARE(form.QRPreview1->PageNumber(), 1);
  QCOMPARE(form.QRPreview1->Zoom(), 100);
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
  TfrmPreview form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Print Preview - Quorvane"));
  WhileShown(form, report.Pages(), [&] {
    const State state = Read(form);
    QCOMPARE(state.indicator, QStringLiteral("Page 1 of %1").arg(pages));
    QCOMPARE(state.page, 1);
    QVERIFY(!state.prev);
    QCOMPARE(state.next, next);
    QCOMPARE(ZoomButtons(form), QStringLiteral("101"));
    QCOMPARE(form.QRPreview1->Zoom(), 100);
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
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    for (int i = 0; i < nextClicks; ++i) QTest::mouseClick(form.bbNext, Qt::LeftButton);
    for (int i = 0; i < prevClicks; ++i) QTest::mouseClick(form.bbPrev, Qt::LeftButton);
    const State state = Read(form);
    QCOMPARE(state.indicator, indicator);
    QCOMPARE(QStringLiteral("Page %1 of %2").arg(state.page).arg(pages), indicator);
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
  QTest::newRow("Ctrl+Shift+PgDn is a plain PgDn")
      << 5 << K{{Qt::Key_PageDown, ctrlShift}} << "Page 2 of 5" << true << true;
  QTest::newRow("PgDn twice") << 3 << K{{Qt::Key_PageDown}, {Qt::Key_PageDown}} << "Page 3 of 3" << true << false;
  QTest::newRow("PgDn at the end does nothing")
      << 3 << K{{Qt::Key_End}, {Qt::Key_PageDown}} << "Page 3 of 3" << true << false;
  QTest::newRow("PgUp from the end") << 3 << K{{Qt::Key_End}, {Qt::Key_PageUp}} << "Page 2 of 3" << true << true;
  QTest::newRow("PgUp and Home on page 1 do nothing")
      << 3 << K{{Qt::Key_PageUp}, {Qt::Key_Home}} << "Page 1 of 3" << false << true;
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
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    QCOMPARE(QApplication::focusWidget(), form.QRPreview1);
    for (const Key& key : keys) QTest::keyClick(form.QRPreview1, key.key, key.modifiers);
    const State state = Read(form);
    QCOMPARE(state.indicator, indicator);
    QCOMPARE(QStringLiteral("Page %1 of %2").arg(state.page).arg(pages), indicator);
    QCOMPARE(state.prev, prev);
    QCOMPARE(state.next, next);
  });
}

void PreviewWindowTest::zoomButtons() {
  TestReport report(3);
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    QTest::mouseClick(form.bbNext, Qt::LeftButton);
    QTest::mouseClick(form.bbZoomOut, Qt::LeftButton);
    QCOMPARE(form.QRPreview1->Mode(), ReportPreview::ZoomMode::WholePage);
    QCOMPARE(ZoomButtons(form), QStringLiteral("011"));
    // The whole page is in view: nothing left to scroll.
    QCOMPARE(form.QRPreview1->verticalScrollBar()->maximum(), 0);
    QCOMPARE(form.QRPreview1->horizontalScrollBar()->maximum(), 0);
    QTest::mouseClick(form.bbZoomW, Qt::LeftButton);
    QCOMPARE(form.QRPreview1->Mode(), ReportPreview::ZoomMode::PageWidth);
    QCOMPARE(ZoomButtons(form), QStringLiteral("110"));
    QCOMPARE(form.QRPreview1->horizontalScrollBar()->maximum(), 0);
    QVERIFY(form.QRPreview1->verticalScrollBar()->maximum() > 0);
    QTest::mouseClick(form.bbZoomIn, Qt::LeftButton);
    QCOMPARE(form.QRPreview1->Mode(), ReportPreview::ZoomMode::Fixed);
    QCOMPARE(form.QRPreview1->Zoom(), 100);
    QCOMPARE(ZoomButtons(form), QStringLiteral("101"));
    // Zooming leaves the page and the paging buttons alone.
    const State state = Read(form);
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
  QTest::newRow("Alt+1: actual size") << true << Qt::Key_1 << int(ReportPreview::ZoomMode::Fixed);
  QTest::newRow("Alt+C: closes") << false << Qt::Key_C << -1;
}

void PreviewWindowTest::accelerators() {
  QFETCH(bool, fromWholePage);
  QFETCH(Qt::Key, key);
  QFETCH(int, mode);
  TestReport report(2);
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    if (fromWholePage) form.bbZoomOutClick();
    QTest::keyClick(form.QRPreview1, key, Qt::AltModifier);
    // An accelerator presses its button and lets go of it a moment later.
    QTRY_COMPARE(form.isVisible(), mode >= 0);
    if (mode >= 0) QTRY_COMPARE(int(form.QRPreview1->Mode()), mode);
  });
}

void PreviewWindowTest::reopensOnPageOneAtActualSize_data() {
  QTest::addColumn<QString>("closedBy");
  QTest::newRow("Close button") << "button";
  QTest::newRow("Alt+C") << "accelerator";
  QTest::newRow("close box") << "close box";
  QTest::newRow("printing") << "print";
}

void PreviewWindowTest::reopensOnPageOneAtActualSize() {
  QFETCH(QString, closedBy);
  answer_ = dir_.filePath(QStringLiteral("reopen.pdf"));
  TestReport report(5, QPageSize(QPageSize::A3));
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    for (int i = 0; i < 3; ++i) QTest::mouseClick(form.bbNext, Qt::LeftButton);
    QCOMPARE(form.QRPreview1->PageNumber(), 4);
    QTest::mouseClick(form.bbZoomW, Qt::LeftButton);
    QTest::keyClick(form.QRPreview1, Qt::Key_Down);
    QVERIFY(form.QRPreview1->verticalScrollBar()->value() > 0);
    if (closedBy == "button") QTest::mouseClick(form.bbClose, Qt::LeftButton);
    if (closedBy == "accelerator") QTest::keyClick(form.QRPreview1, Qt::Key_C, Qt::AltModifier);
    if (closedBy == "close box") form.close();
    if (closedBy == "print") QTest::mouseClick(form.bbPrint, Qt::LeftButton);
    QTRY_VERIFY(!form.isVisible());
    // Closing reset the page, the previous-page button and the scrolling.
    QCOMPARE(form.QRPreview1->PageNumber(), 1);
    QVERIFY(!form.bbPrev->isEnabled());
    QCOMPARE(form.QRPreview1->horizontalScrollBar()->value(), 0);
    QCOMPARE(form.QRPreview1->verticalScrollBar()->value(), 0);
  });
  WhileShown(form, report.Pages(), [&] {
    const State state = Read(form);
    QCOMPARE(state.indicator, QStringLiteral("Page 1 of 5"));
    QCOMPARE(state.page, 1);
    QVERIFY(!state.prev);
    QVERIFY(state.next);
    QCOMPARE(form.QRPreview1->Mode(), ReportPreview::ZoomMode::Fixed);
    QCOMPARE(form.QRPreview1->Zoom(), 100);
    QCOMPARE(ZoomButtons(form), QStringLiteral("101"));
    QCOMPARE(form.QRPreview1->horizontalScrollBar()->value(), 0);
    QCOMPARE(form.QRPreview1->verticalScrollBar()->value(), 0);
  });
}

void PreviewWindowTest::arrowKeysScrollBy50_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("horizontal");
  QTest::addColumn<int>("expected");  // -1: the end of the range
  QTest::newRow("Right x3") << Qt::Key_Right << 3 << true << 150;
  QTest::newRow("Down x3") << Qt::Key_Down << 3 << false << 150;
  QTest::newRow("Left from 0 stays 0") << Qt::Key_Left << 1 << true << 0;
  QTest::newRow("Up from 0 stays 0") << Qt::Key_Up << 1 << false << 0;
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
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    QScrollBar* bar = horizontal ? form.QRPreview1->horizontalScrollBar() : form.QRPreview1->verticalScrollBar();
    QVERIFY(bar->maximum() > 150);
    QVERIFY(bar->maximum() < 100 * 50);
    for (int i = 0; i < presses; ++i) QTest::keyClick(form.QRPreview1, key);
    QCOMPARE(bar->value(), expected < 0 ? bar->maximum() : expected);
    QCOMPARE(form.QRPreview1->PageNumber(), 1);
    // Changing the page scrolls back to the top left.
    QTest::mouseClick(form.bbNext, Qt::LeftButton);
    QCOMPARE(bar->value(), 0);
  });
}

void PreviewWindowTest::fillsTheScreenAndKeepsCloseAndPrintRight() {
  TestReport report(1);
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    // The offscreen screen is all available: no task bar, so maximized.
    QTRY_COMPARE(form.frameGeometry(), form.screen()->availableGeometry());
    QCOMPARE(form.bbClose->x(), form.frameGeometry().width() - 76);
    QCOMPARE(form.bbPrint->x(), form.frameGeometry().width() - 144);
    // The positions count from the window's outer edge, frame included.
    form.setWindowState(Qt::WindowNoState);
    form.resize(1024 - (form.frameGeometry().width() - form.width()), 700);
    QCOMPARE(form.frameGeometry().width(), 1024);
    QCOMPARE(form.bbClose->x(), 948);
    QCOMPARE(form.bbPrint->x(), 880);
    QCOMPARE(form.bbZoomW->x(), 410);
    QCOMPARE(form.Label1->geometry(), QRect(15, 8, 72, 15));
    // Narrower than the design: they stay where they cannot cover Zoom in.
    form.resize(560 - (form.frameGeometry().width() - form.width()), 700);
    QCOMPARE(form.bbPrint->x(), 497);
    QCOMPARE(form.bbClose->x(), 564);
  });
}

void PreviewWindowTest::helpOnF1() {
  TestReport report(1);
  TfrmPreview form;
  QSignalSpy help(&form, &TfrmPreview::HelpRequested);
  WhileShown(form, report.Pages(), [&] {
    QTest::keyClick(form.QRPreview1, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), 35);
    QVERIFY(form.isVisible());
    // Escape does not close the window either.
    QTest::keyClick(form.QRPreview1, Qt::Key_Escape);
    QVERIFY(form.isVisible());
  });
}

void PreviewWindowTest::printWritesTheAskedFileAndCloses() {
  TestReport report(3);
  TfrmPreview form;
  for (const QString& name : {QStringLiteral("first.pdf"), QStringLiteral("second.pdf")}) {
    answer_ = dir_.filePath(name);
    WhileShown(form, report.Pages(), [&] {
      QTest::mouseClick(form.bbPrint, Qt::LeftButton);
      QVERIFY(!form.isVisible());
      QCOMPARE(QApplication::overrideCursor(), nullptr);
    });
    QVERIFY(QFile::exists(answer_));
  }
  // Asked once for each preview.
  QCOMPARE(asked_, (QStringList{dir_.filePath("first.pdf"), dir_.filePath("second.pdf")}));
}

void PreviewWindowTest::cancelledFileQuestionKeepsTheWindowOpen() {
  TestReport report(1);
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] {
    form.bbPrintClick();
    QVERIFY(form.isVisible());
    QCOMPARE(asked_.size(), 1);
    // Still unsettled: the next click asks again.
    form.bbPrintClick();
    QCOMPARE(asked_.size(), 2);
    QVERIFY(form.isVisible());
  });
}

void PreviewWindowTest::printFailureKeepsTheWindowOpen() {
  TestReport report(1);
  TfrmPreview form;
  answer_ = dir_.filePath(QStringLiteral("no/such/folder/chart.pdf"));
  WhileShown(form, report.Pages(), [&] {
    bool thrown = false;
    try {
      form.bbPrintClick();
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(form.isVisible());
    // The file that could not be written is asked for again, and a good
    // answer prints and closes.
    answer_ = dir_.filePath(QStringLiteral("retry.pdf"));
    form.bbPrintClick();
    QCOMPARE(asked_.size(), 2);
    QVERIFY(!form.isVisible());
  });
  QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("retry.pdf"))));
}

void PreviewWindowTest::fileChosenInPrinterSetupIsNotAsked() {
  const QString chosen = dir_.filePath(QStringLiteral("chosen.pdf"));
  CurrentPrinter::Get().setOutputFileName(chosen);
  TestReport report(1);
  TfrmPreview form;
  WhileShown(form, report.Pages(), [&] { QTest::mouseClick(form.bbPrint, Qt::LeftButton); });
  QVERIFY(asked_.isEmpty());
  QVERIFY(QFile::exists(chosen));
}

QTEST_MAIN(PreviewWindowTest)
#include "tst_previewwindow.moc"
