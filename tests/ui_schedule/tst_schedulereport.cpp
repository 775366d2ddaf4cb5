// SPDX-License-Identifier: MIT
// The printed payment schedule, read back from the PDF it prints: the
// column header and "Page n of m" on every page, the values on the first,
// every row once in order, and the totals at the end, on any paper; and the
// window's Print Preview and Print commands.
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "currentprinter.h"
#include "longtimeformat.h"
#include "modalanswer.h"
#include "pdftext.h"
#include "previewwindow.h"
#include "recordingmessages.h"
#include "reportprinter.h"
#include "schedulefixture.h"
#include "schedulereport.h"

namespace {

// Prints payment schedules to PDF files and reads their text, word boxes and page sizes back to
// check what reached the paper. Some tests prepare a ScheduleReport straight from the window's
// printout; the others trigger the window's own print commands, which work on the printer that
// CurrentPrinter::get() hands out. That printer is shared by the tests, so they set the format,
// file name, orientation, order or range they need before the command runs and put several of them
// back afterwards. Answers to dialogs and file questions have to be in place before a command is
// triggered, because the command asks while it runs.
QAction* action(const QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

// A failed QVERIFY returns from this helper alone, so the calling test carries on and fails again
// at its own checks. The events are processed because the window's commands run from the event
// loop: without that, the caller would look for a result before the command had started.
void trigger(QAction* command) {
  QVERIFY(command && command->isEnabled());
  command->trigger();
  QCoreApplication::processEvents();
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data where there is one. One object serves the whole run, so its members carry over from
// test to test.
class TestScheduleReport : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void printsEveryRowUnderTheHeader_data();
  void printsEveryRowUnderTheHeader();
  void smallPaperScalesTheColumnsDown_data();
  void smallPaperScalesTheColumnsDown();
  void everyPageFitsInsideTheMargins_data();
  void everyPageFitsInsideTheMargins();
  void aSubtotalNeverStartsAPage();
  void previewOpensOverTheScheduleWindow();
  void printingFromThePreviewSaysWhereInTheWindow();
  void reversePageOrderPrintsTheLastPageFirst();
  void printWritesThePdfItAskedFor_data();
  void printWritesThePdfItAskedFor();
  void headerStatesTheTerms_data();
  void headerStatesTheTerms();
  void printKeepsToTheSetup_data();
  void printKeepsToTheSetup();
  void thePdfIsOfferedAsTheSchedule();

 private:
  // One folder for the whole run, removed with its contents when the test object goes. Tests that
  // reuse a name, such as schedule.pdf for both papers, write over the file of the row before.
  QTemporaryDir dir_;
};

// Runs after every test row, also after a failed one. The questions set by the tests capture local
// variables by reference, so one left in place would reach into a function that has already
// returned.
void TestScheduleReport::cleanup() { CurrentPrinter::setFileNameQuestion({}); }

// The closing lines fit together. With 200 extra, 255,566.24 of regular payments and 43,200.00 of
// extra ones make 298,766.24, which is the loan plus 148,766.24 interest. The 43,200.00 is 216
// times 200, as the 217th and last payment needs no extra, and 360 - 217 gives the 143 months.
void TestScheduleReport::printsEveryRowUnderTheHeader_data() {
  QTest::addColumn<QString>("extra");
  QTest::addColumn<QString>("paper");
  QTest::addColumn<QString>("header");
  QTest::addColumn<int>("payments");
  QTest::addColumn<QStringList>("closing");
  QTest::newRow("A4") << ""
                      << "A4"
                      << "No. Date Payment Interest Principal Balance" << 360
                      << QStringList{"Total $424,818.86 $274,818.86 $150,000.00",
                                     "360 payments, $424,818.86 paid in all, $274,818.86 of it interest; paid off "
                                     "12/2055"};
  QTest::newRow("Letter, extra payment")
      << "200"
      << "Letter"
      << "No. Date Payment Interest Principal Extra Balance" << 217
      << QStringList{"Total $255,566.24 $148,766.24 $150,000.00 $43,200.00",
                     "217 payments, $298,766.24 paid in all, $148,766.24 of it interest; paid off 01/2044",
                     "Paid off 143 months early, saving $126,052.62 in interest"};
}

void TestScheduleReport::printsEveryRowUnderTheHeader() {
  QFETCH(QString, extra);
  QFETCH(QString, paper);
  QFETCH(QString, header);
  QFETCH(int, payments);
  QFETCH(QStringList, closing);
  const auto window = fixture::window();
  // Setting the text makes the window work the schedule out again at once, so the printout taken
  // below already has the extra payment and its column. An empty text leaves the six columns of
  // the plain schedule.
  window->findChild<QLineEdit*>(QStringLiteral("extraInput"))->setText(extra);
  ScheduleReport report;
  report.prepare(window->printout(), QPageSize(paper == QStringLiteral("A4") ? QPageSize::A4 : QPageSize::Letter));
  const int pageCount = report.report.printer().pageCount();
  // More than three pages make sure that there are middle pages to check, besides the first with
  // its heading and the last with the totals.
  QVERIFY(pageCount > 3);
  const QStringList pages = pdftext::layoutPages(
      pdftext::writePdf(report.report.printer(), dir_.filePath(QStringLiteral("schedule.pdf")), 600));
  QCOMPARE(pages.size(), pageCount);

  // Collects what lies between the column header and the footer of each page, so that rows can be
  // checked in one sequence across the page breaks.
  QStringList body;
  for (int p = 0; p < pages.size(); ++p) {
    QStringList lines = pdftext::lines(pages[p]);
    if (p == 0) {
      QCOMPARE(lines.mid(0, 2),
               (QStringList{"Payment Schedule", "Loan: $150,000.00 Rate: 8.75% Term: 360 months Payment: $1,180.05"}));
      // Cuts the heading so that page one starts with the column header like the pages after it.
      // If the line were not found, indexOf would give -1 and nothing would be cut, and the header
      // check below would then fail on the title.
      lines = lines.mid(lines.indexOf(QStringLiteral("First payment: 01/2026")) + 1);
    }
    QCOMPARE(lines.value(0), header);
    QVERIFY2(lines.last().endsWith(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pageCount)),
             qPrintable(lines.last()));
    QVERIFY(lines.last().startsWith(QStringLiteral("Printed at ")));
    // Leaves out the first line, the column header, and the last, the footer: of 40 lines, the 38
    // from index 1 on are kept.
    body << lines.mid(1, lines.size() - 2);
  }
  int expected = 1;
  for (const QString& line : body) {
    // The summary under the totals also starts with a digit, as in "360 payments, ...", so the
    // count has to stop at the total or it would take that line for a row.
    if (line.startsWith(QStringLiteral("Total "))) break;
    // Subtotals start with "Year" and are passed over; what starts with a digit before the total
    // is a payment.
    if (!line.front().isDigit()) continue;
    // The first word is the payment's number. A row lost or printed twice at a page break shows up
    // here as a number that is out of step.
    QCOMPARE(line.section(u' ', 0, 0).toInt(), expected);
    ++expected;
  }
  // The counter ends one past the last row found: 360 rows leave it at 361.
  QCOMPARE(expected - 1, payments);
  // A count of exactly one also shows that the subtotal is not repeated on the next page. An extra
  // payment changes the first year's figures, so this line must then be absent.
  QCOMPARE(body.count(QStringLiteral("Year 1 $14,160.60 $13,082.46 $1,078.14 $148,921.86")), extra.isEmpty() ? 1 : 0);
  QCOMPARE(body.mid(body.size() - closing.size()), closing);
}

// The page size travels as an int in the data table and is cast back to a PageSizeId in the test.
void TestScheduleReport::smallPaperScalesTheColumnsDown_data() {
  QTest::addColumn<int>("paper");
  QTest::addColumn<QString>("extra");
  QTest::newRow("A5, extra payment") << int(QPageSize::A5) << "200";
  QTest::newRow("A6") << int(QPageSize::A6) << "";
  QTest::newRow("A6, extra payment") << int(QPageSize::A6) << "200";
}

// Every amount is printed whole: nothing is cut short with "…" or squeezed
// into another column, and the pages are the paper's own.
void TestScheduleReport::smallPaperScalesTheColumnsDown() {
  QFETCH(int, paper);
  QFETCH(QString, extra);
  const auto window = fixture::window();
  window->findChild<QLineEdit*>(QStringLiteral("extraInput"))->setText(extra);
  ScheduleReport report;
  report.prepare(window->printout(), QPageSize(QPageSize::PageSizeId(paper)));
  // A scale above 1 means that the sheet laid out is larger than the paper and is shrunk to fit.
  // Without this check the test could pass on a paper that needs no scaling.
  QVERIFY(report.report.printer().layoutScale() > 1);
  const QString pdf = pdftext::writePdf(report.report.printer(), dir_.filePath(QStringLiteral("small.pdf")), 600);
  const QStringList pages = pdftext::layoutPages(pdf);
  const QString all = pages.join(u'\n');
  QVERIFY(!all.contains(QChar(0x2026)));
  // Page two is used because its first line is the column header, with no heading above it.
  // Splitting at spaces gives one word a column, so captions that ran together or fell off would
  // change the count of 6, or 7 with Extra.
  const QStringList header = pdftext::lines(pages.value(1)).value(0).split(u' ', Qt::SkipEmptyParts);
  QCOMPARE(header.size(), extra.isEmpty() ? 6 : 7);
  // Year 19 holds one payment, the 217th, since 18 full years take 216. It is 4.89 interest and
  // 670.55 principal, 675.44 in all, with no extra left to pay.
  const QString lastYear = extra.isEmpty() ? QStringLiteral("Year 30 $14,161.46 $649.01 $13,512.45 $0.00")
                                           : QStringLiteral("Year 19 $675.44 $4.89 $670.55 $0.00 $0.00");
  QVERIFY2(pdftext::lines(all).contains(lastYear), qPrintable(pages.last()));
}

// Four papers in two orientations give eight rows, each named after both so that a failure tells
// which sheet it was.
void TestScheduleReport::everyPageFitsInsideTheMargins_data() {
  QTest::addColumn<int>("paper");
  QTest::addColumn<bool>("landscape");
  for (const auto& [name, paper] : {std::pair{"Letter", QPageSize::Letter}, std::pair{"A4", QPageSize::A4},
                                    std::pair{"A5", QPageSize::A5}, std::pair{"A6", QPageSize::A6}}) {
    QTest::addRow("%s portrait", name) << int(paper) << false;
    QTest::addRow("%s landscape", name) << int(paper) << true;
  }
}

// With an extra payment, the widest table: every word of every page lies
// between the side margins (as scaled with the page), on a page of the
// paper's own size in the orientation asked for, and the last column is
// printed whole.
void TestScheduleReport::everyPageFitsInsideTheMargins() {
  QFETCH(int, paper);
  QFETCH(bool, landscape);
  const auto window = fixture::window();
  window->findChild<QLineEdit*>(QStringLiteral("extraInput"))->setText(QStringLiteral("200"));
  ScheduleReport report;
  const QPageSize size{QPageSize::PageSizeId(paper)};
  report.prepare(window->printout(), size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  const ReportPrinter& pages = report.report.printer();
  const QString pdf = pdftext::writePdf(pages, dir_.filePath(QStringLiteral("margins.pdf")), 300);

  QSizeF expected = size.size(QPageSize::Point);
  // The size is given for portrait, so its sides are swapped to compare with a landscape page.
  if (landscape) expected.transpose();
  const QList<QSizeF> sizes = pdftext::pageSizes(pdf);
  QCOMPARE(sizes.size(), pages.pageCount());
  // Less than one point of difference is allowed, since page sizes are rounded on their way into
  // the PDF. The width alone tells portrait from landscape.
  for (const QSizeF& page : sizes) QVERIFY(qAbs(page.width() - expected.width()) < 1);
  // Half an inch of the sheet laid out, in points of the paper.
  const qreal margin = 36 / pages.layoutScale() - 0.5;
  int balances = 0;
  for (const pdftext::Word& word : pdftext::words(pdf)) {
    QVERIFY2(word.box.left() >= margin && word.box.right() <= expected.width() - margin,
             qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                            .arg(word.text)
                            .arg(word.box.left())
                            .arg(word.box.right())
                            .arg(expected.width())));
    // Balance is the caption of the last column and is expected once a page. A caption cut short
    // or pushed off the sheet would leave the count below the number of pages.
    if (word.text == QStringLiteral("Balance")) ++balances;
  }
  QCOMPARE(balances, pages.pageCount());
}

// The last payment of a year goes to the next page with the subtotal when
// the subtotal does not fit below it.
void TestScheduleReport::aSubtotalNeverStartsAPage() {
  const auto window = fixture::window();
  // Each paper breaks the pages at other rows, so the four together try the rule at many different
  // places in the same schedule.
  for (const auto paper : {QPageSize::A4, QPageSize::Letter, QPageSize::A5, QPageSize::Legal}) {
    ScheduleReport report;
    report.prepare(window->printout(), QPageSize(paper));
    const QStringList pages = pdftext::layoutPages(
        pdftext::writePdf(report.report.printer(), dir_.filePath(QStringLiteral("pairs.pdf")), 300));
    for (int p = 1; p < pages.size(); ++p) {
      const QString first = pdftext::lines(pages[p]).value(1);
      QVERIFY2(!first.startsWith(QStringLiteral("Year ")),
               qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(first)));
    }
  }
}

void TestScheduleReport::previewOpensOverTheScheduleWindow() {
  const auto window = fixture::window();
  window->show();
  QWidget* owner = nullptr;
  QString pageLabel;
  // Starts as true so that the check further down fails unless the preview was really seen and the
  // wait cursor was gone by then.
  bool busy = true;
  // The preview is modal, so the trigger below does not come back until it is closed. What is to
  // be checked is therefore copied out while it is open, and checked once it has closed.
  ModalAnswer answer([&](QWidget* modal) {
    auto* preview = qobject_cast<PreviewWindow*>(modal);
    if (!preview) return;
    owner = preview->parentWidget();
    pageLabel = preview->findChild<QLabel*>(QStringLiteral("pageLabel"))->text();
    busy = QGuiApplication::overrideCursor() != nullptr;
    preview->close();
  });
  trigger(action(*window, "printPreviewAction"));
  QCOMPARE(answer.count(), 1);
  QCOMPARE(owner, window.get());
  ScheduleReport report;
  // The preview shows the chart as well, so the expected number of pages comes from the printout
  // with the chart, on the page size the shared printer holds.
  report.prepare(window->printoutWithChart(), CurrentPrinter::get().pageLayout().pageSize());
  QVERIFY(report.report.printer().pageCount() > 1);
  QCOMPARE(pageLabel, QStringLiteral("Page 1 of %1").arg(report.report.printer().pageCount()));
  QVERIFY(!busy);
  QVERIFY(!QGuiApplication::overrideCursor());
}

// Printed from the preview, the pages show the time they were printed at,
// and the schedule's own window says where they went, whole in the tool tip
// where the path is too long for the window.
void TestScheduleReport::printingFromThePreviewSaysWhereInTheWindow() {
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The 150 letters make a path too long for the status label, which forces the shortened text
  // that is checked below.
  const QString path = dir_.filePath(QString(150, u'p') + QStringLiteral(".pdf"));
  printer.setOutputFileName(path);
  const auto window = fixture::window();
  window->show();
  QDateTime previewed;
  ModalAnswer answer([&](QWidget* modal) {
    auto* preview = qobject_cast<PreviewWindow*>(modal);
    if (!preview) return;
    previewed = QDateTime::currentDateTime();
    // A second later, so that the printed time cannot be the preview's.
    QTest::qWait(1100);
    preview->printPages();
  });
  trigger(action(*window, "printPreviewAction"));
  QCOMPARE(answer.count(), 1);
  QCOMPARE(window->statusText(), QStringLiteral("Saved the schedule to %1").arg(QDir::toNativeSeparators(path)));
  QCOMPARE(fixture::announcement(*window), window->statusText());
  const auto* status = window->findChild<QLabel*>(QStringLiteral("statusLabel"));
  QTRY_VERIFY(status->isVisible());
  // The label shows a shortened text ending in "…", while statusText(), the tool tip and the
  // announcement keep the whole path.
  QVERIFY2(status->text().endsWith(QChar(0x2026)), qPrintable(status->text()));
  QCOMPARE(status->toolTip(), window->statusText());
  // The footer holds the time of printing. It must not show the time at which the preview was
  // open, which would mean that pages laid out for the preview were printed as they were.
  const QString footer = pdftext::lines(pdftext::layoutPages(path).value(0)).last();
  QVERIFY2(!footer.contains(QLocale().toString(previewed.time(), LongTimeFormat::of(QLocale()))), qPrintable(footer));
  printer.setOutputFileName(QString());
}

void TestScheduleReport::reversePageOrderPrintsTheLastPageFirst() {
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString path = dir_.filePath(QStringLiteral("reversed.pdf"));
  printer.setOutputFileName(path);
  printer.setPageOrder(QPrinter::LastPageFirst);
  const auto window = fixture::window();
  window->show();
  trigger(action(*window, "printAction"));
  // The order and the file name are put back before the first check, because a failed check
  // returns from the test and would leave the shared printer reversed for the tests after it.
  printer.setPageOrder(QPrinter::FirstPageFirst);
  printer.setOutputFileName(QString());
  const QStringList pages = pdftext::layoutPages(path);
  QVERIFY(pages.size() > 3);
  // One argument fills both places, so with 9 pages the first sheet must say "Page 9 of 9".
  QVERIFY(pages.first().contains(QStringLiteral("Page %1 of %1").arg(pages.size())));
  QVERIFY(pages.last().contains(QStringLiteral("Payment Schedule")));
  QVERIFY(pages.last().contains(QStringLiteral("Page 1 of %1").arg(pages.size())));
}

void TestScheduleReport::printWritesThePdfItAskedFor_data() {
  QTest::addColumn<bool>("answered");
  QTest::newRow("file chosen") << true;
  QTest::newRow("question cancelled") << false;
}

// Without a printer the schedule goes to a PDF file, asked for each time.
void TestScheduleReport::printWritesThePdfItAskedFor() {
  QFETCH(bool, answered);
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // With no file name on the printer the command has to ask for one, which is what this test
  // counts.
  printer.setOutputFileName(QString());
  // The name differs between the rows, so the cancelled row cannot find the file that the other
  // row wrote into the same folder.
  const QString path = dir_.filePath(QStringLiteral("printed-%1.pdf").arg(answered));
  int asked = 0;
  CurrentPrinter::setFileNameQuestion([&](QWidget*) {
    ++asked;
    // An empty name stands for a cancelled question.
    return answered ? path : QString();
  });
  const auto window = fixture::window();
  window->show();
  trigger(action(*window, "printAction"));
  QCOMPARE(asked, 1);
  QCOMPARE(QFile::exists(path), answered);
  if (answered) {
    const QStringList pages = pdftext::layoutPages(path);
    QVERIFY(pages.size() > 3);
    QVERIFY(pages.last().contains(QStringLiteral("Page %1 of %1").arg(pages.size())));
  }
}

// The heading takes the terms line once the frequency, the compounding or the fees differ from a
// plain monthly loan, and the first payment is then given as a day. Fees of $0.00 are printed
// there too, and an extra payment has a line of its own.
void TestScheduleReport::headerStatesTheTerms_data() {
  using quorvane::Compounding;
  using quorvane::PaymentFrequency;
  QTest::addColumn<int>("frequency");
  QTest::addColumn<int>("compounding");
  QTest::addColumn<QString>("fees");
  QTest::addColumn<QString>("extra");
  QTest::addColumn<QStringList>("heading");  // after the title and the loan's values
  QTest::newRow("no terms: as before") << int(PaymentFrequency::Monthly) << int(Compounding::Monthly) << ""
                                       << "" << QStringList{"First payment: 01/2026"};
  QTest::newRow("biweekly, compounded each period, fees")
      << int(PaymentFrequency::Biweekly) << int(Compounding::Period) << "3000"
      << ""
      << QStringList{"Payments: Biweekly Compounding: Each payment period Fees: $3,000.00 APR: 8.974%",
                     "First payment: 01/15/2026"};
  QTest::newRow("semi-annual compounding, weekly extra payment")
      << int(PaymentFrequency::Weekly) << int(Compounding::Semiannual) << ""
      << "20"
      << QStringList{"Payments: Weekly Compounding: Semi-annually Fees: $0.00 APR: 8.571%", "Extra payment: $20.00",
                     "First payment: 01/15/2026"};
}

// The first page says how the loan is paid and compounded, its fees and
// APR, where it has terms; a schedule without them prints as before.
void TestScheduleReport::headerStatesTheTerms() {
  QFETCH(int, frequency);
  QFETCH(int, compounding);
  QFETCH(QString, fees);
  QFETCH(QString, extra);
  QFETCH(QStringList, heading);
  const auto window = fixture::window();
  window->findChild<QDateEdit*>(QStringLiteral("firstDateInput"))->setDate(QDate(2026, 1, 15));
  fixture::choose(*window, "frequencyInput", frequency);
  fixture::choose(*window, "compoundingInput", compounding);
  window->findChild<QLineEdit*>(QStringLiteral("feesInput"))->setText(fees);
  window->findChild<QLineEdit*>(QStringLiteral("extraInput"))->setText(extra);
  // Makes sure that the window accepted the inputs, so that a refused term is reported as such and
  // not as a strange printout.
  QCOMPARE(window->problem(), QString());
  ScheduleReport report;
  report.prepare(window->printout(), QPageSize(QPageSize::A4));
  const QStringList pages =
      pdftext::layoutPages(pdftext::writePdf(report.report.printer(), dir_.filePath(QStringLiteral("terms.pdf")), 600));
  const QStringList lines = pdftext::lines(pages.value(0));
  // Compares the title, the loan's values, the heading lines and the column header in one go,
  // which also shows that nothing stands between them: four lines for the plain loan, five for the
  // biweekly one.
  QCOMPARE(lines.mid(0, 2 + heading.size() + 1),
           QStringList({"Payment Schedule", "Loan: $150,000.00 Rate: 8.75% Term: 360 months Payment: $1,180.05"})
               << heading
               << QStringLiteral("No. Date Payment Interest Principal%1 Balance")
                      .arg(extra.isEmpty() ? QString() : QStringLiteral(" Extra")));
}

void TestScheduleReport::printKeepsToTheSetup_data() {
  QTest::addColumn<bool>("landscape");
  // The point holds the first page in x and the last in y. A null point stands for all pages.
  QTest::addColumn<QPoint>("range");
  QTest::addColumn<QList<int>>("pages");  // empty: refused
  // The empty list here leaves the page numbers unchecked, as all pages are printed. The test
  // tells the refused row by its first page being above 90, not by the empty list.
  QTest::newRow("landscape") << true << QPoint() << QList<int>{};
  QTest::newRow("pages 2 to 3") << false << QPoint(2, 3) << QList<int>{2, 3};
  QTest::newRow("landscape, page 4") << true << QPoint(4, 4) << QList<int>{4};
  QTest::newRow("pages past the end") << false << QPoint(98, 99) << QList<int>{};
}

// Print Setup's orientation and page range, as the printer holds them; a
// range past the last page is told before any file is asked for.
void TestScheduleReport::printKeepsToTheSetup() {
  QFETCH(bool, landscape);
  QFETCH(QPoint, range);
  QFETCH(QList<int>, pages);
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString());
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setPrintRange(range.isNull() ? QPrinter::AllPages : QPrinter::PageRange);
  printer.setFromTo(range.x(), range.y());
  const QString path = dir_.filePath(QStringLiteral("setup-%1-%2.pdf").arg(landscape).arg(range.x()));
  int asked = 0;
  CurrentPrinter::setFileNameQuestion([&](QWidget*) {
    ++asked;
    return path;
  });
  // Has to exist before the command runs, so that a refusal is recorded here and can be read
  // below.
  RecordingMessages messages;
  const auto window = fixture::window();
  window->show();
  trigger(action(*window, "printAction"));
  // Orientation, range and file name go back before any check can leave the test, since the
  // printer outlives it.
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setOutputFileName(QString());
  if (range.x() > 90) {
    QCOMPARE(asked, 0);
    QCOMPARE(messages.messages.size(), 1);
    // The comparison ends before the number of pages, so that it does not depend on how many pages
    // the layout gives.
    QVERIFY2(messages.messages[0].startsWith(
                 QStringLiteral("The schedule could not be printed: Print Setup asks for pages 98 to 99, but the "
                                "printout has only ")),
             qPrintable(messages.messages[0]));
    QVERIFY(!QFile::exists(path));
    return;
  }
  QCOMPARE(asked, 1);
  QVERIFY(messages.texts.isEmpty());
  const QStringList printed = pdftext::layoutPages(path);
  if (!pages.isEmpty()) {
    QCOMPARE(printed.size(), pages.size());
    for (int k = 0; k < pages.size(); ++k)
      QVERIFY2(printed[k].contains(QStringLiteral("Page %1 of ").arg(pages[k])), qPrintable(printed[k]));
  }
  for (const QSizeF& size : pdftext::pageSizes(path)) QCOMPARE(size.width() > size.height(), landscape);
}

// Without a printer, the file dialog offers the schedule under its own
// name, not that of the chart printed last.
void TestScheduleReport::thePdfIsOfferedAsTheSchedule() {
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // Plays a chart printed to a file earlier, so that the printer has last been given the name
  // chart.pdf.
  CurrentPrinter::setFileNameQuestion([this](QWidget*) { return dir_.filePath(QStringLiteral("chart.pdf")); });
  QVERIFY(CurrentPrinter::askFileName(nullptr));
  // Without a question set by the test, the real file dialog opens, and the ModalAnswer below
  // reads the name it offers before rejecting it.
  CurrentPrinter::setFileNameQuestion({});
  printer.setOutputFileName(QString());
  QString offered;
  ModalAnswer answer([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return;
    offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialog->reject();
  });
  const auto window = fixture::window();
  window->show();
  trigger(action(*window, "printAction"));
  QCOMPARE(answer.count(), 1);
  QCOMPARE(offered, QStringLiteral("schedule.pdf"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestScheduleReport)
#include "tst_schedulereport.moc"
