// SPDX-License-Identifier: MIT
// The band report: how bands and lines flow onto pages, the events, and the
// held pages printed at any printer resolution.
#include <QPrinter>
#include <QtTest>

#include "bandreport.h"
#include "pdftext.h"
#include "reportdatetime.h"
#include "reportlabel.h"

namespace {

// A 400 x 300 page with 38 units of top and bottom margin: the title (40)
// and header (20) leave room for two 50-unit lines on the first page, the
// header alone for three on the following ones.
struct SmallReport {
  // The callbacks set in the constructor capture this, so a SmallReport has to stay where it was
  // built; a copied or moved one would leave them reading the old object's counters.
  BandReport report;
  // Points at the one label in the detail band. Its text is replaced for each line, so the report
  // has to take the text over when it lays out a line, not when it draws the page later.
  ReportLabel* line = nullptr;
  int lines = 0;
  // Counts the requests for data, including the last one that is answered with no. While a detail
  // band is being laid out it equals the 1-based number of that line.
  int asked = 0;
  bool skipOdd = false;

  SmallReport() {
    // Page sizes are given in points and the layout in units of 1/96 inch: 300 x 225 points times
    // 96/72 gives the 400 x 300 units.
    report.setPaper(QPageSize(QSizeF(300, 225), QPageSize::Point));
    label(report.createBand(ReportBand::Kind::Title, 40), QStringLiteral("Title"));
    label(report.createBand(ReportBand::Kind::PageHeader, 20), QStringLiteral("Header"));
    line = label(report.createBand(ReportBand::Kind::Detail, 50), QString());
    label(report.createBand(ReportBand::Kind::PageFooter, 30), QStringLiteral("Footer"));
    // Pull model: the report keeps asking until more comes back false. The comparison comes before
    // the increment, so with lines = 2 the answers are yes, yes, no, and asked ends at 3.
    report.setNeedData([this](bool& more) {
      more = asked < lines;
      ++asked;
      if (more) line->setText(QStringLiteral("Line%1").arg(asked));
    });
    // Relies on being called after the data request for the same line and before the next one.
    // With asked at 3 the current line is Line3, which skipOdd suppresses, while Line4 goes
    // through.
    report.band(ReportBand::Kind::Detail)->setBeforePrint([this](ReportBand&, bool& print) {
      if (skipOdd && asked % 2 == 1) print = false;
    });
  }

  static ReportLabel* label(ReportBand& band, const QString& text) {
    auto* label = band.add<ReportLabel>(QRectF(10, 0, 200, 16), text);
    label->setFont(QStringLiteral("Arial"), 12);
    return label;
  }
};

}  // namespace

// QtTest runs each private slot as a test and calls the slot of the same name ending in _data
// first to build its rows. The names and types in QFETCH have to match the addColumn calls there,
// or the test aborts at run time.
class BandReportTest : public QObject {
  Q_OBJECT

 private slots:
  void linesFlowOverPages_data();
  void linesFlowOverPages();
  void cancelledRunMakesNoPages();
  void previewReleasesPages();
  void layoutHoldsAtAnyPrinterResolution_data();
  void layoutHoldsAtAnyPrinterResolution();
  void printingLeavesThePrinterSetupAlone();
  void smallPaperGetsTheLayoutScaledDown_data();
  void smallPaperGetsTheLayoutScaledDown();
  void copiesComeOutAsThePrinterIsSet_data();
  void copiesComeOutAsThePrinterIsSet();
  void aPageRangePrintsOnlyItsPages_data();
  void aPageRangePrintsOnlyItsPages();
  void dateTimeText_data();
  void dateTimeText();

 private:
  // Shared by the tests and removed with the test object. Several tests write the same file name
  // for each of their rows, so a file has to be read back before the next row overwrites it.
  QTemporaryDir dir_;
};

// The expected pages follow from the heights. Of 300 units the margins take 76 and the footer 30,
// which leaves 194. Page 1 loses another 60 to title and header, and 134 holds two lines of 50;
// later pages lose only the header's 20, and 174 holds three.
void BandReportTest::linesFlowOverPages_data() {
  QTest::addColumn<int>("lines");
  QTest::addColumn<bool>("skipOdd");
  QTest::addColumn<QStringList>("pages");
  QTest::newRow("no data: one page") << 0 << false << QStringList{"Title Header Footer"};
  QTest::newRow("two lines fill page 1") << 2 << false << QStringList{"Title Header Line1 Line2 Footer"};
  QTest::newRow("the third starts page 2")
      << 3 << false << QStringList{"Title Header Line1 Line2 Footer", "Header Line3 Footer"};
  QTest::newRow("three lines fill page 2")
      << 5 << false << QStringList{"Title Header Line1 Line2 Footer", "Header Line3 Line4 Line5 Footer"};
  QTest::newRow("page 3") << 6 << false
                          << QStringList{"Title Header Line1 Line2 Footer", "Header Line3 Line4 Line5 Footer",
                                         "Header Line6 Footer"};
  QTest::newRow("skipped lines take no room")
      << 6 << true << QStringList{"Title Header Line2 Line4 Footer", "Header Line6 Footer"};
}

void BandReportTest::linesFlowOverPages() {
  QFETCH(int, lines);
  QFETCH(bool, skipOdd);
  QFETCH(QStringList, pages);
  SmallReport small;
  small.lines = lines;
  small.skipOdd = skipOdd;
  QVERIFY(small.report.prepare());
  // Asked once per line and once more for the answer that ends the data.
  QCOMPARE(small.asked, lines + 1);
  // The result is checked through a written PDF rather than the report's own data. The text lines
  // of a page are joined with spaces, so a row's string also fixes the order of the bands from top
  // to bottom.
  const QStringList printed =
      pdftext::layoutPages(pdftext::writePdf(small.report.printer(), dir_.filePath(QStringLiteral("flow.pdf"))));
  QStringList texts;
  for (const QString& page : printed) texts << pdftext::lines(page).join(u' ');
  QCOMPARE(texts, pages);
}

// A cancel in the report's own before-print event has to take effect before the first data
// request, which is why asked must still be 0. Both ways in are tried: prepare() returns false,
// and preview() returns without calling its callback.
void BandReportTest::cancelledRunMakesNoPages() {
  SmallReport small;
  small.lines = 3;
  small.report.setBeforePrint([](bool& print) { print = false; });
  int previews = 0;
  QVERIFY(!small.report.prepare());
  small.report.preview([&](ReportPrinter&) { ++previews; });
  QCOMPARE(small.report.printer().pageCount(), 0);
  QCOMPARE(small.asked, 0);
  QCOMPARE(previews, 0);
}

// The held pages exist only while the preview callback runs. They have to be dropped when it
// returns and also when it throws, and the exception still has to reach the caller.
void BandReportTest::previewReleasesPages() {
  SmallReport small;
  small.lines = 3;
  int shown = 0;
  small.report.preview([&](ReportPrinter& pages) { shown = pages.pageCount(); });
  QCOMPARE(shown, 2);
  QCOMPARE(small.report.printer().pageCount(), 0);

  // The first run left asked at 4. Without the reset the first request of the second run would be
  // answered with no, and the report would have no lines.
  small.asked = 0;
  QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                           small.report.preview([](ReportPrinter&) { throw std::runtime_error("preview failed"); }));
  QCOMPARE(small.report.printer().pageCount(), 0);
}

void BandReportTest::layoutHoldsAtAnyPrinterResolution_data() {
  QTest::addColumn<int>("resolution");
  QTest::newRow("96 dpi") << 96;
  QTest::newRow("300 dpi") << 300;
  QTest::newRow("1200 dpi") << 1200;
}

// A label at x = 96 starts an inch from the paper's edge and its 12-unit
// characters stay 9 points high, whatever the printer's resolution.
void BandReportTest::layoutHoldsAtAnyPrinterResolution() {
  QFETCH(int, resolution);
  BandReport report;
  report.setPaper(QPageSize(QPageSize::Letter));
  // The order is left, top, right, bottom. With no left margin the label's x of 96 is measured
  // from the paper's edge, and the top margin alone moves its y of 0 down an inch, so both sides
  // are expected at 72 points.
  report.setMargins(QMarginsF(0, 96, 0, 0));
  auto* label =
      report.createBand(ReportBand::Kind::Title, 30).add<ReportLabel>(QRectF(96, 0, 300, 20), QStringLiteral("Inch"));
  label->setFont(QStringLiteral("Arial"), 48);
  QVERIFY(report.prepare());
  const auto words =
      pdftext::words(pdftext::writePdf(report.printer(), dir_.filePath(QStringLiteral("dpi.pdf")), resolution));
  QCOMPARE(words.size(), 1);
  const QRectF box = words[0].box;
  // The tolerance is in points and the same for each resolution. At 96 dpi a dot is 0.75 points,
  // so 4 points leave room for rounding to about five dots, while a layout that grew with the
  // resolution would be far outside.
  QVERIFY2(qAbs(box.left() - 72) < 4, qPrintable(QString::number(box.left())));
  QVERIFY2(qAbs(box.top() - 72) < 4, qPrintable(QString::number(box.top())));
  // 48 units are 36 points; the box holds the font's ascent and descent.
  QVERIFY2(box.height() > 36 && box.height() < 56, qPrintable(QString::number(box.height())));
}

// A portrait report printed on a printer set up for landscape comes out
// portrait, and the printer is still set up for landscape afterwards.
void BandReportTest::printingLeavesThePrinterSetupAlone() {
  SmallReport small;
  small.report.setPaper(QPageSize(QPageSize::Letter));
  QVERIFY(small.report.prepare());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir_.filePath(QStringLiteral("setup.pdf")));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Landscape);
  // Four different margins, so that a restore which swaps or rotates the sides shows up in the
  // comparison at the end.
  printer.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
  // Taken before printing, since print() has to switch this same printer to the report's portrait
  // paper and back again.
  const QPageLayout setup = printer.pageLayout();
  small.report.printer().print(printer);
  // The file is read while the printer object is still alive, so print() has to have finished the
  // document by the time it returns. 612 x 792 points is Letter upright.
  QCOMPARE(pdftext::pageSizes(printer.outputFileName()), (QList<QSizeF>{QSizeF(612, 792)}));
  QVERIFY(!printer.fullPage());
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
  QVERIFY(printer.pageLayout().isEquivalentTo(setup));
}

// The scale is the smaller of width / 300 and height / 225, capped at 1. For 240 x 180 both give
// 0.8; for 150 x 225 the width decides with 0.5; for 300 x 75 the height decides with 1/3.
void BandReportTest::smallPaperGetsTheLayoutScaledDown_data() {
  QTest::addColumn<QSizeF>("paper");  // points
  QTest::addColumn<qreal>("scale");
  QTest::newRow("the minimum itself") << QSizeF(300, 225) << 1.0;
  QTest::newRow("larger paper is not scaled") << QSizeF(600, 450) << 1.0;
  QTest::newRow("four fifths") << QSizeF(240, 180) << 0.8;
  QTest::newRow("half as wide") << QSizeF(150, 225) << 0.5;
  QTest::newRow("a third as high") << QSizeF(300, 75) << 1.0 / 3;
}

// A report that needs a 400 x 300 sheet, on smaller paper: the same page,
// every word in the same place relative to the paper's top left, scaled
// down, on the paper the printer has.
void BandReportTest::smallPaperGetsTheLayoutScaledDown() {
  QFETCH(QSizeF, paper);
  QFETCH(qreal, scale);
  SmallReport design;
  design.lines = 2;
  QVERIFY(design.report.prepare());
  const auto designWords = pdftext::words(pdftext::writePdf(design.report.printer(), dir_.filePath("design.pdf")));
  SmallReport small;
  small.lines = 2;
  small.report.setPaper(QPageSize(paper, QPageSize::Point));
  small.report.setMinimumPageSize(QSizeF(400, 300));
  QVERIFY(small.report.prepare());
  // Shows that the bands flow on the minimum sheet and not on the real paper. 75 points are 100
  // units, and after 76 units of margin not even the 40-unit title would fit without scaling.
  QCOMPARE(small.report.printer().pageCount(), 1);
  const QString pdf = pdftext::writePdf(small.report.printer(), dir_.filePath("small.pdf"));
  QCOMPARE(pdftext::pageSizes(pdf), QList<QSizeF>{paper});
  const auto words = pdftext::words(pdf);
  // Has to come before the loop, which uses the same index for both lists; a failed QCOMPARE
  // leaves the test function.
  QCOMPARE(words.size(), designWords.size());
  for (int i = 0; i < words.size(); ++i) {
    QCOMPARE(words[i].text, designWords[i].text);
    // The footer keeps its distance from the paper's bottom edge.
    const qreal shift = words[i].text == "Footer" ? paper.height() - 225 * scale : 0;
    // On 150 x 225 paper the scale is 0.5 and the scaled sheet is 112.5 points high, so the footer
    // is expected 112.5 points below its scaled place. Where the height sets the scale, as with
    // 240 x 180, the shift is 0.
    const QPointF expected = designWords[i].box.topLeft() * scale + QPointF(0, shift);
    QVERIFY2(
        (words[i].box.topLeft() - expected).manhattanLength() < 1,
        qPrintable(QStringLiteral("%1 at %2, %3").arg(words[i].text).arg(words[i].box.left()).arg(words[i].box.top())));
  }
}

// Collating repeats the whole report, otherwise each page is repeated in place. Reversing turns
// round the order of pages within that pattern, so two collated copies become two, one, two, one.
void BandReportTest::copiesComeOutAsThePrinterIsSet_data() {
  QTest::addColumn<int>("copies");
  QTest::addColumn<bool>("collate");
  QTest::addColumn<bool>("lastPageFirst");
  QTest::addColumn<QStringList>("pages");
  const QString one = QStringLiteral("Title Header Line1 Line2 Footer");
  const QString two = QStringLiteral("Header Line3 Footer");
  QTest::newRow("one copy") << 1 << true << false << QStringList{one, two};
  QTest::newRow("two copies, collated") << 2 << true << false << QStringList{one, two, one, two};
  QTest::newRow("two copies, page by page") << 2 << false << false << QStringList{one, one, two, two};
  QTest::newRow("three copies") << 3 << true << false << QStringList{one, two, one, two, one, two};
  QTest::newRow("last page first") << 1 << true << true << QStringList{two, one};
  QTest::newRow("two copies, collated, last page first") << 2 << true << true << QStringList{two, one, two, one};
  QTest::newRow("two copies, page by page, last page first") << 2 << false << true << QStringList{two, two, one, one};
}

// The PDF printer leaves copies and the page order to the program: each
// copy comes out as pages, from the last with the page order reversed.
void BandReportTest::copiesComeOutAsThePrinterIsSet() {
  QFETCH(int, copies);
  QFETCH(bool, collate);
  QFETCH(bool, lastPageFirst);
  QFETCH(QStringList, pages);
  SmallReport small;
  // Three lines make two pages with different text, so that the order of pages can be told from
  // the output.
  small.lines = 3;
  QVERIFY(small.report.prepare());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir_.filePath(QStringLiteral("copies.pdf")));
  printer.setPageSize(small.report.printer().paper());
  printer.setCopyCount(copies);
  printer.setCollateCopies(collate);
  printer.setPageOrder(lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
  // Pins down what the expected pages rest on: a printer that made the copies itself would not
  // need them drawn as extra pages.
  QVERIFY(!printer.supportsMultipleCopies());
  small.report.printer().print(printer);
  QStringList texts;
  for (const QString& page : pdftext::layoutPages(printer.outputFileName())) texts << pdftext::lines(page).join(u' ');
  QCOMPARE(texts, pages);
  // The copy count belongs to the caller's printer, so drawing the copies must not leave it
  // changed.
  QCOMPARE(printer.copyCount(), copies);
}

// Six lines fill three pages: Line1 and Line2, then Line3 to Line5, then Line6. The range is
// 1-based and includes both ends; an end past the last page is cut back to it, while a start past
// it is an error.
void BandReportTest::aPageRangePrintsOnlyItsPages_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("copies");
  QTest::addColumn<bool>("lastPageFirst");
  QTest::addColumn<QStringList>("pages");  // empty: nothing printed
  const QString two = QStringLiteral("Header Line3 Line4 Line5 Footer");
  const QString three = QStringLiteral("Header Line6 Footer");
  QTest::newRow("2 to 3") << 2 << 3 << 1 << false << QStringList{two, three};
  QTest::newRow("page 2 alone") << 2 << 2 << 1 << false << QStringList{two};
  QTest::newRow("2 to 9 ends at the last page") << 2 << 9 << 1 << false << QStringList{two, three};
  QTest::newRow("2 to 3, last page first") << 2 << 3 << 1 << true << QStringList{three, two};
  QTest::newRow("2 to 3, two copies") << 2 << 3 << 2 << false << QStringList{two, three, two, three};
  QTest::newRow("4 to 5, past the end") << 4 << 5 << 1 << false << QStringList{};
}

// The PDF printer leaves the page range to the program as well; a range
// past the last page prints nothing, writes no file and says why.
void BandReportTest::aPageRangePrintsOnlyItsPages() {
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, copies);
  QFETCH(bool, lastPageFirst);
  QFETCH(QStringList, pages);
  SmallReport small;
  small.lines = 6;
  QVERIFY(small.report.prepare());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The range is part of the name so that the check for a missing file cannot be upset by the
  // output of a row with another range in the same directory.
  printer.setOutputFileName(dir_.filePath(QStringLiteral("range-%1-%2.pdf").arg(from).arg(to)));
  printer.setPageSize(small.report.printer().paper());
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(from, to);
  printer.setCopyCount(copies);
  printer.setPageOrder(lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
  const ReportPrinter& held = small.report.printer();
  // The message below spells out the numbers of the single row without pages. Another such row
  // would need its own expected text.
  if (pages.isEmpty()) {
    QCOMPARE(held.rangeProblem(printer),
             QStringLiteral("Print Setup asks for pages 4 to 5, but the printout has only 3 pages."));
    // The range has to be checked before painting starts on the printer, because starting a PDF
    // document already creates the file.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, held.print(printer));
    QVERIFY(!QFile::exists(printer.outputFileName()));
    return;
  }
  // An empty string means the range can be printed, so a caller can ask first and show the text
  // instead of catching the exception from print().
  QVERIFY(held.rangeProblem(printer).isEmpty());
  held.print(printer);
  QStringList texts;
  for (const QString& page : pdftext::layoutPages(printer.outputFileName())) texts << pdftext::lines(page).join(u' ');
  QCOMPARE(texts, pages);
}

// The time is left out only at exactly midnight. One millisecond later it is shown again, although
// it then reads 00:00:00 because the format stops at seconds.
void BandReportTest::dateTimeText_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QDateTime>("moment");
  QTest::addColumn<QString>("text");
  const QDate day(2024, 1, 2);
  QTest::newRow("US afternoon") << "en_US" << QDateTime(day, QTime(15, 4, 5)) << "1/2/24 3:04:05 PM";
  QTest::newRow("German afternoon") << "de_DE" << QDateTime(day, QTime(15, 4, 5)) << "02.01.24 15:04:05";
  QTest::newRow("midnight: date only") << "en_US" << QDateTime(day, QTime(0, 0)) << "1/2/24";
  QTest::newRow("a second past midnight") << "de_DE" << QDateTime(day, QTime(0, 0, 1)) << "02.01.24 00:00:01";
  QTest::newRow("a millisecond past midnight") << "de_DE" << QDateTime(day, QTime(0, 0, 0, 1)) << "02.01.24 00:00:00";
}

void BandReportTest::dateTimeText() {
  QFETCH(QString, locale);
  QFETCH(QDateTime, moment);
  QFETCH(QString, text);
  // The locale is passed in, so the expected text does not depend on the settings of the machine
  // that runs the test.
  QCOMPARE(ReportDateTime::formatMoment(moment, QLocale(locale)), text);
}

// QPrinter and the fonts need an application object, which this macro creates before the tests
// run; the variant without one would not do here.
QTEST_MAIN(BandReportTest)
#include "tst_bandreport.moc"
