// SPDX-License-Identifier: MIT
// The payment chart as printed: read back from the PDF, and the texts its
// handlers give the labels.
#include <QPrinter>
#include <QtTest>

#include "currentprinter.h"
#include "fakechartsource.h"
#include "paymentchart.h"
#include "pdftext.h"
#include "reportdatetime.h"
#include "spreadtable.h"

namespace {

// Prints the payment chart from a FakeChartSource with a fixed clock and checks the result in
// three ways: the words and lines read back from the PDF, the dark pixels of a rasterised page,
// and the label texts seen by a hook while the report runs. Layout positions are in units of 1/96
// inch and PDF positions in points, so 0.75 converts between them. The later tests cover small
// paper, a repeated run, the preview hook and an input that cannot be read.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 30, 15));

const QStringList kDisclaimer{
    "NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive",
    "entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, "
    "expressed or implied,",
    "for the accuracy or applicability of this information to your particular financial question.  Please check "
    "with your own financial",
    "advisor before making any loan decision."};

// Reduces a grid row to what a line of page text can show: outer blanks go and inner runs become
// one, so "  8%" counts as "8%".
QString squeezed(const QStringList& texts) {
  QStringList words;
  for (const QString& text : texts) words << text.simplified();
  return words.join(u' ');
}

// The printed page at two pixels per layout unit.
constexpr int kRasterDpi = 192;
// 192 dots per inch over 96 units per inch gives 2, so the scans resolve half a unit.
constexpr qreal kPixelsPerUnit = kRasterDpi / 96.0;

// Where a scan line across the page meets ink: the dark runs between from
// and to, in layout units.
QList<QPair<qreal, qreal>> darkRuns(const QImage& page, Qt::Orientation along, qreal at, qreal from, qreal to) {
  QList<QPair<qreal, qreal>> runs;
  // A position in the middle of a unit picks one definite pixel: 5.5 becomes pixel 11, the second
  // of the two that cover unit 5.
  const int fixed = int(at * kPixelsPerUnit);
  const int last = int(to * kPixelsPerUnit);
  int start = -1;
  // Goes one step past the last pixel of the range. That step counts as light, so a run still open
  // at the edge is closed and recorded.
  for (int i = int(from * kPixelsPerUnit); i <= last; ++i) {
    const int x = along == Qt::Horizontal ? i : fixed;
    const int y = along == Qt::Horizontal ? fixed : i;
    // The bound is tested before the pixel is read, so the pixel at last is not touched even when
    // it lies outside the image.
    const bool dark = i < last && qGray(page.pixel(x, y)) < 128;
    if (dark && start < 0) start = i;
    if (!dark && start >= 0) {
      // The end is the first light pixel, so a rule one unit wide gives a run of length 1.
      runs.append({start / kPixelsPerUnit, i / kPixelsPerUnit});
      start = -1;
    }
  }
  return runs;
}

using Runs = QList<QPair<qreal, qreal>>;

// The boxes of one table line as printed, left to right, each from its left
// edge to its right one: where a scan line below the texts meets their
// borders.
Runs printedBoxes(const QImage& page, qreal lineTop) {
  const Runs edges = darkRuns(page, Qt::Horizontal, lineTop + 19.5, 0, 794);
  Runs boxes;
  for (int i = 0; i + 1 < edges.size(); i += 2) boxes.append({edges[i].first, edges[i + 1].second});
  return boxes;
}

const quorvane::RegionalSettings kUnitedStates;
const quorvane::RegionalSettings kCommaDollar{.decimalSeparator = ",", .thousandsSeparator = "."};
const quorvane::RegionalSettings kGerman{",", ".", "\u20ac", 3, 8};
const quorvane::RegionalSettings kSwiss{".", "'", "CHF", 2, 2};

// The chart of a table as the core builds it.
FakeChartSource sourceOf(const quorvane::SpreadInputs& inputs) {
  quorvane::SpreadGrid grid;
  // The layout goes in before build, which works on the same grid.
  quorvane::SpreadTable::writeSampleLayout(inputs.mode, grid);
  quorvane::SpreadTable::build(inputs, grid);
  FakeChartSource source;
  source.calcMode = inputs.mode;
  // Loan and rate must be set in the inputs, because they are dereferenced without a check. Years
  // and payment keep the defaults of the fake.
  source.loan = *inputs.loan;
  source.rate = *inputs.rate;
  source.regionalSettings = inputs.regional;
  for (int row = 0; row < quorvane::SpreadGrid::kRows; ++row) {
    QStringList line;
    for (int col = 0; col < quorvane::SpreadGrid::kCols; ++col) line << QString::fromStdString(grid.cell(col, row));
    // Replaces a row the fake's constructor made, without a bounds check, so the core's grid must
    // not have more rows than the fake's 12.
    source.grid[std::size_t(row)] = line;
  }
  return source;
}

}  // namespace

Q_DECLARE_METATYPE(quorvane::RegionalSettings)

class PaymentChartTest : public QObject {
  Q_OBJECT

 private slots:
  void printsOnePage_data();
  void printsOnePage();
  void tableLinesAreTheGridRows();
  void cellTextsSitInsideTheirBoxes();
  void wideTextsStayWholeInsideTheirBoxes_data();
  void wideTextsStayWholeInsideTheirBoxes();
  void rulesAndBoxesLieWhereLaidOut_data();
  void rulesAndBoxesLieWhereLaidOut();
  void headerTextsEndAndStartAtTheirMarks();
  void secondRunGivesTheSamePage();
  void smallPaperGetsTheWholeChart_data();
  void smallPaperGetsTheWholeChart();
  void previewHandsThePageToItsCaller();
  void inputThatIsNotANumberEndsTheRun();

 private:
  QString printToPdf(PaymentChart& chart, const FakeChartSource& source, const QString& name);
  // Holds the PDFs and is removed with the test object. Names are reused between data rows, so a
  // later row overwrites the file of an earlier one.
  QTemporaryDir dir_;
};

QString PaymentChartTest::printToPdf(PaymentChart& chart, const FakeChartSource& source, const QString& name) {
  // Set before prepare, because the page footer prints the moment of the run and the tests expect
  // a fixed one.
  chart.report.setClock([] { return kMoment; });
  chart.prepare(source, QPageSize(QPageSize::Letter));
  return pdftext::writePdf(chart.report.printer(), dir_.filePath(name));
}

void PaymentChartTest::printsOnePage_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<double>("payment");
  QTest::addColumn<double>("term");
  QTest::addColumn<quorvane::RegionalSettings>("regional");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("header");
  QTest::newRow("payment") << 0 << 786.7 << 30.0 << kUnitedStates << "Chart of Monthly Payments"
                           << "Loan Amount: $100000 Interest Rate: 8.75% Term: 30 years";
  QTest::newRow("loan amount") << 1 << 786.7 << 30.0 << kUnitedStates << "Chart of Loan Amounts"
                               << "Term: 30 years Interest Rate: 8.75% Payment: $786.7";
  QTest::newRow("interest rate") << 2 << 786.7 << 30.0 << kUnitedStates << "Chart of Interest Rates"
                                 << "Loan Amount: $100000 Payment: $786.7 Term: 30 years";
  QTest::newRow("term in months") << 3 << 786.7 << 30.0 << kUnitedStates << "Chart of Terms in Months"
                                  << "Loan Amount: $100000 Interest Rate: 8.75% Payment: $786.7";
  QTest::newRow("no trailing zero, no grouping") << 3 << 1234.50 << 30.0 << kUnitedStates << "Chart of Terms in Months"
                                                 << "Loan Amount: $100000 Interest Rate: 8.75% Payment: $1234.5";
  QTest::newRow("regional decimal comma") << 1 << 786.7 << 12.5 << kCommaDollar << "Chart of Loan Amounts"
                                          << "Term: 12,5 years Interest Rate: 8,75% Payment: $786,7";
  // The amounts take the notation's currency symbol where it puts it.
  QTest::newRow("euro after the amount") << 2 << 786.7 << 30.0 << kGerman << "Chart of Interest Rates"
                                         << "Loan Amount: 100000 € Payment: 786,7 € Term: 30 years";
  QTest::newRow("franc before the amount") << 0 << 786.7 << 30.0 << kSwiss << "Chart of Monthly Payments"
                                           << "Loan Amount: CHF 100000 Interest Rate: 8.75% Term: 30 years";
}

void PaymentChartTest::printsOnePage() {
  QFETCH(int, mode);
  QFETCH(double, payment);
  QFETCH(double, term);
  QFETCH(quorvane::RegionalSettings, regional);
  QFETCH(QString, title);
  QFETCH(QString, header);
  FakeChartSource source;
  source.calcMode = quorvane::kCalcModes.at(std::size_t(mode));
  source.payment = payment;
  source.years = term;
  source.regionalSettings = regional;
  PaymentChart chart;
  const QStringList pages = pdftext::layoutPages(printToPdf(chart, source, QStringLiteral("chart.pdf")));
  QCOMPARE(pages.size(), 1);
  const QStringList lines = pdftext::lines(pages[0]);
  QCOMPARE(lines.size(), 1 + 1 + 12 + 4 + 1);
  QCOMPARE(lines[0], title);
  QCOMPARE(lines[1], header);
  for (int row = 0; row < 12; ++row) QCOMPARE(lines[2 + row], squeezed(source.grid[std::size_t(row)]));
  for (int i = 0; i < 4; ++i) QCOMPARE(lines[14 + i], kDisclaimer[i].simplified());
  QCOMPARE(lines[18], QStringLiteral("Printed at ") + ReportDateTime::formatMoment(kMoment, QLocale()).simplified());
}

// Every grid row once, in order, character for character: the detail labels
// hold the cell texts, leading blanks included, when each line is laid out.
void PaymentChartTest::tableLinesAreTheGridRows() {
  FakeChartSource source;
  PaymentChart chart;
  std::vector<QStringList> lines;
  // The hook runs before a detail line is printed, when the labels already hold that line's texts.
  // Reading them here keeps the leading blanks that the text of a PDF would lose.
  chart.detailBand.setBeforePrint([&](ReportBand&, bool&) {
    lines.push_back({chart.columnLabels()[0]->text(), chart.columnLabels()[1]->text(), chart.columnLabels()[2]->text(),
                     chart.columnLabels()[3]->text(), chart.columnLabels()[4]->text(), chart.columnLabels()[5]->text(),
                     chart.columnLabels()[6]->text(), chart.columnLabels()[7]->text()});
  });
  chart.prepare(source, QPageSize(QPageSize::A4));
  // Compares whole rows, so a skipped, repeated or reordered row fails as well as a changed text.
  QCOMPARE(lines, source.grid);
  QCOMPARE(lines[0][1], QStringLiteral("  8%"));
  QCOMPARE(lines[1][0], QStringLiteral(" $95,000"));
  // The answer after the twelfth line reads no thirteenth row.
  QCOMPARE(source.rowsRead, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

void PaymentChartTest::cellTextsSitInsideTheirBoxes() {
  FakeChartSource source;
  source.grid[7][3] = QStringLiteral(" $1,234,567.89");
  PaymentChart chart;
  const QString pdf = printToPdf(chart, source, QStringLiteral("boxes.pdf"));
  const auto words = pdftext::words(pdf);
  // The table starts below the title and the page header.
  const qreal tableTop = chart.report.margins().top() + chart.titleBand.height() + chart.pageHeaderBand.height();
  const Runs boxes = printedBoxes(pdftext::raster(pdf, kRasterDpi), tableTop);
  QCOMPARE(boxes.size(), 8);
  int checked = 0;
  for (const auto& row : source.grid) {
    for (int col = 0; col < 8; ++col) {
      const QString text = row[col].trimmed();
      if (text.contains(u' ')) continue;  // the corner caption is three words
      const qreal left = boxes[col].first * 0.75;
      const qreal right = boxes[col].second * 0.75;
      const auto found = std::find_if(words.begin(), words.end(), [&](const pdftext::Word& w) {
        return w.text == text && w.box.top() > tableTop * 0.75 && w.box.left() > left && w.box.left() < right;
      });
      QVERIFY2(found != words.end(), qPrintable(text));
      QVERIFY2(found->box.left() > left + 1 && found->box.right() < right - 1, qPrintable(text));
      // Centred in the box, each leading blank moving it half a blank
      // (1.25 points at this size) to the right.
      const qreal shift = 1.25 * (row[col].size() - row[col].trimmed().size());
      QVERIFY2(qAbs(found->box.center().x() - (left + right) / 2 - shift) < 1, qPrintable(text));
      ++checked;
    }
  }
  QCOMPARE(checked, 95);
}

void PaymentChartTest::wideTextsStayWholeInsideTheirBoxes_data() {
  QTest::addColumn<double>("loan");
  QTest::addColumn<double>("rate");
  QTest::addColumn<bool>("swiss");
  // The rows make the texts long in different ways: many digits, a three-letter symbol with a
  // space, and a loan far beyond ordinary amounts.
  QTest::newRow("9,999,999,999 at 18.75%") << 9999999999.0 << 18.75 << false;
  QTest::newRow("Swiss, 2,500,000") << 2500000.0 << 8.75 << true;
  QTest::newRow("1e30") << 1e30 << 8.75 << false;
}

// Every text of the table is printed whole, shrunk where it has to be, and
// between the borders of its box.
void PaymentChartTest::wideTextsStayWholeInsideTheirBoxes() {
  QFETCH(double, loan);
  QFETCH(double, rate);
  QFETCH(bool, swiss);
  quorvane::SpreadInputs inputs;
  inputs.loan = loan;
  inputs.rate = rate;
  if (swiss) inputs.regional = {".", "'", "CHF", 2, 12};
  const FakeChartSource source = sourceOf(inputs);
  PaymentChart chart;
  const QString pdf = printToPdf(chart, source, QStringLiteral("wide.pdf"));
  const auto words = pdftext::words(pdf);
  const QImage page = pdftext::raster(pdf, kRasterDpi);
  const qreal tableTop = chart.report.margins().top() + chart.titleBand.height() + chart.pageHeaderBand.height();
  for (int line = 0; line < 12; ++line) {
    const Runs boxes = printedBoxes(page, tableTop + 24 * line);
    QCOMPARE(boxes.size(), 8);
    for (int col = 0; col < 8; ++col) {
      const QRectF box(boxes[col].first, tableTop + 24 * line, boxes[col].second - boxes[col].first, 22);
      QStringList inBox;
      qreal left = box.right();
      qreal right = box.left();
      for (const pdftext::Word& word : words) {
        const QRectF at(word.box.topLeft() / 0.75, word.box.bottomRight() / 0.75);
        if (!box.contains(at.center())) continue;
        inBox << word.text;
        left = std::min(left, at.left());
        right = std::max(right, at.right());
      }
      const QString text = source.grid[std::size_t(line)][col];
      QCOMPARE(inBox.join(u' '), text.simplified());
      QVERIFY2(left > box.left() + 1 && right < box.right() - 1,
               qPrintable(QStringLiteral("%1 from %2 to %3").arg(text).arg(left).arg(right)));
    }
  }
}

// The rules and the table's boxes on the printed page, one unit wide and
// where the layout puts them: the boxes of a line one unit apart, the
// lines two. Scan lines run through blank parts of the bands.
void PaymentChartTest::rulesAndBoxesLieWhereLaidOut_data() {
  QTest::addColumn<QString>("scan");
  QTest::newRow("header rules across") << "header rules across";
  QTest::newRow("footer rule across") << "footer rule across";
  QTest::newRow("header rules down") << "header rules down";
  QTest::newRow("box edges across a line") << "box edges across a line";
  QTest::newRow("box edges down the table") << "box edges down the table";
}

void PaymentChartTest::rulesAndBoxesLieWhereLaidOut() {
  QFETCH(QString, scan);
  FakeChartSource source;
  PaymentChart chart;
  const QImage page = pdftext::raster(printToPdf(chart, source, QStringLiteral("rules.pdf")), kRasterDpi);
  QVERIFY(!page.isNull());
  const qreal header = chart.report.margins().top() + chart.titleBand.height();
  const qreal table = header + chart.pageHeaderBand.height();
  const qreal footer =
      chart.report.printer().pageSize().height() - chart.report.margins().bottom() - chart.pageFooterBand.height();
  const Runs rule{{30, 765}};
  Runs expected;
  Runs found;
  if (scan == "header rules across") {
    // Through the middle of each line's box of 4.
    found =
        darkRuns(page, Qt::Horizontal, header + 5.5, 0, 794) + darkRuns(page, Qt::Horizontal, header + 48.5, 0, 794);
    expected = rule + rule;
  } else if (scan == "footer rule across") {
    found = darkRuns(page, Qt::Horizontal, footer + 4.5, 0, 794);
    expected = rule;
  } else if (scan == "header rules down") {
    found = darkRuns(page, Qt::Vertical, 35, header, table);
    expected = {{header + 5, header + 6}, {header + 48, header + 49}};
  } else if (scan == "box edges across a line") {
    // The eight boxes of the sixth line side by side, one unit apart, their
    // borders one unit wide, and together as wide as the rules above.
    found = darkRuns(page, Qt::Horizontal, table + 5 * 24 + 19.5, 0, 794);
    const Runs boxes = printedBoxes(page, table + 5 * 24);
    QCOMPARE(boxes.size(), 8);
    qreal left = boxes.front().first;
    for (const auto& box : boxes) {
      expected << qMakePair(left, left + 1);
      expected << qMakePair(box.second - 1, box.second);
      QVERIFY(box.second - box.first > 80);
      left = box.second + 1;
    }
    QVERIFY(boxes.front().first > rule.front().first && boxes.back().second < rule.front().second);
  } else {
    // Left of the texts of the first column.
    found = darkRuns(page, Qt::Vertical, 52.5, table - 10, footer);
    for (int line = 0; line < 12; ++line) {
      const qreal top = table + 24 * line;
      expected << qMakePair(top, top + 1) << qMakePair(top + 21, top + 22);
    }
  }
  QCOMPARE(found.size(), expected.size());
  for (int i = 0; i < found.size(); ++i) {
    const QString where = QStringLiteral("run %1: %2..%3, expected %4..%5")
                              .arg(i)
                              .arg(found[i].first)
                              .arg(found[i].second)
                              .arg(expected[i].first)
                              .arg(expected[i].second);
    QVERIFY2(qAbs(found[i].first - expected[i].first) <= 0.5, qPrintable(where));
    QVERIFY2(qAbs(found[i].second - expected[i].second) <= 0.5, qPrintable(where));
  }
}

// The captions end at their marks and the values start at theirs, on one
// base line below the first rule.
void PaymentChartTest::headerTextsEndAndStartAtTheirMarks() {
  FakeChartSource source;
  PaymentChart chart;
  const auto words = pdftext::words(printToPdf(chart, source, QStringLiteral("header.pdf")));
  const qreal header = chart.report.margins().top() + chart.titleBand.height();
  struct Mark {
    const char* word;
    // True for a caption, whose right end is compared with x; false for a value, whose left end
    // is.
    bool rightEdge;
    qreal x;
  };
  const Mark marks[] = {{"Amount:", true, 177}, {"$100000", false, 182}, {"Rate:", true, 425},
                        {"8.75%", false, 431},  {"Term:", true, 620},    {"30", false, 626}};
  for (const Mark& mark : marks) {
    const auto found = std::find_if(words.begin(), words.end(), [&](const pdftext::Word& w) {
      // Limited to the part of the header above its second rule, because "8.75%" also heads a
      // column of the table.
      return w.text == QLatin1String(mark.word) && w.box.top() > header * 0.75 && w.box.top() < (header + 46) * 0.75;
    });
    QVERIFY2(found != words.end(), mark.word);
    // Word boxes are in points, so dividing by 0.75 gives layout units.
    const qreal edge = (mark.rightEdge ? found->box.right() : found->box.left()) / 0.75;
    QVERIFY2(qAbs(edge - mark.x) < 1.5, qPrintable(QStringLiteral("%1 at %2").arg(mark.word).arg(edge)));
    // The label's top is at 17, its 13-unit characters below it.
    QVERIFY2(found->box.top() / 0.75 > header + 16 && found->box.bottom() / 0.75 < header + 17 + 16, mark.word);
  }
}

void PaymentChartTest::smallPaperGetsTheWholeChart_data() {
  QTest::addColumn<int>("paper");
  QTest::addColumn<qreal>("scale");  // of the A4 page; A sizes share its proportions
  QTest::newRow("A4") << int(QPageSize::A4) << 1.0;
  // The ratio of the paper widths in millimetres, 148 to 210, about 0.705.
  QTest::newRow("A5") << int(QPageSize::A5) << 148.0 / 210;
  QTest::newRow("A6") << int(QPageSize::A6) << 105.0 / 210;
}

// One page whatever the paper: on A5 and A6 the A4 page scaled down, every
// word where it was on A4 relative to the paper and none cut off.
void PaymentChartTest::smallPaperGetsTheWholeChart() {
  QFETCH(int, paper);
  QFETCH(qreal, scale);
  FakeChartSource source;
  PaymentChart chart;
  // This test calls prepare itself and not through printToPdf, so it has to fix the clock here.
  chart.report.setClock([] { return kMoment; });
  chart.prepare(source, QPageSize(QPageSize::A4));
  // The A4 words are read before the second prepare, as they are the reference for the smaller
  // paper.
  const auto a4 = pdftext::words(pdftext::writePdf(chart.report.printer(), dir_.filePath(QStringLiteral("a4.pdf"))));
  chart.prepare(source, QPageSize(QPageSize::PageSizeId(paper)));
  // The second run replaced the page of the first instead of adding to it.
  QCOMPARE(chart.report.printer().pageCount(), 1);
  const QString pdf = pdftext::writePdf(chart.report.printer(), dir_.filePath(QStringLiteral("small.pdf")));
  const QList<QSizeF> sizes = pdftext::pageSizes(pdf);
  QCOMPARE(sizes.size(), 1);
  const auto words = pdftext::words(pdf);
  // Equal counts let the loop compare the words pairwise; the texts are checked there too, so a
  // change of order fails.
  QCOMPARE(words.size(), a4.size());
  // The footer keeps its distance from the bottom edge: A5 is a shade
  // wider for its height than A4.
  const qreal a4Height = QPageSize(QPageSize::A4).size(QPageSize::Point).height();
  const qreal footerTop = a4Height - (chart.report.margins().bottom() + chart.pageFooterBand.height()) * 0.75;
  for (int i = 0; i < words.size(); ++i) {
    QCOMPARE(words[i].text, a4[i].text);
    const QString where =
        QStringLiteral("%1 at %2, %3").arg(words[i].text).arg(words[i].box.left()).arg(words[i].box.top());
    // Words of the footer move by the difference between the real paper height and the scaled A4
    // height. For A5 that is 595 - 842 * 148 / 210, about 1.6 points, which alone would exceed the
    // tolerance below.
    const qreal drop = a4[i].box.top() > footerTop ? sizes[0].height() - a4Height * scale : 0;
    // The tolerance applies to the horizontal and vertical distances added together.
    QVERIFY2((words[i].box.center() - a4[i].box.center() * scale - QPointF(0, drop)).manhattanLength() < 1.5,
             qPrintable(where));
    QVERIFY2(QRectF(QPointF(0, 0), sizes[0]).contains(words[i].box), qPrintable(where));
  }
}

void PaymentChartTest::secondRunGivesTheSamePage() {
  FakeChartSource source;
  PaymentChart chart;
  const QString first = pdftext::run(printToPdf(chart, source, QStringLiteral("first.pdf")), {"-layout"});
  // Taken before the second run, which replaces the page; the byte array keeps the old content for
  // the comparison at the end.
  const QByteArray firstPage = chart.report.printer().page(0).data();
  const QString second = pdftext::run(printToPdf(chart, source, QStringLiteral("second.pdf")), {"-layout"});
  // Two empty texts would compare equal, so the first run must have produced something.
  QVERIFY(!first.isEmpty());
  QCOMPARE(second, first);
  QCOMPARE(chart.report.printer().pageCount(), 1);
  // Stricter than the text comparison: the recorded page must match byte for byte, drawing
  // included.
  QVERIFY(chart.report.printer().page(0).data() == firstPage);
}

void PaymentChartTest::previewHandsThePageToItsCaller() {
  FakeChartSource source;
  PaymentChart chart;
  int pages = 0;
  QPageSize paper;
  chart.preview(source, [&](ReportPrinter& printer) {
    pages = printer.pageCount();
    paper = printer.paper();
  });
  QCOMPARE(pages, 1);
  QVERIFY(paper.isEquivalentTo(CurrentPrinter::get().pageLayout().pageSize()));
  QCOMPARE(chart.report.printer().pageCount(), 0);
}

void PaymentChartTest::inputThatIsNotANumberEndsTheRun() {
  FakeChartSource source;
  source.calcMode = quorvane::CalcMode::Loans;
  source.paymentNotANumber = true;
  PaymentChart chart;
  bool previewed = false;
  QVERIFY_THROWS_EXCEPTION(quorvane::EConvertError, chart.preview(source, [&](ReportPrinter&) { previewed = true; }));
  QVERIFY(!previewed);
  QCOMPARE(chart.report.printer().pageCount(), 0);
  // The chart works again once the input holds a number.
  source.paymentNotANumber = false;
  chart.prepare(source, QPageSize(QPageSize::A4));
  QCOMPARE(chart.report.printer().pageCount(), 1);
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(PaymentChartTest)
#include "tst_paymentchart.moc"
