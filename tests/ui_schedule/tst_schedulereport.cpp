// SPDX-License-Identifier: MIT
// The printed payment schedule, read back from the PDF it prints: the
// column header and "Page n of m" on every page, the values on the first,
// every row once in order, and the totals at the end; and the window's
// Print Preview and Print commands.
#include <QAction>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "currentprinter.h"
#include "pdftext.h"
#include "reportprinter.h"
#include "schedulefixture.h"
#include "schedulereport.h"

namespace {

QAction* action(const QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

void trigger(QAction* command) {
  QVERIFY(command && command->isEnabled());
  command->trigger();
  QCoreApplication::processEvents();
}

}  // namespace

class TestScheduleReport : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void printsEveryRowUnderTheHeader_data();
  void printsEveryRowUnderTheHeader();
  void previewHandsThePagesToTheHook();
  void printWritesThePdfItAskedFor_data();
  void printWritesThePdfItAskedFor();

 private:
  QTemporaryDir dir_;
};

void TestScheduleReport::cleanup() {
  CurrentPrinter::setFileNameQuestion({});
  ReportPrinter::setPreviewHook({});
}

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
  window->findChild<QLineEdit*>(QStringLiteral("extraInput"))->setText(extra);
  ScheduleReport report;
  report.prepare(window->printout(), QPageSize(paper == QStringLiteral("A4") ? QPageSize::A4 : QPageSize::Letter));
  const int pageCount = report.report.printer().pageCount();
  QVERIFY(pageCount > 3);
  const QStringList pages = pdftext::layoutPages(
      pdftext::writePdf(report.report.printer(), dir_.filePath(QStringLiteral("schedule.pdf")), 600));
  QCOMPARE(pages.size(), pageCount);

  QStringList body;
  for (int p = 0; p < pages.size(); ++p) {
    QStringList lines = pdftext::lines(pages[p]);
    if (p == 0) {
      QCOMPARE(lines.mid(0, 2),
               (QStringList{"Payment Schedule", "Loan: $150,000.00 Rate: 8.75% Term: 360 months Payment: $1,180.05"}));
      lines = lines.mid(lines.indexOf(QStringLiteral("First payment: 01/2026")) + 1);
    }
    QCOMPARE(lines.value(0), header);
    QVERIFY2(lines.last().endsWith(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pageCount)),
             qPrintable(lines.last()));
    QVERIFY(lines.last().startsWith(QStringLiteral("Printed at ")));
    body << lines.mid(1, lines.size() - 2);
  }
  int expected = 1;
  for (const QString& line : body) {
    if (line.startsWith(QStringLiteral("Total "))) break;
    if (!line.front().isDigit()) continue;
    QCOMPARE(line.section(u' ', 0, 0).toInt(), expected);
    ++expected;
  }
  QCOMPARE(expected - 1, payments);
  QCOMPARE(body.count(QStringLiteral("Year 1 $14,160.60 $13,082.46 $1,078.14 $148,921.86")), extra.isEmpty() ? 1 : 0);
  QCOMPARE(body.mid(body.size() - closing.size()), closing);
}

void TestScheduleReport::previewHandsThePagesToTheHook() {
  int shownPages = 0;
  ReportPrinter::setPreviewHook([&](ReportPrinter& printer) { shownPages = printer.pageCount(); });
  const auto window = fixture::window();
  window->show();
  trigger(action(*window, "printPreviewAction"));
  ScheduleReport report;
  report.prepare(window->printoutWithChart(), CurrentPrinter::get().pageLayout().pageSize());
  QVERIFY(shownPages > 1);
  QCOMPARE(shownPages, report.report.printer().pageCount());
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
  printer.setOutputFileName(QString());
  const QString path = dir_.filePath(QStringLiteral("printed-%1.pdf").arg(answered));
  int asked = 0;
  CurrentPrinter::setFileNameQuestion([&](QWidget*) {
    ++asked;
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

QTEST_MAIN(TestScheduleReport)
#include "tst_schedulereport.moc"
