// File > Print Setup on the program's shared printer, answered as a user
// would: what is confirmed is what the next print uses, Cancel changes
// nothing. The machine has no printers, so the shared printer writes PDF.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "currentprinter.h"
#include "modalanswer.h"
#include "printersetupcommand.h"

namespace {

struct Answer {
  QString fileName;      // typed into the dialog's file box
  bool letterLandscape;  // chosen in the Properties window
  bool confirm;          // OK, else Cancel
};

// Answers the print dialog and, through its Properties button, the page
// setup window that opens over it; the print dialog comes up as the modal
// window a second time once Properties has closed.
class SetupAnswer {
 public:
  explicit SetupAnswer(const Answer& answer)
      : answer_(answer), modal_([this](QWidget* modal) { handle(modal); }) {}

  int count() const { return modal_.count(); }

 private:
  void handle(QWidget* modal) {
    auto* print = qobject_cast<QPrintDialog*>(modal);
    if (!print) {
      auto* paper = modal->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
      QVERIFY(paper);
      paper->setCurrentIndex(paper->findText(QStringLiteral("Letter"), Qt::MatchStartsWith));
      modal->findChild<QAbstractButton*>(QStringLiteral("landscape"))->click();
      static_cast<QDialog*>(modal)->accept();
      return;
    }
    if (!filledIn_) {
      filledIn_ = true;
      auto* fileBox = print->findChild<QLineEdit*>(QStringLiteral("filename"));
      QVERIFY(fileBox);
      fileBox->setText(answer_.fileName);
      if (answer_.letterLandscape) {
        // Properties runs a modal loop of its own: clicked from the event
        // loop, so that this answer returns first.
        QTimer::singleShot(0, print->findChild<QPushButton*>(QStringLiteral("properties")), &QPushButton::click);
        return;
      }
    }
    if (answer_.confirm)
      print->accept();
    else
      print->reject();
  }

  Answer answer_;
  bool filledIn_ = false;
  ModalAnswer modal_;
};

QString pdfPageSize(const QString& file) {
  QProcess info;
  info.start(QStringLiteral(QUORVANE_PDFINFO), {file});
  if (!info.waitForFinished(10000)) return QString();
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n')) {
    if (line.startsWith(QLatin1String("Page size:"))) return line.mid(10).simplified();
  }
  return QString();
}

}  // namespace

class TestPrinterSetup : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void setupIsKeptOrUndone_data();
  void setupIsKeptOrUndone();
  void confirmedSetupIsWhatTheNextPrintUses();

 private:
  QTemporaryDir dir_;
};

void TestPrinterSetup::init() {
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString());
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
}

void TestPrinterSetup::setupIsKeptOrUndone_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("letterLandscape");
  QTest::addColumn<bool>("confirm");
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<int>("paper");
  QTest::addColumn<int>("orientation");
  QTest::addColumn<bool>("asksForFile");
  const QString chosen = dir_.filePath(QStringLiteral("chosen.pdf"));
  const int a4 = QPageSize::A4, letter = QPageSize::Letter;
  const int portrait = QPageLayout::Portrait, landscape = QPageLayout::Landscape;
  QTest::newRow("OK keeps the file") << chosen << false << true << chosen << a4 << portrait << false;
  QTest::newRow("OK keeps file, paper and orientation")
      << chosen << true << true << chosen << letter << landscape << false;
  // The dialog offers the home folder when the printer has no file yet; a
  // folder cannot be printed to, so the print asks for the file.
  QTest::newRow("OK on a folder leaves the file to ask for")
      << QDir::homePath() + u'/' << false << true << QString() << a4 << portrait << true;
  QTest::newRow("Cancel after changing everything")
      << chosen << true << false << QString() << a4 << portrait << true;
  QTest::newRow("Cancel without changes") << QString() << false << false << QString() << a4 << portrait << true;
}

void TestPrinterSetup::setupIsKeptOrUndone() {
  QFETCH(QString, typed);
  QFETCH(bool, letterLandscape);
  QFETCH(bool, confirm);
  QFETCH(QString, fileName);
  QFETCH(int, paper);
  QFETCH(int, orientation);
  QFETCH(bool, asksForFile);
  const QMarginsF margins = CurrentPrinter::get().pageLayout().margins(QPageLayout::Millimeter);
  SetupAnswer answer({typed, letterLandscape, confirm});
  QWidget owner;
  QCOMPARE(PrinterSetupCommand::run(&owner), confirm);
  QCOMPARE(answer.count(), letterLandscape ? 3 : 1);
  const QPrinter& printer = CurrentPrinter::get();
  QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
  QCOMPARE(printer.outputFileName(), fileName);
  QCOMPARE(int(printer.pageLayout().pageSize().id()), paper);
  QCOMPARE(int(printer.pageLayout().orientation()), orientation);
  if (!confirm) QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), margins);
  QCOMPARE(CurrentPrinter::needsFileName(), asksForFile);
}

// The confirm path, then a print on the shared printer: the page comes out
// on the file and the paper that the dialog confirmed.
void TestPrinterSetup::confirmedSetupIsWhatTheNextPrintUses() {
  const QString chosen = dir_.filePath(QStringLiteral("next.pdf"));
  SetupAnswer answer({chosen, true, true});
  QVERIFY(PrinterSetupCommand::run(nullptr));
  QPainter painter;
  QVERIFY(painter.begin(&CurrentPrinter::get()));
  painter.drawText(QPointF(100, 100), QStringLiteral("Chart of Monthly Payments"));
  QVERIFY(painter.end());
  QCOMPARE(pdfPageSize(chosen), QStringLiteral("792 x 612 pts (letter)"));
}

QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
