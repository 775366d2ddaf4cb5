// The payment chart as printed: read back from the PDF, and the texts its
// handlers give the labels.
#include <QtTest>

#include "currentprinter.h"
#include "fakechartsource.h"
#include "pdftext.h"
#include "reportdatetime.h"
#include "tqrpaymentchart.h"

namespace {

const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 30, 15));

const QStringList kDisclaimer{
    "NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive",
    "entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, "
    "expressed or implied,",
    "for the accuracy or applicability of this information to your particular financial question.  Please check "
    "with your own financial",
    "advisor before making any loan decision."};

QString Squeezed(const QStringList& texts) {
  QStringList words;
  for (const QString& text : texts) words << text.simplified();
  return words.join(u' ');
}

// Left edge and width of the boxes of the eight grid columns.
constexpr int kBoxes[8][2] = {{50, 90}, {141, 85}, {227, 85}, {313, 85}, {399, 85}, {485, 85}, {571, 85}, {657, 86}};

}  // namespace

class PaymentChartTest : public QObject {
  Q_OBJECT

 private slots:
  void printsOnePage_data();
  void printsOnePage();
  void tableLinesAreTheGridRows();
  void cellTextsSitInsideTheirBoxes();
  void secondRunGivesTheSamePage();
  void previewHandsThePageToTheHook();
  void inputThatIsNotANumberEndsTheRun();

 private:
  QString PrintToPdf(TQRPaymentChart& chart, const FakeChartSource& source, const QString& name);
  QTemporaryDir dir_;
};

QString PaymentChartTest::PrintToPdf(TQRPaymentChart& chart, const FakeChartSource& source, const QString& name) {
  chart.Rep.SetClock([] { return kMoment; });
  chart.Prepare(source, QPageSize(QPageSize::Letter));
  return pdftext::WritePdf(chart.Rep.Printer(), dir_.filePath(name));
}

void PaymentChartTest::printsOnePage_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<double>("payment");
  QTest::addColumn<double>("term");
  QTest::addColumn<QString>("decimalSeparator");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("header");
  QTest::newRow("payment") << 0 << 786.7 << 30.0 << "." << "Chart of Monthly Payments"
                           << "Loan Amount: $100000 Interest Rate: 8.75% Term: 30 years";
  QTest::newRow("loan amount") << 1 << 786.7 << 30.0 << "." << "Chart of Loan Amounts"
                               << "Term: 30 years Interest Rate: 8.75% Payment: $786.7";
  QTest::newRow("interest rate") << 2 << 786.7 << 30.0 << "." << "Chart of Interest Rates"
                                 << "Loan Amount: $100000 Payment: $786.7 Term: 30 years";
  QTest::newRow("term in months") << 3 << 786.7 << 30.0 << "." << "Chart of Terms in Months"
                                  << "Loan Amount: $100000 Interest Rate: 8.75% Payment: $786.7";
  QTest::newRow("no trailing zero, no grouping") << 3 << 1234.50 << 30.0 << "." << "Chart of Terms in Months"
                                                 << "Loan Amount: $100000 Interest Rate: 8.75% Payment: $1234.5";
  QTest::newRow("regional decimal comma") << 1 << 786.7 << 12.5 << "," << "Chart of Loan Amounts"
                                          << "Term: 12,5 years Interest Rate: 8,75% Payment: $786,7";
}

void PaymentChartTest::printsOnePage() {
  QFETCH(int, mode);
  QFETCH(double, payment);
  QFETCH(double, term);
  QFETCH(QString, decimalSeparator);
  QFETCH(QString, title);
  QFETCH(QString, header);
  FakeChartSource source;
  source.mode = mode;
  source.payment = payment;
  source.term = term;
  if (decimalSeparator == ",") source.regional = {.decimalSeparator = ",", .thousandsSeparator = "."};
  TQRPaymentChart chart;
  const QStringList pages = pdftext::LayoutPages(PrintToPdf(chart, source, QStringLiteral("chart.pdf")));
  QCOMPARE(pages.size(), 1);
  const QStringList lines = pdftext::Lines(pages[0]);
  QCOMPARE(lines.size(), 1 + 1 + 12 + 4 + 1);
  QCOMPARE(lines[0], title);
  QCOMPARE(lines[1], header);
  for (int row = 0; row < 12; ++row) QCOMPARE(lines[2 + row], Squeezed(source.grid[std::size_t(row)]));
  for (int i = 0; i < 4; ++i) QCOMPARE(lines[14 + i], kDisclaimer[i].simplified());
  QCOMPARE(lines[18], QStringLiteral("Printed at ") + ReportDateTime::FormatMoment(kMoment, QLocale()).simplified());
}

// Every grid row once, in order, character for character: the detail labels
// hold the cell texts, leading blanks included, when each line is laid out.
void PaymentChartTest::tableLinesAreTheGridRows() {
  FakeChartSource source;
  TQRPaymentChart chart;
  std::vector<QStringList> lines;
  chart.Detail.SetBeforePrint([&](ReportBand&, bool&) {
    lines.push_back({chart.lblColumn1->Text(), chart.lblColumn2->Text(), chart.lblColumn3->Text(),
                     chart.lblColumn4->Text(), chart.lblColumn5->Text(), chart.lblColumn6->Text(),
                     chart.lblColumn7->Text(), chart.lblColumn8->Text()});
  });
  chart.Prepare(source, QPageSize(QPageSize::A4));
  QCOMPARE(lines, source.grid);
  QCOMPARE(lines[0][1], QStringLiteral("  8%"));
  QCOMPARE(lines[1][0], QStringLiteral(" $95,000"));
  // The answer after the twelfth line reads no thirteenth row.
  QCOMPARE(source.rowsRead, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

void PaymentChartTest::cellTextsSitInsideTheirBoxes() {
  FakeChartSource source;
  source.grid[7][3] = QStringLiteral(" $1,234,567.89");
  TQRPaymentChart chart;
  const auto words = pdftext::Words(PrintToPdf(chart, source, QStringLiteral("boxes.pdf")));
  // The table starts below the title and the page header.
  const qreal tableTop = (chart.Rep.Margins().top() + chart.Title.Height() + chart.PageHeader.Height()) * 0.75;
  int checked = 0;
  for (const auto& row : source.grid) {
    for (int col = 0; col < 8; ++col) {
      const QString text = row[col].trimmed();
      if (text.contains(u' ')) continue;  // the corner caption is three words
      const auto found = std::find_if(words.begin(), words.end(), [&](const pdftext::Word& w) {
        return w.text == text && w.box.top() > tableTop && w.box.left() > kBoxes[col][0] * 0.75 &&
               w.box.left() < (kBoxes[col][0] + kBoxes[col][1]) * 0.75;
      });
      QVERIFY2(found != words.end(), qPrintable(text));
      const qreal left = kBoxes[col][0] * 0.75;
      const qreal right = (kBoxes[col][0] + kBoxes[col][1]) * 0.75;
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

void PaymentChartTest::secondRunGivesTheSamePage() {
  FakeChartSource source;
  TQRPaymentChart chart;
  const QString first = pdftext::Run(PrintToPdf(chart, source, QStringLiteral("first.pdf")), {"-layout"});
  const QByteArray firstPage = chart.Rep.Printer().Page(0).data();
  const QString second = pdftext::Run(PrintToPdf(chart, source, QStringLiteral("second.pdf")), {"-layout"});
  QVERIFY(!first.isEmpty());
  QCOMPARE(second, first);
  QCOMPARE(chart.Rep.Printer().PageCount(), 1);
  QVERIFY(chart.Rep.Printer().Page(0).data() == firstPage);
}

void PaymentChartTest::previewHandsThePageToTheHook() {
  FakeChartSource source;
  TQRPaymentChart chart;
  int pages = 0;
  QPageSize paper;
  const auto previous = ReportPrinter::SetPreviewHook([&](ReportPrinter& printer) {
    pages = printer.PageCount();
    paper = printer.Paper();
  });
  chart.Preview(source);
  ReportPrinter::SetPreviewHook(previous);
  QCOMPARE(pages, 1);
  QVERIFY(paper.isEquivalentTo(CurrentPrinter::Get().pageLayout().pageSize()));
  QCOMPARE(chart.Rep.Printer().PageCount(), 0);
}

void PaymentChartTest::inputThatIsNotANumberEndsTheRun() {
  FakeChartSource source;
  source.mode = 1;
  source.paymentNotANumber = true;
  TQRPaymentChart chart;
  bool previewed = false;
  const auto previous = ReportPrinter::SetPreviewHook([&](ReportPrinter&) { previewed = true; });
  QVERIFY_THROWS_EXCEPTION(quorvane::EConvertError, chart.Preview(source));
  ReportPrinter::SetPreviewHook(previous);
  QVERIFY(!previewed);
  QCOMPARE(chart.Rep.Printer().PageCount(), 0);
  // The chart works again once the input holds a number.
  source.paymentNotANumber = false;
  chart.Prepare(source, QPageSize(QPageSize::A4));
  QCOMPARE(chart.Rep.Printer().PageCount(), 1);
}

QTEST_MAIN(PaymentChartTest)
#include "tst_paymentchart.moc"
