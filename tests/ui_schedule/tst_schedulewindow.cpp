// SPDX-License-Identifier: MIT
// The payment schedule window: the values it shows, how its two inputs
// work the table out again, what Copy and Export CSV hand on, columns that
// hold every value of a long schedule in every language, and the window
// as a keyboard and a screen reader use it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "accessibleevents.h"
#include "chartdata.h"
#include "chartview.h"
#include "exportfile.h"
#include "helpservice.h"
#include "monthformat.h"
#include "numericedit.h"
#include "schedulefixture.h"
#include "schedulemodel.h"

// Drives ScheduleWindow through its own input widgets, found by object name, and compares what
// comes out: labels, table rows, clipboard, exported files, printed captions' widths and what a
// screen reader is told. Most tests build a window, show it, change inputs and read the results at
// once; announcements and queued commands need the event loop first. Helpers such as RecordedHelp,
// Language and PaintCount change something for the whole application while they live, so they are
// created before the step they observe. ScheduleTerms is made a metatype here so that a column of
// test data can hold whole loans.
Q_DECLARE_METATYPE(quorvane::ScheduleTerms)

namespace {

// A missing label gives a text such as "<no rateValue>", so the failed comparison names the widget
// that was not found and the test does not crash on a null pointer.
QString labelText(const QWidget& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

QAction* action(const QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

NumericEdit* extraInput(const QWidget& window) { return window.findChild<NumericEdit*>(QStringLiteral("extraInput")); }

// A row past the end gives an empty list. The rows of test data for refused input rely on this:
// they expect an empty list because the table then has no rows.
QStringList rowTexts(const ScheduleModel& model, int row) {
  QStringList cells;
  if (row >= model.rowCount()) return cells;
  for (int c = 0; c < model.columnCount(); ++c) cells << model.index(row, c).data().toString();
  return cells;
}

// Commands run queued, from the event loop.
void trigger(QAction* command) {
  QVERIFY(command);
  QVERIFY(command->isEnabled());
  command->trigger();
  QCoreApplication::processEvents();
}

// Puts itself in place as the help backend for as long as it lives and notes the last request in
// place of opening help. It has to be created before the window is asked for help, and it reports
// each request as handled.
struct RecordedHelp final : HelpService::Backend {
  RecordedHelp() { HelpService::setBackend(this); }
  ~RecordedHelp() override { HelpService::setBackend(nullptr); }
  bool help(QWidget* asking, unsigned asked, quintptr topic) override {
    owner = asking;
    command = asked;
    data = topic;
    return true;
  }
  QWidget* owner = nullptr;
  unsigned command = 0;
  quintptr data = 0;
};

// The window's translation for a language, installed while it lives.
struct Language {
  explicit Language(const QString& name) {
    if (name != QStringLiteral("en")) {
      QVERIFY(translator.load(QStringLiteral("quorvane_%1").arg(name),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")));
      QCoreApplication::installTranslator(&translator);
    }
  }
  ~Language() { QCoreApplication::removeTranslator(&translator); }
  QTranslator translator;
};

// English uses the United States settings. The other languages share the decimal comma and the
// euro sign, but French groups digits with a narrow no-break space where the rest use a dot, which
// gives its amounts a different width.
quorvane::RegionalSettings regionalOf(const QString& language) {
  if (language == QStringLiteral("en")) return quorvane::RegionalSettings::unitedStates();
  const char* group = language == QStringLiteral("fr") ? "\u202F" : ".";
  return {",", group, "\u20AC", 3, 8};
}

QLocale localeOf(const QString& language) {
  return language == QStringLiteral("en") ? fixture::unitedStates() : QLocale(language);
}

// The widgets of a window that were painted more than once, by name.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCount() override { qApp->removeEventFilter(this); }
  // Reads the class and object name from the widgets themselves, so it may only be called while
  // the window's widgets are alive.
  QStringList paintedAgain() const {
    QStringList names;
    for (auto it = paints_.cbegin(); it != paints_.cend(); ++it)
      if (it.value() > 1)
        names << QStringLiteral("%1 %2").arg(QString::fromLatin1(it.key()->metaObject()->className()),
                                             it.key()->objectName());
    return names;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && (widget == &window_ || window_.isAncestorOf(widget)))
      ++paints_[widget];
    // Returning false lets each event go on to its widget; the filter only looks.
    return false;
  }

 private:
  QWidget& window_;
  QMap<const QWidget*, int> paints_;
};

// Where a cell's text is wider than its column the view cuts it with "…".
QStringList cutCells(const QTableView& table) {
  QStringList cut;
  QStyleOptionViewItem option;
  // Gives the option the table's own font and style, on which the width asked of the delegate
  // depends.
  option.initFrom(&table);
  const QAbstractItemModel& model = *table.model();
  // The grid line is drawn inside the column and takes one pixel from the text: a cell that needs
  // 80 pixels needs a column of 81.
  const int grid = table.showGrid() ? 1 : 0;
  for (int c = 0; c < model.columnCount(); ++c) {
    for (int r = 0; r < model.rowCount(); ++r) {
      const QModelIndex index = model.index(r, c);
      const int needed = table.itemDelegateForIndex(index)->sizeHint(option, index).width() + grid;
      if (needed > table.columnWidth(c)) {
        cut << QStringLiteral("row %1 \"%2\": %3 > %4")
                   .arg(r)
                   .arg(index.data().toString())
                   .arg(needed)
                   .arg(table.columnWidth(c));
        // One cell that is cut is enough to report the column; going on could add thousands of
        // lines for the same fault.
        break;
      }
    }
    // A header that highlights the sections of a selection draws them bold,
    // every caption at once while a row is selected.
    const QHeaderView& header = *table.horizontalHeader();
    QFont drawn = header.font();
    drawn.setBold(drawn.bold() || header.highlightSections());
    const QString caption = model.headerData(c, Qt::Horizontal).toString();
    const int margin = table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // The style's margin applies on both sides, so a caption 60 pixels wide with a margin of 4
    // needs 68.
    const int needed = QFontMetrics(drawn).horizontalAdvance(caption) + 2 * margin;
    if (needed > table.columnWidth(c))
      cut << QStringLiteral("header \"%1\": %2 > %3").arg(caption).arg(needed).arg(table.columnWidth(c));
  }
  return cut;
}

// "payment:amount" rows typed into a list of the terms, one cell at a time.
void typeRows(QWidget& window, const char* name, const QStringList& rows) {
  auto* table = window.findChild<QTableWidget*>(QString::fromLatin1(name));
  QVERIFY(table);
  for (const QString& entry : rows) {
    window.findChild<QPushButton*>(QString::fromLatin1(name) + QStringLiteral("AddButton"))->click();
    const int row = table->rowCount() - 1;
    table->item(row, 0)->setText(entry.section(u':', 0, 0));
    table->item(row, 1)->setText(entry.section(u':', 1));
  }
}

// Reads the bytes as they are, without changing line ends, so files can be compared exactly. The
// marker for a missing file keeps it apart from an empty one.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

// The slots ending in _data fill the table of rows for the test they are named after. Values that
// the tests share, such as the languages, are repeated in each, so a language added to one has to
// be added to the others as well.
class TestScheduleWindow : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void monthFormatDropsTheDay_data();
  void monthFormatDropsTheDay();
  void showsTheFourValues_data();
  void showsTheFourValues();
  void titleNamesTheLoan_data();
  void titleNamesTheLoan();
  void inputsWorkTheScheduleOutAgain_data();
  void inputsWorkTheScheduleOutAgain();
  void copyPutsTextAndHtml();
  void copyKeyFollowsTheFocus_data();
  void copyKeyFollowsTheFocus();
  void f1OpensItsHelpTopic();
  void exportWritesTheCommandLinesCsv_data();
  void exportWritesTheCommandLinesCsv();
  void columnsHoldTheWholeScheduleInEveryLanguage_data();
  void columnsHoldTheWholeScheduleInEveryLanguage();
  void anExtraPaymentFitsWithoutScrolling_data();
  void anExtraPaymentFitsWithoutScrolling();
  void keyboardAndScreenReaderReachEveryCommand();
  void termsWorkTheScheduleOutAgain_data();
  void termsWorkTheScheduleOutAgain();
  void rowAndReadoutFollowEachOther_data();
  void rowAndReadoutFollowEachOther();
  void firstDayFollowsTheFirstMonth();
  void exportWritesPlainDaysInEveryLocale();
  void exportWithTermsIsTheCommandLinesFile();
  void aChangedTermIsSpoken_data();
  void aChangedTermIsSpoken();
  void everyMnemonicIsTheOnlyOne_data();
  void everyMnemonicIsTheOnlyOne();
  void screenReaderHearsCellsWithTheirHeaders();
  void opensWithOnePaint_data();
  void opensWithOnePaint();

 private:
  // Holds the exported files of all tests until the run ends. A test that depends on what was in a
  // file before has to set that up itself.
  QTemporaryDir dir_;
};

// The file name questions capture a test's local variables by reference, so they must not outlast
// it. This runs after a failed test too.
void TestScheduleWindow::cleanup() { ExportFile::setFileNameQuestion({}); }

// The month keeps the order and the separator of the locale's short date, with two digits for the
// month and four for the year. A locale that writes month names keeps the name, as the C locale
// does.
void TestScheduleWindow::monthFormatDropsTheDay_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("format");
  QTest::newRow("day first, short year") << "en_US"
                                         << "MM/yyyy";
  QTest::newRow("day first, dots") << "de_DE"
                                   << "MM.yyyy";
  QTest::newRow("day last") << "sv_SE"
                            << "yyyy-MM";
  QTest::newRow("day last with its separators") << "hu_HU"
                                                << "yyyy. MM";
  QTest::newRow("month name") << "C"
                              << "MMM yyyy";
}

void TestScheduleWindow::monthFormatDropsTheDay() {
  QFETCH(QString, locale);
  QFETCH(QString, format);
  QCOMPARE(MonthFormat::of(QLocale(locale)), format);
}

// The term is shown in months in both rows, while the window title, checked in the same test,
// turns 360 months into 30 years.
void TestScheduleWindow::showsTheFourValues_data() {
  QTest::addColumn<bool>("european");
  QTest::addColumn<QStringList>("values");
  QTest::newRow("United States") << false << QStringList{"$150,000.00", "8.75%", "360 months", "$1,180.05"};
  QTest::newRow("decimal comma, symbol after")
      << true << QStringList{"150.000,00 EUR", "8,75%", "360 months", "1.180,05 EUR"};
}

void TestScheduleWindow::showsTheFourValues() {
  QFETCH(bool, european);
  QFETCH(QStringList, values);
  // Two settings work together: the regional settings shape the amounts and the rate, and the
  // locale shapes the dates. Both are switched to see that none of the shown values stays in the
  // other notation.
  const quorvane::RegionalSettings regional =
      european ? quorvane::RegionalSettings{",", ".", "EUR", 3, 8} : quorvane::RegionalSettings::unitedStates();
  const auto window =
      fixture::window(regional, european ? QLocale(QLocale::German, QLocale::Germany) : fixture::unitedStates());
  const QStringList shown{labelText(*window, "loanValue"), labelText(*window, "rateValue"),
                          labelText(*window, "termValue"), labelText(*window, "paymentValue")};
  QCOMPARE(shown, values);
  QCOMPARE(rowTexts(*window->model(), 0).value(1), european ? QStringLiteral("01.2026") : QStringLiteral("01/2026"));
  // The title leaves out the cents of a whole amount, so $150,000.00 in the label is $150,000
  // here.
  QCOMPARE(window->windowTitle(), european ? QStringLiteral("Payment Schedule: 150.000 EUR at 8,75% for 30 years")
                                           : QStringLiteral("Payment Schedule: $150,000 at 8.75% for 30 years"));
}

// Cents appear in the title only where there are some. The term is told in years if it divides by
// 12, so 360 gives 30 years and 12 gives 1 year, while 185 is 15 years and 5 months and stays in
// months.
void TestScheduleWindow::titleNamesTheLoan_data() {
  QTest::addColumn<QString>("loan");
  QTest::addColumn<int>("months");
  QTest::addColumn<QString>("title");
  QTest::newRow("cents") << "150000.50" << 360 << "Payment Schedule: $150,000.50 at 8.75% for 30 years";
  QTest::newRow("one year") << "10000" << 12 << "Payment Schedule: $10,000 at 8.75% for 1 year";
  QTest::newRow("months of no whole year") << "10000" << 185 << "Payment Schedule: $10,000 at 8.75% for 185 months";
  QTest::newRow("one month") << "900" << 1 << "Payment Schedule: $900 at 8.75% for 1 month";
}

void TestScheduleWindow::titleNamesTheLoan() {
  QFETCH(QString, loan);
  QFETCH(int, months);
  QFETCH(QString, title);
  const auto terms = quorvane::ScheduleTerms::fromTexts(loan.toStdString(), "8.75", months, "1180.05", "", {2026, 1});
  ScheduleWindow window(terms, QStringLiteral("8.75"), quorvane::RegionalSettings::unitedStates(),
                        fixture::unitedStates());
  QCOMPARE(window.windowTitle(), title);
}

// In the first payment, 150,000 at 8.75% for a month is 1,093.75 interest, which leaves 86.30 of
// the 1,180.05 as principal. The Principal column includes the extra payment: with 200 extra it
// shows 286.30, and the balance falls to 149,713.70.
void TestScheduleWindow::inputsWorkTheScheduleOutAgain_data() {
  QTest::addColumn<QString>("extra");
  QTest::addColumn<QDate>("firstMonth");
  QTest::addColumn<QStringList>("firstRow");
  QTest::addColumn<QString>("totals");
  QTest::addColumn<QString>("savings");
  QTest::addColumn<QString>("problem");
  QTest::addColumn<QString>("spoken");  // once the typing pauses
  const QDate january(2026, 1, 1);
  // Nothing is expected to be spoken, because both inputs are set to the values they already had.
  QTest::newRow("no extra payment: no Extra column")
      << "" << january << QStringList{"1", "01/2026", "$1,180.05", "$1,093.75", "$86.30", "$149,913.70"}
      << "360 payments, $424,818.86 paid in all, $274,818.86 of it interest; paid off 12/2055"
      << ""
      << ""
      << "";
  // The savings are spoken before the totals, one line each. They compare with the plain loan:
  // 274,818.86 - 148,766.24 = 126,052.62.
  QTest::newRow("extra payment")
      << "200" << january << QStringList{"1", "01/2026", "$1,180.05", "$1,093.75", "$286.30", "$200.00", "$149,713.70"}
      << "217 payments, $298,766.24 paid in all, $148,766.24 of it interest; paid off 01/2044"
      << "Paid off 143 months early, saving $126,052.62 in interest"
      << ""
      << "Paid off 143 months early, saving $126,052.62 in interest\n"
         "217 payments, $298,766.24 paid in all, $148,766.24 of it interest; paid off 01/2044";
  QTest::newRow("one month sooner")
      << "1" << january << QStringList{"1", "01/2026", "$1,180.05", "$1,093.75", "$87.30", "$1.00", "$149,912.70"}
      << "359 payments, $423,445.47 paid in all, $273,445.47 of it interest; paid off 11/2055"
      << "Paid off 1 month early, saving $1,373.39 in interest"
      << ""
      << "Paid off 1 month early, saving $1,373.39 in interest\n"
         "359 payments, $423,445.47 paid in all, $273,445.47 of it interest; paid off 11/2055";
  // Half a dollar a month saves interest but no whole month, so the message has its own wording
  // instead of "0 months early".
  QTest::newRow("cents, no month sooner")
      << "0.5" << january << QStringList{"1", "01/2026", "$1,180.05", "$1,093.75", "$86.80", "$0.50", "$149,913.20"}
      << "360 payments, $424,129.71 paid in all, $274,129.71 of it interest; paid off 12/2055"
      << "Paid off in the same month, saving $689.15 in interest"
      << ""
      << "Paid off in the same month, saving $689.15 in interest\n"
         "360 payments, $424,129.71 paid in all, $274,129.71 of it interest; paid off 12/2055";
  // Moving the first month changes dates and no amounts: 360 payments from 06/2030 end in 05/2060.
  QTest::newRow("first month moved")
      << "" << QDate(2030, 6, 1) << QStringList{"1", "06/2030", "$1,180.05", "$1,093.75", "$86.30", "$149,913.70"}
      << "360 payments, $424,818.86 paid in all, $274,818.86 of it interest; paid off 05/2060"
      << ""
      << ""
      << "360 payments, $424,818.86 paid in all, $274,818.86 of it interest; paid off 05/2060";
  // Refused input leaves no row, no totals and no savings. The problem is shown and spoken in the
  // same words.
  QTest::newRow("pasted text") << "12a" << january << QStringList{} << ""
                               << ""
                               << "The extra payment \"12a\" is not an amount that can be used."
                               << "The extra payment \"12a\" is not an amount that can be used.";
  QTest::newRow("below zero") << "-5" << january << QStringList{} << ""
                              << ""
                              << "The extra payment must be 0 or more."
                              << "The extra payment must be 0 or more.";
}

void TestScheduleWindow::inputsWorkTheScheduleOutAgain() {
  QFETCH(QString, extra);
  QFETCH(QDate, firstMonth);
  QFETCH(QStringList, firstRow);
  QFETCH(QString, totals);
  QFETCH(QString, savings);
  QFETCH(QString, problem);
  QFETCH(QString, spoken);
  const auto window = fixture::window();
  // isVisible() is true only for widgets of a shown window, so the checks of the problem and
  // savings labels need this.
  window->show();
  // Typed into the first input only where it is an ordinary amount; any
  // other text can only be pasted.
  extraInput(*window)->setText(extra);
  window->findChild<QDateEdit*>(QStringLiteral("firstMonthInput"))->setDate(firstMonth);
  QCOMPARE(window->problem(), problem);
  QCOMPARE(window->findChild<QLabel*>(QStringLiteral("problemLabel"))->isVisible(), !problem.isEmpty());
  // There is a schedule exactly when there is no problem, and the commands that hand it on follow
  // the same rule below.
  QCOMPARE(window->schedule() != nullptr, problem.isEmpty());
  QCOMPARE(rowTexts(*window->model(), 0), firstRow);
  QCOMPARE(labelText(*window, "totalsLabel"), totals);
  QCOMPARE(labelText(*window, "savingsLabel"), savings);
  QCOMPARE(window->findChild<QLabel*>(QStringLiteral("savingsLabel"))->isVisible(), !savings.isEmpty());
  for (const char* name : {"copyAction", "exportAction", "printPreviewAction", "printAction"}) {
    QCOMPARE(action(*window, name)->isEnabled(), problem.isEmpty());
  }
  // The announcement waits until the typing pauses, unlike the labels, which change at once. The
  // macro therefore keeps checking until the text arrives or its time runs out.
  QTRY_COMPARE(fixture::announcement(*window), spoken);
}

// The whole table as shown: the header, a line a payment, each year's
// subtotal and the totals, in both formats.
void TestScheduleWindow::copyPutsTextAndHtml() {
  const auto window = fixture::window();
  window->show();
  trigger(action(*window, "copyAction"));
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  // Checks the clipboard's data before using it, as the lines below read both formats.
  QVERIFY(copied && copied->hasText() && copied->hasHtml());
  const QStringList lines = copied->text().split(u'\n');
  // The header, 360 payments, 30 subtotals and the total are 392 lines; splitting after the last
  // line end adds an empty one.
  QCOMPARE(lines.size(), 1 + 360 + 30 + 1 + 1);  // the last line ends too
  QCOMPARE(lines[0], QStringLiteral("No.\tDate\tPayment\tInterest\tPrincipal\tBalance"));
  QCOMPARE(lines[1], QStringLiteral("1\t01/2026\t$1,180.05\t$1,093.75\t$86.30\t$149,913.70"));
  QCOMPARE(lines[13], QStringLiteral("Year 1\t\t$14,160.60\t$13,082.46\t$1,078.14\t$148,921.86"));
  QCOMPARE(lines[390], QStringLiteral("Year 30\t\t$14,161.46\t$649.01\t$13,512.45\t$0.00"));
  // The balance has no total, yet its empty cell is kept at the end of the line.
  QCOMPARE(lines[391], QStringLiteral("Total\t\t$424,818.86\t$274,818.86\t$150,000.00\t"));
  const QString html = copied->html();
  QCOMPARE(html.count(QStringLiteral("<tr>")), 392);
  QVERIFY(html.startsWith(QStringLiteral("<table>\n<tr><th>No.</th><th>Date</th><th>Payment</th>")));
  QVERIFY(html.contains(QStringLiteral("<tr><td>1</td><td>01/2026</td><td>$1,180.05</td>")));
  QVERIFY(html.contains(QStringLiteral("<tr><td>Total</td><td></td><td>$424,818.86</td>")));
}

// Ctrl+C means two things: with the focus in the table it copies the whole schedule, and in the
// input it copies the selected text like any edit. The table's header includes Extra because 25
// was typed first.
void TestScheduleWindow::copyKeyFollowsTheFocus_data() {
  QTest::addColumn<bool>("inInput");
  QTest::addColumn<QString>("firstLine");
  QTest::newRow("in the table") << false << "No.\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance";
  QTest::newRow("in the extra payment") << true << "25";
}

void TestScheduleWindow::copyKeyFollowsTheFocus() {
  QFETCH(bool, inInput);
  QFETCH(QString, firstLine);
  const auto window = fixture::window();
  window->show();
  // Key presses for shortcuts and the focus need an active window, so the test waits for it.
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  NumericEdit* input = extraInput(*window);
  QTest::keyClicks(input, QStringLiteral("25"));
  QWidget* focus =
      inInput ? static_cast<QWidget*>(input) : window->findChild<QTableView*>(QStringLiteral("scheduleTable"));
  focus->setFocus();
  // An edit copies only its selection; without one, Ctrl+C would leave the clipboard as it was.
  if (inInput) input->selectAll();
  // Emptied so that text left by an earlier test or row cannot pass for the result of this one.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QCOMPARE(QGuiApplication::clipboard()->text().section(u'\n', 0, 0), firstLine);
}

void TestScheduleWindow::f1OpensItsHelpTopic() {
  // Declared before the window so that it is still in place whenever the window asks for help.
  RecordedHelp help;
  const auto window = fixture::window();
  window->show();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F1);
  QCoreApplication::processEvents();
  QCOMPARE(help.owner, window.get());
  // The window asks for its own topic by context number, and names itself as the owner of the
  // help.
  QCOMPARE(help.command, unsigned(HelpService::kContext));
  QCOMPARE(help.data, quintptr(ScheduleWindow::kHelpContext));
}

void TestScheduleWindow::exportWritesTheCommandLinesCsv_data() {
  QTest::addColumn<bool>("answered");
  QTest::newRow("file chosen") << true;
  QTest::newRow("dialog cancelled") << false;
}

// The file the command line writes for the same loan, byte for byte; a
// cancelled question leaves an existing file alone.
void TestScheduleWindow::exportWritesTheCommandLinesCsv() {
  QFETCH(bool, answered);
  const QString path = dir_.filePath(QStringLiteral("schedule.csv"));
  // Each row starts from the same short file, whatever the row before left behind. The chosen file
  // must then be replaced as a whole, with nothing of "before" remaining, and the cancelled one
  // must stay untouched.
  QFile::remove(path);
  QFile existing(path);
  QVERIFY(existing.open(QIODevice::WriteOnly));
  existing.write("before\n");
  // Closing writes the bytes out before the window opens the same path.
  existing.close();
  QString suggested;
  ExportFile::setFileNameQuestion([&](QWidget*, const QString& name) {
    suggested = name;
    // An empty path stands for a cancelled dialog. The suggested name is noted in both cases,
    // since it is offered before the user answers.
    return answered ? path : QString();
  });
  const auto window = fixture::window();
  window->show();
  trigger(action(*window, "exportAction"));
  QCOMPARE(suggested, QStringLiteral("schedule.csv"));
  QCOMPARE(fileBytes(path),
           answered ? fileBytes(QStringLiteral(QUORVANE_GOLDEN_DIR "/schedule-150000.csv")) : QByteArray("before\n"));
  // After a cancelled question the status stays empty, so the user is not told of a file that was
  // not written.
  QCOMPARE(window->statusText(),
           answered ? QStringLiteral("Saved the schedule to %1").arg(QDir::toNativeSeparators(path)) : QString());
}

// One row for each language, as captions and number formats differ in width between them.
void TestScheduleWindow::columnsHoldTheWholeScheduleInEveryLanguage_data() {
  QTest::addColumn<QString>("language");
  for (const char* language : {"en", "de", "fr", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
}

// 999 years of a payment below the interest: the balance grows to hundreds
// of millions only in the last years, which no look at the first rows sees.
void TestScheduleWindow::columnsHoldTheWholeScheduleInEveryLanguage() {
  QFETCH(QString, language);
  const Language translation(language);
  // The first month's interest on 999,999 at 0.5% is about 416.67, while 95 and 5 extra pay only
  // 100, so the balance grows by some 316 in the first month and faster later. 11988 months are
  // the 999 years.
  const auto terms = quorvane::ScheduleTerms::fromTexts("999999", "0.5", 11988, "95", "5", {2026, 1});
  ScheduleWindow window(terms, QStringLiteral("0.5"), regionalOf(language), localeOf(language));
  // The window is a local variable here. Were it to delete itself on closing, it would be
  // destroyed a second time at the end of the test.
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  const QTableView& table = *window.table();
  QCOMPARE(table.model()->columnCount(), 7);
  // 11988 payments, 999 yearly subtotals and the line of totals make 12988 rows.
  QCOMPARE(table.model()->rowCount(), 11988 + 999 + 1);
  QCOMPARE(cutCells(table), QStringList());
}

void TestScheduleWindow::anExtraPaymentFitsWithoutScrolling_data() {
  QTest::addColumn<QString>("language");
  for (const char* language : {"en", "de", "fr", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
}

// The window opens wide enough for the Extra column that typing an extra
// payment adds, and for every caption, value and button in full.
void TestScheduleWindow::anExtraPaymentFitsWithoutScrolling() {
  QFETCH(QString, language);
  const Language translation(language);
  ScheduleWindow window(fixture::terms(), QStringLiteral("8.75"), regionalOf(language), localeOf(language));
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The extra payment is typed only after the window has appeared, so the window must have chosen
  // its width without knowing that a seventh column would come.
  extraInput(window)->setText(QStringLiteral("200"));
  QCoreApplication::processEvents();
  QCOMPARE(window.model()->columnCount(), 7);
  QCOMPARE(cutCells(*window.table()), QStringList());
  // A maximum of 0 means that the table has nothing to scroll sideways.
  QCOMPARE(window.table()->horizontalScrollBar()->maximum(), 0);
  // The terms fit a small screen's work area in every language.
  QVERIFY2(
      window.findChild<QWidget*>(QStringLiteral("termsPanel"))->minimumSizeHint().width() <
          window.screen()->availableGeometry().width() - 40,
      qPrintable(QString::number(window.findChild<QWidget*>(QStringLiteral("termsPanel"))->minimumSizeHint().width())));
  QStringList clipped;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    // Labels that wrap may be narrower than their text in one line, and empty ones have nothing to
    // cut, so both are left out. Buttons are checked whatever they say.
    const bool text =
        (label && !label->wordWrap() && !label->text().isEmpty()) || qobject_cast<const QPushButton*>(widget);
    // Hidden widgets have no final size yet, so only visible ones are compared with the width they
    // ask for.
    if (text && widget->isVisible() && widget->width() < widget->sizeHint().width())
      clipped << widget->objectName() + u' ' +
                     (label ? label->text() : qobject_cast<const QPushButton*>(widget)->text());
  }
  // The captions of the two lists are sections of a header and not widgets of their own, so the
  // loop above does not see them.
  for (const char* list : {"lumpSumTable", "rateChangeTable"}) {
    const QHeaderView& header = *window.findChild<QTableView*>(QString::fromLatin1(list))->horizontalHeader();
    for (int c = 0; c < header.count(); ++c) {
      if (header.sectionSize(c) < header.sectionSizeHint(c))
        clipped << QString::fromLatin1(list) + u' ' + header.model()->headerData(c, Qt::Horizontal).toString();
    }
  }
  QCOMPARE(clipped, QStringList());
}

void TestScheduleWindow::keyboardAndScreenReaderReachEveryCommand() {
  const auto window = fixture::window();
  window->show();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));

  // Left to right, top to bottom: the inputs, the terms (the day of the
  // first payment only where payments fall on days), the table, the
  // commands (a date input's own line edit is part of it).
  QStringList order;
  QWidget* widget = extraInput(*window);
  do {
    // Keeps what Tab would stop at: widgets that take the focus by Tab and are visible and
    // enabled. The chain also holds labels and containers, and Qt's own inner widgets, whose names
    // start with qt_.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window.get()) && widget->isEnabled() &&
        !widget->objectName().startsWith(QStringLiteral("qt_")))
      order << widget->objectName();
    // The focus chain is a ring, so following it from the first input leads back there and ends
    // the loop.
    widget = widget->nextInFocusChain();
  } while (widget != extraInput(*window));
  QCOMPARE(order, (QStringList{"extraInput",
                               "firstMonthInput",
                               "chartPlacementInput",
                               "frequencyInput",
                               "compoundingInput",
                               "feesInput",
                               "lumpSumTable",
                               "lumpSumTableAddButton",
                               "lumpSumTableRemoveButton",
                               "rateChangeTable",
                               "rateChangeTableAddButton",
                               "rateChangeTableRemoveButton",
                               "scheduleTable",
                               "chartView",
                               "totalsLabel",
                               "costLabel",
                               "copyButton",
                               "exportButton",
                               "exportChartButton",
                               "printPreviewButton",
                               "printButton",
                               "compareButton",
                               "helpButton",
                               "closeButton"}));

  auto* table = window->table();
  // Starts from a cell in the middle of the table, so that Tab is seen to leave the table for the
  // chart and not to move on to the next cell.
  table->setFocus();
  table->setCurrentIndex(table->model()->index(5, 2));
  QTest::keyClick(table, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("chartView"));

  auto* copy = window->findChild<QPushButton*>(QStringLiteral("copyButton"));
  QCOMPARE(copy->text(), QStringLiteral("&Copy"));
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(copy);
  // The name read aloud has no ampersand, although the button's text has one for its mnemonic. The
  // key bindings list the mnemonic first and the shortcut of the command after it.
  QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Copy"));
  QCOMPARE(button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
           (QStringList{"Alt+C", "Ctrl+C"}));
  // Cleared so that the check below sees the text put there by Alt+C alone.
  QGuiApplication::clipboard()->clear();
  // A mnemonic presses its button as a click shows it, a moment later.
  QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
  QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("No.\tDate")));

  QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name), QStringLiteral("Payment schedule"));
  QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
}

// Each row gives the loan, what is chosen in the terms, and the texts expected from it. Lump sums
// and rate changes are written as payment and value, split at the colon when they are typed in.
void TestScheduleWindow::termsWorkTheScheduleOutAgain_data() {
  QTest::addColumn<quorvane::ScheduleTerms>("loan");
  QTest::addColumn<int>("frequency");
  QTest::addColumn<int>("compounding");
  QTest::addColumn<QDate>("firstDay");
  QTest::addColumn<QString>("fees");
  QTest::addColumn<QString>("extra");
  QTest::addColumn<QStringList>("lumps");
  QTest::addColumn<QStringList>("changes");
  QTest::addColumn<QStringList>("firstRow");
  QTest::addColumn<QString>("totals");
  QTest::addColumn<QString>("cost");
  QTest::addColumn<QString>("savings");
  QTest::addColumn<QString>("problem");

  using quorvane::Compounding;
  using quorvane::PaymentFrequency;
  const auto house = quorvane::ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2027, 1});
  const QDate day(2027, 1, 15);
  const int monthly = int(PaymentFrequency::Monthly);
  // Thirty years of 26 payments make 780. The interest of the first is 150,000 × 0.0875 / 26 =
  // 504.81, and the payment of 544.42 is worked out for the period, so 39.61 goes to the
  // principal.
  QTest::newRow("biweekly, compounded each period, fees")
      << house << int(PaymentFrequency::Biweekly) << int(Compounding::Period) << day << "3000"
      << "" << QStringList{} << QStringList{}
      << QStringList{"1", "01/15/2027", "$544.42", "$504.81", "$39.61", "$149,960.39"}
      << "780 payments, $424,645.74 paid in all, $274,645.74 of it interest; paid off 11/24/2056"
      << "Payment per period: $544.42; APR: 8.974%; effective annual rate: 9.128%"
      << ""
      << "";
  // Without the additions there would be 1560 weekly payments, 30 times 52; 1075 are left, 485
  // fewer. The first principal of 39.86 is 19.86 of the regular payment and the 20 extra.
  QTest::newRow("weekly with an extra payment and lump sums at one payment")
      << house << int(PaymentFrequency::Weekly) << int(Compounding::Monthly) << day << "1500"
      << "20" << QStringList{"10:3000", "10:2000"} << QStringList{}
      << QStringList{"1", "01/15/2027", "$271.56", "$251.70", "$39.86", "$20.00", "$149,960.14"}
      << "1075 payments, $318,321.83 paid in all, $168,321.83 of it interest; paid off 08/16/2047"
      << "Payment per period: $271.56; APR: 8.836%; effective annual rate: 9.110%"
      << "Paid off 485 payments early, saving $105,303.97 in interest"
      << "";
  // Half of 1,180.05 is 590.025, rounded to 590.03. The loan ends well before 780 payments, yet no
  // saving is shown, since that line is about extra payments and lump sums.
  QTest::newRow("accelerated biweekly: half the monthly payment")
      << house << int(PaymentFrequency::AcceleratedBiweekly) << int(Compounding::Monthly) << day << "3000"
      << "" << QStringList{} << QStringList{}
      << QStringList{"1", "01/15/2027", "$590.03", "$503.82", "$86.21", "$149,913.79"}
      << "574 payments, $338,443.02 paid in all, $188,443.02 of it interest; paid off 01/01/2049"
      << "Payment per period: $590.03; APR: 8.997%; effective annual rate: 9.110%"
      << ""
      << "";
  // Half a year's 3% is spread over six months: the sixth root of 1.03 less 1 is about 0.49386%,
  // so 100,000 bears 493.86 in the first month. Twice 3% compounded gives the effective 6.090%.
  // The payment is worked out again as 639.81 in place of the 644.30 passed in.
  QTest::newRow("Canadian mortgage: semi-annual compounding")
      << quorvane::ScheduleTerms::fromTexts("100000", "6", 300, "644.30", "", {2027, 1}) << monthly
      << int(Compounding::Semiannual) << day << ""
      << "" << QStringList{} << QStringList{}
      << QStringList{"1", "01/2027", "$639.81", "$493.86", "$145.95", "$99,854.05"}
      << "300 payments, $191,940.85 paid in all, $91,940.85 of it interest; paid off 12/2051"
      << "Payment per period: $639.81; APR: 5.926%; effective annual rate: 6.090%"
      << ""
      << "";
  // A lump sum can name its payment by number or by month. It also brings in the Extra column,
  // which is why the first row has seven cells with $0.00 in it, although no extra payment was
  // typed.
  QTest::newRow("lump sums by number and by month, fees")
      << house << monthly << int(Compounding::Monthly) << day << "2500"
      << "" << QStringList{"12:10000", "03/2030:5000"} << QStringList{}
      << QStringList{"1", "01/2027", "$1,180.05", "$1,093.75", "$86.30", "$0.00", "$149,913.70"}
      << "259 payments, $319,884.47 paid in all, $169,884.47 of it interest; paid off 07/2048"
      << "Payment per period: $1,180.05; APR: 8.936%; effective annual rate: 9.110%"
      << "Paid off 101 months early, saving $104,934.39 in interest"
      << "";
  // Five years are 60 payments, so the new rate of 7% starts with number 61. The first row and the
  // payment per period are still those of the starting rate.
  QTest::newRow("adjustable rate recast after five years, fees")
      << quorvane::ScheduleTerms::fromTexts("200000", "5", 360, "1073.64", "", {2027, 1}) << monthly
      << int(Compounding::Monthly) << day << "2000"
      << "" << QStringList{} << QStringList{"61:7"}
      << QStringList{"1", "01/2027", "$1,073.64", "$833.33", "$240.31", "$199,759.69"}
      << "360 payments, $453,837.29 paid in all, $253,837.29 of it interest; paid off 12/2056"
      << "Payment per period: $1,073.64; APR: 6.309%; effective annual rate: 5.116%"
      << ""
      << "";
  // Fees equal to the loan are already refused, as they have to be less than it.
  QTest::newRow("fees as large as the loan") << house << monthly << int(Compounding::Monthly) << day << "150000"
                                             << "" << QStringList{} << QStringList{} << QStringList{} << ""
                                             << ""
                                             << ""
                                             << "The fees must be 0 or more and less than the loan.";
  // Thirty years from 9990 would run past the last year the calendar can show, so the terms are
  // refused before a schedule is made.
  QTest::newRow("payments past the calendar")
      << house << int(PaymentFrequency::Weekly) << int(Compounding::Monthly) << QDate(9990, 1, 4) << ""
      << "" << QStringList{} << QStringList{} << QStringList{} << ""
      << ""
      << ""
      << "The last payment would fall after 31 December 9999: choose an earlier first payment.";
  // The first payment uses the loan's own rate, so changes are accepted from payment 2 up to the
  // last, here 360.
  QTest::newRow("a rate change at the first payment")
      << house << monthly << int(Compounding::Monthly) << day << ""
      << "" << QStringList{} << QStringList{"1:7"} << QStringList{} << ""
      << ""
      << ""
      << "Rate change 1: a new rate starts with one of the payments from 2 to 360.";
}

// What the user chooses in the terms works the schedule out again at once,
// as the extra payment does; a term the schedule cannot use is told and the
// table is left empty.
void TestScheduleWindow::termsWorkTheScheduleOutAgain() {
  QFETCH(quorvane::ScheduleTerms, loan);
  QFETCH(int, frequency);
  QFETCH(int, compounding);
  QFETCH(QDate, firstDay);
  QFETCH(QString, fees);
  QFETCH(QString, extra);
  QFETCH(QStringList, lumps);
  QFETCH(QStringList, changes);
  QFETCH(QStringList, firstRow);
  QFETCH(QString, totals);
  QFETCH(QString, cost);
  QFETCH(QString, savings);
  QFETCH(QString, problem);
  ScheduleWindow window(loan, QStringLiteral("8.75"), quorvane::RegionalSettings::unitedStates(),
                        fixture::unitedStates());
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  // Set while the loan is still monthly. Once payments fall on days, this input is disabled and
  // the day below decides the first payment.
  window.findChild<QDateEdit*>(QStringLiteral("firstMonthInput"))->setDate(QDate(2027, 1, 1));
  fixture::choose(window, "frequencyInput", frequency);
  fixture::choose(window, "compoundingInput", compounding);
  window.findChild<QDateEdit*>(QStringLiteral("firstDateInput"))->setDate(firstDay);
  window.findChild<NumericEdit*>(QStringLiteral("feesInput"))->setText(fees);
  extraInput(window)->setText(extra);
  // The lists come last, after the frequency is chosen, so that payment numbers are read against
  // the schedule they belong to.
  typeRows(window, "lumpSumTable", lumps);
  typeRows(window, "rateChangeTable", changes);
  QCOMPARE(window.problem(), problem);
  QCOMPARE(rowTexts(*window.model(), 0), firstRow);
  QCOMPARE(labelText(window, "totalsLabel"), totals);
  QCOMPARE(labelText(window, "costLabel"), cost);
  QCOMPARE(labelText(window, "savingsLabel"), savings);
  // Every frequency other than monthly pays on days. The month input is then of no use and is
  // disabled, and the caption no longer speaks of a monthly payment.
  const bool dated = frequency != int(quorvane::PaymentFrequency::Monthly);
  QCOMPARE(window.findChild<QDateEdit*>(QStringLiteral("firstMonthInput"))->isEnabled(), !dated);
  QCOMPARE(window.findChild<QLabel*>(QStringLiteral("extraCaption"))->text(),
           dated ? QStringLiteral("&Extra payment:") : QStringLiteral("&Extra monthly payment:"));
  // A refused loan has an empty table, so the widths are checked only where there are values.
  if (problem.isEmpty()) QCOMPARE(cutCells(*window.table()), QStringList());
}

void TestScheduleWindow::rowAndReadoutFollowEachOther_data() {
  QTest::addColumn<int>("frequency");
  QTest::addColumn<QDate>("readout");
  QTest::addColumn<int>("row");  // the first payment of that month
  // March 2028 is the 15th payment from January 2027, which is index 14; the subtotal of the first
  // year at row 12 moves it to row 15.
  QTest::newRow("monthly: the month's payment")
      << int(quorvane::PaymentFrequency::Monthly) << QDate(2028, 3, 1) << 14 + 1;  // after the first year's subtotal
  // Weekly payments from January 15 fall on January 15, 22 and 29 and on February 5, 12, 19 and
  // 26, which are rows 0 to 6, so March 5 is row 7.
  QTest::newRow("weekly: the month's first payment")
      << int(quorvane::PaymentFrequency::Weekly) << QDate(2027, 3, 1) << 7;  // 03/05/2027
}

// Selecting a row moves the readout to its month; moving the readout
// selects the first row of the month it shows.
void TestScheduleWindow::rowAndReadoutFollowEachOther() {
  QFETCH(int, frequency);
  QFETCH(QDate, readout);
  QFETCH(int, row);
  ScheduleWindow window(fixture::terms(), QStringLiteral("8.75"), quorvane::RegionalSettings::unitedStates(),
                        fixture::unitedStates());
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  window.findChild<QDateEdit*>(QStringLiteral("firstMonthInput"))->setDate(QDate(2027, 1, 1));
  window.findChild<QDateEdit*>(QStringLiteral("firstDateInput"))->setDate(QDate(2027, 1, 15));
  fixture::choose(window, "frequencyInput", frequency);
  auto* chart = window.findChild<ChartView*>(QStringLiteral("chartView"));
  QTableView* table = window.table();

  // The readout is moved from code first; the table has to follow without being touched. Months
  // are passed as one running number, so the next month is the number plus one, as used at the end
  // of the test.
  chart->setReadoutMonth(ChartData::ordinal({readout.year(), readout.month()}));
  QCOMPARE(table->currentIndex().row(), row);
  // The current cell and the selection are two things in a Qt table, so both are checked to be on
  // the same row.
  QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), row);
  QVERIFY(rowTexts(*window.model(), row).value(1).startsWith(readout.toString(QStringLiteral("MM/"))));

  // A year's subtotal shows the month of its last payment.
  const int subtotal = frequency == int(quorvane::PaymentFrequency::Monthly) ? 12 : 52;
  QCOMPARE(window.model()->rowKind(subtotal), ScheduleModel::RowKind::YearTotal);
  table->setCurrentIndex(window.model()->index(subtotal, 0));
  // The row above the subtotal is the year's last payment, and its month is the one the chart must
  // show.
  QCOMPARE(chart->readoutMonth(), std::optional(ChartData::ordinal(*window.model()->monthOf(subtotal - 1))));
  QVERIFY(chart->readoutText().startsWith(window.model()->month(*window.model()->monthOf(subtotal))));
  // Moving the readout within the current row's month leaves the row.
  QCOMPARE(table->currentIndex().row(), subtotal);

  // The readout steps from the keyboard as well.
  chart->setFocus();
  // For the monthly loan the readout goes from December 2027 to January 2028, and the table has to
  // move to a row of that month.
  QTest::keyClick(chart, Qt::Key_Right);
  const int next = ChartData::ordinal(*window.model()->monthOf(subtotal)) + 1;
  QCOMPARE(window.model()->monthOf(table->currentIndex().row()), std::optional(ChartData::monthOf(next)));
}

namespace {

// Returns a plain text for a cell without headers, so that the comparison fails with a readable
// message.
QString headerName(const QList<QAccessibleInterface*>& cells) {
  return cells.isEmpty() ? QStringLiteral("no header") : cells.front()->text(QAccessible::Name);
}

}  // namespace

// Tab into the table: the table is told, then the current cell, which a
// screen reader reads with its row's header (the payment's number and
// month, the year or the totals) and its column's. Tab from the chart
// reaches the totals line, read whole.
void TestScheduleWindow::screenReaderHearsCellsWithTheirHeaders() {
  // Listening starts before the window exists, so its events can be recorded from the beginning.
  QVERIFY(accessibleevents::listen());
  const auto window = fixture::window();
  window->show();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QTableView* table = window->table();
  // This button is the stop before the table in the tab order, so a single Tab leads into the
  // table.
  window->findChild<QWidget*>(QStringLiteral("rateChangeTableRemoveButton"))->setFocus(Qt::TabFocusReason);
  // Drops what was told while the window opened and the button took the focus; only the events
  // after the Tab count.
  accessibleevents::recorded().clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), table);
  const QString focus = QString::number(int(QAccessible::Focus));
  // Looks through the recorded lines for those that start with the number of the focus event and
  // gives the latest, or an empty text if there is none yet. The table itself is told first, so
  // the last line is the one that names the cell.
  const auto lastTold = [&focus] {
    const QStringList told = accessibleevents::recorded().filter(QRegularExpression(u'^' + focus));
    return told.isEmpty() ? QString() : told.last();
  };
  QTRY_COMPARE(lastTold(), focus + QStringLiteral(" cell 0,0"));

  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  // Gathers what a screen reader would say for a cell: its value, the header of its row and the
  // header of its column.
  const auto heard = [cells](int row, int column) {
    QAccessibleInterface* cell = cells->cellAt(row, column);
    return QStringList{cell->text(QAccessible::Name), headerName(cell->tableCellInterface()->rowHeaderCells()),
                       headerName(cell->tableCellInterface()->columnHeaderCells())};
  };
  // The row header joins the payment's number and its month, while subtotals and the totals use
  // their own caption, as the next two checks show.
  QCOMPARE(heard(0, 2), (QStringList{"$1,180.05", "1, 01/2026", "Payment"}));
  QCOMPARE(heard(12, 3), (QStringList{"$13,082.46", "Year 1", "Interest"}));
  QCOMPARE(heard(table->model()->rowCount() - 1, 2), (QStringList{"$424,818.86", "Total", "Payment"}));

  // The chart is the stop before the totals in the tab order. The label takes the focus itself, so
  // that its whole text can be read.
  window->findChild<QWidget*>(QStringLiteral("chartView"))->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("totalsLabel"));
  QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
           labelText(*window, "totalsLabel"));
}

// A monthly loan's first month carries over to payments on days; once they
// fall on days, the day is the panel's own.
void TestScheduleWindow::firstDayFollowsTheFirstMonth() {
  const auto window = fixture::window();
  auto* firstMonth = window->findChild<QDateEdit*>(QStringLiteral("firstMonthInput"));
  auto* firstDay = window->findChild<QDateEdit*>(QStringLiteral("firstDateInput"));
  // A loan known only by its month starts on the first day of that month.
  QCOMPARE(firstDay->date(), QDate(2026, 1, 1));
  // While the loan is monthly, the day moves along with the month, so the biweekly schedule below
  // starts on 06/01/2030.
  firstMonth->setDate(QDate(2030, 6, 1));
  fixture::choose(*window, "frequencyInput", int(quorvane::PaymentFrequency::Biweekly));
  QCOMPARE(rowTexts(*window->model(), 0).value(1), QStringLiteral("06/01/2030"));
  firstDay->setDate(QDate(2030, 6, 14));
  // The month is changed from code although payments now fall on days. The schedule must keep June
  // 14, 2030, or a later change of the month would overwrite the day the user chose.
  firstMonth->setDate(QDate(2031, 1, 1));
  QCOMPARE(rowTexts(*window->model(), 0).value(1), QStringLiteral("06/14/2030"));
}

// The file is for machines: plain numbers and days as YYYY-MM-DD, whatever
// the window shows them as.
void TestScheduleWindow::exportWritesPlainDaysInEveryLocale() {
  const QString path = dir_.filePath(QStringLiteral("biweekly.csv"));
  ExportFile::setFileNameQuestion([&](QWidget*, const QString&) { return path; });
  const auto window = fixture::window(regionalOf(QStringLiteral("de")), QLocale(QLocale::German, QLocale::Germany));
  window->show();
  window->findChild<QDateEdit*>(QStringLiteral("firstDateInput"))->setDate(QDate(2027, 1, 15));
  fixture::choose(*window, "frequencyInput", int(quorvane::PaymentFrequency::Biweekly));
  fixture::choose(*window, "compoundingInput", int(quorvane::Compounding::Period));
  // Makes sure that the window does show the German notation, so that the plain days in the file
  // are seen to differ from it.
  QCOMPARE(rowTexts(*window->model(), 0).value(1), QStringLiteral("15.01.2027"));
  trigger(action(*window, "exportAction"));
  // Line ends are made the same before splitting, as this test is about the values in the lines.
  const QList<QByteArray> lines = fileBytes(path).replace("\r\n", "\n").split('\n');
  // The file has an extra column even without an extra payment, filled with 0.00, unlike the table
  // in the window. The balance falls from 149960.39 by 39.75 to 149920.64.
  QCOMPARE(lines.mid(0, 3), (QList<QByteArray>{"no,date,payment,interest,principal,extra,balance",
                                               "1,2027-01-15,544.42,504.81,39.61,0.00,149960.39",
                                               "2,2027-01-29,544.42,504.67,39.75,0.00,149920.64"}));
  // The header, 780 payments and the empty piece after the last line end are 782 in all.
  QCOMPARE(lines.size(), 780 + 2);  // and the empty end after the last line
}

// The terms typed into the window give the file quorvane-table writes for
// the same options: weekly, an extra payment, two lump sums at one payment
// and fees (tests/cli writes the golden file from the command line).
void TestScheduleWindow::exportWithTermsIsTheCommandLinesFile() {
  const QString path = dir_.filePath(QStringLiteral("weekly.csv"));
  ExportFile::setFileNameQuestion([&](QWidget*, const QString&) { return path; });
  const auto window = fixture::window();
  window->show();
  window->findChild<QLineEdit*>(QStringLiteral("extraInput"))->setText(QStringLiteral("20"));
  window->findChild<QDateEdit*>(QStringLiteral("firstDateInput"))->setDate(QDate(2027, 1, 15));
  fixture::choose(*window, "frequencyInput", int(quorvane::PaymentFrequency::Weekly));
  auto* lumps = window->findChild<QTableWidget*>(QStringLiteral("lumpSumTable"));
  for (const char* amount : {"3000", "2000"}) {
    // Appends below the rows already there; the table takes ownership of the new items, so they
    // are not deleted here. Both lump sums name payment 10, which the terms have to accept.
    const int row = lumps->rowCount();
    lumps->insertRow(row);
    lumps->setItem(row, 0, new QTableWidgetItem(QStringLiteral("10")));
    lumps->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(amount)));
  }
  window->findChild<QLineEdit*>(QStringLiteral("feesInput"))->setText(QStringLiteral("750"));
  // Checked before the export, because a refused term disables the command and the reason would
  // then be harder to see.
  QCOMPARE(window->problem(), QString());
  trigger(action(*window, "exportAction"));
  QCOMPARE(fileBytes(path), fileBytes(QStringLiteral(QUORVANE_GOLDEN_DIR "/schedule-weekly.csv")));
}

// Fees leave the payments as they are but raise the APR, so the line with the payment and the APR
// is spoken ahead of the totals. Fees of 900,000 are more than the loan, and the refusal is spoken
// instead.
void TestScheduleWindow::aChangedTermIsSpoken_data() {
  QTest::addColumn<QString>("fees");
  QTest::addColumn<QString>("spoken");
  QTest::newRow("refused") << "900000"
                           << "The fees must be 0 or more and less than the loan.";
  QTest::newRow("a new APR") << "3000"
                             << "Payment per period: $1,180.05; APR: 8.974%; effective annual rate: 9.110%\n"
                                "360 payments, $424,818.86 paid in all, $274,818.86 of it interest; paid off 12/2055";
}

// What a change of the terms comes to is said where the user is, as an
// extra payment's is, with the payment and APR it changes.
void TestScheduleWindow::aChangedTermIsSpoken() {
  QFETCH(QString, fees);
  QFETCH(QString, spoken);
  const auto window = fixture::window();
  window->show();
  window->findChild<QLineEdit*>(QStringLiteral("feesInput"))->setText(fees);
  // Spoken after a pause in the typing, so the check waits for it.
  QTRY_COMPARE(fixture::announcement(*window), spoken);
}

void TestScheduleWindow::everyMnemonicIsTheOnlyOne_data() {
  QTest::addColumn<QString>("language");
  for (const char* language : {"en", "de", "fr", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
}

// Alt and a letter reaches one control: the terms' captions and buttons
// share the window's letters with the inputs and the commands.
void TestScheduleWindow::everyMnemonicIsTheOnlyOne() {
  QFETCH(QString, language);
  const Language translation(language);
  // The window is not shown here: texts and mnemonics are in place once it has been built, and
  // hidden controls are looked at as well.
  ScheduleWindow window(fixture::terms(), QStringLiteral("8.75"), regionalOf(language), localeOf(language));
  QMap<QChar, QStringList> owners;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    QString text;
    // A label passes its mnemonic on to its buddy; without one, an ampersand in its text reaches
    // nothing and is not counted.
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    const qsizetype at = text.indexOf(u'&');
    // The letter after the ampersand is the key, taken in lower case because Alt does not tell the
    // cases apart: "&Copy" is filed under c. An ampersand at the very end has no letter and is
    // skipped.
    if (at >= 0 && at + 1 < text.size()) owners[text.at(at + 1).toLower()] << text;
  }
  QStringList shared;
  for (auto owner = owners.cbegin(); owner != owners.cend(); ++owner)
    if (owner->size() > 1) shared << owner->join(QStringLiteral(" / "));
  QCOMPARE(shared, QStringList());
}

void TestScheduleWindow::opensWithOnePaint_data() {
  QTest::addColumn<QString>("language");
  for (const char* language : {"en", "de"}) QTest::newRow(language) << QString::fromLatin1(language);
}

// A window that lays itself out again after it has appeared flickers: each
// of its widgets is painted once while it opens. The text cursor does not
// blink here, which would paint its edit again.
void TestScheduleWindow::opensWithOnePaint() {
  QFETCH(QString, language);
  const Language translation(language);
  // The blink time belongs to the whole application. The guard puts it back however the test ends,
  // a failed check included.
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  const auto restoreFlash = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
  ScheduleWindow window(fixture::terms(), QStringLiteral("8.75"), regionalOf(language), localeOf(language));
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  // Starts counting before the window is shown, so that the first paint is included. Being
  // declared after the window, it also stops before the window is destroyed.
  const PaintCount paints(window);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Leaves time for a late layout to paint again; a check right after the window appeared could
  // miss it.
  QTest::qWait(200);
  // Joined to one text so that a failure shows the class and name of each widget painted more than
  // once.
  QCOMPARE(paints.paintedAgain().join(u','), QString());
}

QTEST_MAIN(TestScheduleWindow)
#include "tst_schedulewindow.moc"
