// SPDX-License-Identifier: MIT
// File > Print Setup on the program's shared printer, answered as a user
// would: what is confirmed is what the next print uses, Cancel changes
// nothing. The machine has no printers, so the shared printer writes PDF.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "currentprinter.h"
#include "modalanswer.h"
#include "printersetupcommand.h"
#include "recordingmessages.h"

namespace {

struct Answer {
  QString fileName;      // typed into the dialog's file box; null leaves it alone
  bool letterLandscape;  // chosen in the Properties window
  bool confirm;          // OK, else Cancel
  QPoint pages{};        // from, to: "Pages from" chosen where not null
};

// Answers the print dialog and, through its Properties button, the page
// setup window that opens over it; the print dialog comes up as the modal
// window a second time once Properties has closed.
class SetupAnswer {
 public:
  explicit SetupAnswer(const Answer& answer) : answer_(answer), modal_([this](QWidget* modal) { handle(modal); }) {}

  int count() const { return modal_.count(); }
  // What the dialog's file box offered, and its note on the orientation.
  QString suggestion() const { return suggestion_; }
  QString note() const { return note_; }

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
      suggestion_ = fileBox->text();
      if (auto* note = print->findChild<QLabel*>(QStringLiteral("portraitNote"))) note_ = note->text();
      if (!answer_.fileName.isNull()) fileBox->setText(answer_.fileName);
      if (answer_.letterLandscape) {
        // Properties runs a modal loop of its own: clicked from the event
        // loop, so that this answer returns first.
        QTimer::singleShot(0, print->findChild<QPushButton*>(QStringLiteral("properties")), &QPushButton::click);
        return;
      }
    }
    if (!answer_.pages.isNull()) {
      print->findChild<QAbstractButton*>(QStringLiteral("printRange"))->click();
      print->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(answer_.pages.y());
      print->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(answer_.pages.x());
    }
    // As the user confirms: the dialog's own check of its fields would run
    // here, and a message box it opened would be the next modal window.
    auto* buttons = print->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    buttons->button(answer_.confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  }

  Answer answer_;
  QString suggestion_;
  QString note_;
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
  void initTestCase();
  void init();
  void setupIsKeptOrUndone_data();
  void setupIsKeptOrUndone();
  void earlierFileIsOfferedAndKept_data();
  void earlierFileIsOfferedAndKept();
  void pdfPaperFollowsTheLocale_data();
  void pdfPaperFollowsTheLocale();
  void confirmedSetupIsWhatTheNextPrintUses();
  void anExistingFileIsAskedAboutWhenPrinting_data();
  void anExistingFileIsAskedAboutWhenPrinting();
  void pageRangeIsKept();

 private:
  QTemporaryDir dir_;
};

// Before any test changes it: without printers the shared printer writes
// PDF on the paper of the user's locale.
void TestPrinterSetup::initTestCase() {
  if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has printers");
  QCOMPARE(CurrentPrinter::get().outputFormat(), QPrinter::PdfFormat);
  QVERIFY(
      CurrentPrinter::get().pageLayout().pageSize().isEquivalentTo(CurrentPrinter::defaultPaper(QLocale::system())));
}

void TestPrinterSetup::init() {
  QPrinter& printer = CurrentPrinter::get();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString());
  printer.setPrintRange(QPrinter::AllPages);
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
  // The dialog offers a file of its own when the printer has none yet
  // (the home folder here, print.pdf there on X11): confirmed untouched,
  // the print asks for the file rather than overwrite it unasked.
  QTest::newRow("OK on the dialog's own suggestion leaves the file to ask for")
      << QString() << false << true << QString() << a4 << portrait << true;
  QTest::newRow("OK on a folder leaves the file to ask for")
      << QDir::homePath() + u'/' << false << true << QString() << a4 << portrait << true;
  QTest::newRow("Cancel after changing everything") << chosen << true << false << QString() << a4 << portrait << true;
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
  QVERIFY(answer.note().contains(QStringLiteral("portrait")));
}

// A file the user typed in an earlier setup is offered again and stands
// when confirmed untouched; so does the one the last print asked for,
// which the next print asks about again.
void TestPrinterSetup::earlierFileIsOfferedAndKept_data() {
  QTest::addColumn<bool>("fromPrint");
  QTest::addColumn<bool>("asksForFile");
  QTest::newRow("typed in Print Setup") << false << false;
  QTest::newRow("asked for by the last print") << true << true;
}

void TestPrinterSetup::earlierFileIsOfferedAndKept() {
  QFETCH(bool, fromPrint);
  QFETCH(bool, asksForFile);
  const QString earlier = dir_.filePath(QStringLiteral("earlier.pdf"));
  if (fromPrint) {
    const auto previous = CurrentPrinter::setFileNameQuestion([&](QWidget*) { return earlier; });
    QVERIFY(CurrentPrinter::askFileName(nullptr));
    CurrentPrinter::setFileNameQuestion(previous);
  } else {
    SetupAnswer first({earlier, false, true});
    QVERIFY(PrinterSetupCommand::run(nullptr));
  }
  SetupAnswer again({QString(), false, true});
  QVERIFY(PrinterSetupCommand::run(nullptr));
  QCOMPARE(again.suggestion(), earlier);
  QCOMPARE(CurrentPrinter::get().outputFileName(), earlier);
  QCOMPARE(CurrentPrinter::needsFileName(), asksForFile);
}

void TestPrinterSetup::pdfPaperFollowsTheLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("paper");
  QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
  QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::A4);
  QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
  QTest::newRow("Switzerland") << "de_CH" << int(QPageSize::A4);
  QTest::newRow("C") << "C" << int(QPageSize::A4);
}

void TestPrinterSetup::pdfPaperFollowsTheLocale() {
  QFETCH(QString, locale);
  QFETCH(int, paper);
  QCOMPARE(int(CurrentPrinter::defaultPaper(QLocale(locale)).id()), paper);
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

void TestPrinterSetup::anExistingFileIsAskedAboutWhenPrinting_data() {
  QTest::addColumn<bool>("exists");
  QTest::addColumn<bool>("replace");
  QTest::addColumn<bool>("printed");
  QTest::newRow("new file: no question") << false << false << true;
  QTest::newRow("existing file, replaced") << true << true << true;
  QTest::newRow("existing file, kept") << true << false << false;
}

// OK in the setup only chooses the file, so it asks nothing about the
// printout that is there; the print that would write over it asks.
void TestPrinterSetup::anExistingFileIsAskedAboutWhenPrinting() {
  QFETCH(bool, exists);
  QFETCH(bool, replace);
  QFETCH(bool, printed);
  const QString path = dir_.filePath(QStringLiteral("last-%1-%2.pdf").arg(exists).arg(replace));
  if (exists) {
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("the last printout");
  }
  RecordingMessages messages({replace});
  SetupAnswer answer({path, false, true});
  QVERIFY(PrinterSetupCommand::run(nullptr));
  QCOMPARE(answer.count(), 1);
  QVERIFY(messages.texts.isEmpty());
  QCOMPARE(QFile::exists(path), exists);
  QVERIFY(!CurrentPrinter::needsFileName());

  QCOMPARE(CurrentPrinter::settleFileName(nullptr), printed);
  QCOMPARE(messages.questions,
           exists ? QStringList{QStringLiteral("The file %1 already exists. Do you want to replace it?").arg(path)}
                  : QStringList{});
  QCOMPARE(CurrentPrinter::get().outputFileName(), path);
}

void TestPrinterSetup::pageRangeIsKept() {
  Answer pages{QString(), false, true};
  pages.pages = QPoint(2, 3);
  SetupAnswer answer(pages);
  QVERIFY(PrinterSetupCommand::run(nullptr));
  const QPrinter& printer = CurrentPrinter::get();
  QCOMPARE(printer.printRange(), QPrinter::PageRange);
  QCOMPARE(printer.fromPage(), 2);
  QCOMPARE(printer.toPage(), 3);
  SetupAnswer all({QString(), false, true});
  QVERIFY(PrinterSetupCommand::run(nullptr));
  QCOMPARE(printer.printRange(), QPrinter::PageRange);
}

QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
