// SPDX-License-Identifier: MIT
// The loan terms panel of the schedule window: what the user types in it
// becomes the terms of a schedule, or a message that names the term.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "decimaltext.h"
#include "numericedit.h"
#include "termspanel.h"

using quorvane::Compounding;
using quorvane::LumpSum;
using quorvane::PaymentFrequency;
using quorvane::ScheduleTerms;

// Drives a real TermsPanel through its widgets, found by object name, and compares what applyTo
// makes of them. The table-driven test fills a new panel for each row and checks either the
// refusal message or the terms read back. A second test sends terms in through setTerms and
// expects them back unchanged, and a third works the lump sum table with key presses alone. All of
// them start from the same loan(), so a difference in the terms comes from the panel.
Q_DECLARE_METATYPE(PaymentFrequency)

namespace {

// The rows of readsTheTerms_data lean on these figures: 360 payments make 361 the first number out
// of range, and fees of 150000 equal the whole loan. Changing them here means changing those rows
// and their messages.
ScheduleTerms loan() {
  return ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", quorvane::YearMonth{2027, 1});
}

// Takes the cells in pairs, one table row per pair, and appends after any rows already there. Six
// cells give rows at k = 0, 2 and 4; an odd cell at the end is left out. The row has to be
// inserted before setItem, which hands the items to the table to own.
void fill(QTableWidget* table, const QStringList& cells) {
  for (qsizetype k = 0; k + 1 < cells.size(); k += 2) {
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(cells[k]));
    table->setItem(row, 1, new QTableWidgetItem(cells[k + 1]));
  }
}

}  // namespace

class TermsPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs this before the test of the same name, then runs that test once per row. The column
  // names must match those in QFETCH.
  void readsTheTerms_data();
  void readsTheTerms();
  void showsTheTermsItIsGiven();
  void addAndRemoveWorkFromTheKeyboard();
};

void TermsPanelTest::readsTheTerms_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("frequency");
  QTest::addColumn<QDate>("firstDay");
  QTest::addColumn<QString>("fees");
  QTest::addColumn<QStringList>("lumps");
  QTest::addColumn<QStringList>("changes");
  QTest::addColumn<QString>("problem");
  QTest::addColumn<QString>("read");  // lumps and changes as "payment:cents" and "payment:rate"

  const QDate day(2027, 1, 15);
  const auto monthly = int(PaymentFrequency::Monthly);
  const auto weekly = int(PaymentFrequency::Weekly);
  QTest::newRow("nothing") << "en_US" << monthly << day << "" << QStringList{} << QStringList{} << ""
                           << "";
  // Payments may be given as a number or a date. With the first payment in January 2027, 03/2028
  // is 14 months on and so payment 15. The empty pair adds a blank row, which must be passed over
  // without a message.
  QTest::newRow("numbers and dates") << "en_US" << monthly << day << "3000"
                                     << QStringList{"12", "5000", "03/2028", "1000.50", "", ""}
                                     << QStringList{"61", "7.25"} << ""
                                     << "12:500000 15:100050 | 61:7.25";
  // Counted in weeks from January 15: January 22 is payment 2, and February 12 is 28 days on, so
  // payment 5. One date is in the locale's form and the other in ISO form.
  QTest::newRow("a weekly date") << "en_US" << weekly << day << "" << QStringList{"01/22/2027", "100"}
                                 << QStringList{"2027-02-12", "9"} << ""
                                 << "2:10000 | 5:9";
  QTest::newRow("decimal comma") << "de_DE" << monthly << day << "1500,50" << QStringList{"2", "1,5"}
                                 << QStringList{"3", "7,125"} << ""
                                 << "2:150 | 3:7.125";
  QTest::newRow("neither number nor date")
      << "en_US" << monthly << day << "" << QStringList{"soon", "5"} << QStringList{}
      << "Lump sum 1: \"soon\" is neither a payment number nor a date."
      << "";
  QTest::newRow("past the last payment") << "en_US" << monthly << day << "" << QStringList{"361", "5"} << QStringList{}
                                         << "Lump sum 1: the payment must be one of the schedule's, from 1 to 360."
                                         << "";
  // The first row is valid, so the message has to count table rows and name the second.
  QTest::newRow("a lump sum of zero") << "en_US" << monthly << day << "" << QStringList{"1", "5", "2", "0"}
                                      << QStringList{} << "Lump sum 2: the amount must be greater than 0."
                                      << "";
  // The lowest payment a rate change may name is 2, unlike a lump sum, which may go to payment 1.
  QTest::newRow("a rate change at the first payment")
      << "en_US" << monthly << day << "" << QStringList{} << QStringList{"1", "9"}
      << "Rate change 1: a new rate starts with one of the payments from 2 to 360."
      << "";
  QTest::newRow("fees as large as the loan") << "en_US" << monthly << day << "150000" << QStringList{} << QStringList{}
                                             << "The fees must be 0 or more and less than the loan."
                                             << "";
  // The 15th used by the other rows would satisfy this rule, so the row brings a day of its own.
  QTest::newRow("semimonthly on the 10th")
      << "en_US" << int(PaymentFrequency::Semimonthly) << QDate(2027, 1, 10) << "" << QStringList{} << QStringList{}
      << "Semimonthly payments fall on the 1st and the 15th: the first payment day must be one of them."
      << "";
}

void TermsPanelTest::readsTheTerms() {
  QFETCH(QString, locale);
  QFETCH(int, frequency);
  QFETCH(QDate, firstDay);
  QFETCH(QString, fees);
  QFETCH(QStringList, lumps);
  QFETCH(QStringList, changes);
  QFETCH(QString, problem);
  QFETCH(QString, read);

  // The locale goes in twice, as separators and as a QLocale. Only de_DE changes the separators,
  // so a row for another locale with a decimal comma needs a branch here as well.
  quorvane::RegionalSettings regional;
  if (locale == QLatin1String("de_DE")) {
    regional.decimalSeparator = ",";
    regional.thousandsSeparator = ".";
  }
  TermsPanel panel(regional, QLocale(locale));
  auto* frequencyInput = panel.findChild<QComboBox*>(QStringLiteral("frequencyInput"));
  // Looks the frequency up by the data stored with the entry, not by its position, so the order of
  // the list doesn't matter to the test.
  frequencyInput->setCurrentIndex(frequencyInput->findData(frequency));
  // The object names tie the test to the panel: findChild returns null for a name it doesn't find,
  // so renaming a widget means renaming it here too.
  panel.findChild<QDateEdit*>(QStringLiteral("firstDateInput"))->setDate(firstDay);
  panel.findChild<QLineEdit*>(QStringLiteral("feesInput"))->setText(fees);
  fill(panel.findChild<QTableWidget*>(QStringLiteral("lumpSumTable")), lumps);
  fill(panel.findChild<QTableWidget*>(QStringLiteral("rateChangeTable")), changes);

  ScheduleTerms terms = loan();
  QCOMPARE(panel.applyTo(terms), problem);
  // A refused row ends here; its empty "read" column isn't compared.
  if (!problem.isEmpty()) return;
  QStringList lumpTexts;
  for (const LumpSum& lump : terms.lumpSums) lumpTexts << QStringLiteral("%1:%2").arg(lump.payment).arg(lump.cents);
  QStringList changeTexts;
  for (const auto& change : terms.rateChanges) {
    changeTexts << QStringLiteral("%1:%2")
                       .arg(change.payment)
                       .arg(QString::fromStdString(quorvane::DecimalText::text(change.annualRatePercent)));
  }
  // Once either list has an entry the separator is written, so a row with a single lump sum would
  // have to expect "2:150 | ", with the blank at the end.
  const QString got = lumpTexts.isEmpty() && changeTexts.isEmpty()
                          ? QString()
                          : lumpTexts.join(u' ') + QStringLiteral(" | ") + changeTexts.join(u' ');
  QCOMPARE(got, read);
  QCOMPARE(int(terms.frequency), frequency);
  // Knows just the fee texts of the rows that succeed: empty, "3000", and otherwise "1500,50".
  // Another amount needs its own case here.
  QCOMPARE(terms.feesCents, fees.isEmpty() ? 0 : fees == QLatin1String("3000") ? 300000 : 150050);
}

void TermsPanelTest::showsTheTermsItIsGiven() {
  ScheduleTerms terms = loan();
  terms.frequency = PaymentFrequency::AcceleratedBiweekly;
  terms.compounding = Compounding::Semiannual;
  terms.firstDate = {2027, 3, 5};
  terms.feesCents = 123456;
  terms.lumpSums = {{4, 50000}};
  terms.rateChanges = {{27, *quorvane::DecimalText::parse("6.5")->toFraction()}};
  TermsPanel panel({}, QLocale(QLocale::English, QLocale::UnitedStates));
  panel.setTerms(terms);
  // Starts again from loan(), so the fields changed above can match only if they made the trip
  // through the widgets.
  ScheduleTerms read = loan();
  QCOMPARE(panel.applyTo(read), QString());
  QCOMPARE(read, terms);
  QCOMPARE(panel.findChild<QComboBox*>(QStringLiteral("frequencyInput"))->currentText(),
           QStringLiteral("Accelerated biweekly"));
  // Day and month differ, so swapping them would show.
  QCOMPARE(panel.findChild<QDateEdit*>(QStringLiteral("firstDateInput"))->text(), QStringLiteral("03/05/2027"));
}

void TermsPanelTest::addAndRemoveWorkFromTheKeyboard() {
  TermsPanel panel({}, QLocale(QLocale::English, QLocale::UnitedStates));
  panel.show();
  // Focus and key presses need a window that is really on screen.
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  auto* table = panel.findChild<QTableWidget*>(QStringLiteral("lumpSumTable"));
  auto* add = panel.findChild<QPushButton*>(QStringLiteral("lumpSumTableAddButton"));
  add->setFocus();
  QTest::keyClick(add, Qt::Key_Space);
  QCOMPARE(table->rowCount(), 1);
  // isAncestorOf is false for the table itself, so this waits for focus on a widget inside it,
  // such as a cell editor.
  QTRY_VERIFY(QApplication::focusWidget() && table->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("24"));
  // The focus widget is asked for afresh before each key, as Tab may move on to another editor.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2500"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The delegate commits a Return on the next turn of the event loop.
  QTRY_COMPARE(table->item(0, 1)->text(), QStringLiteral("2500"));
  ScheduleTerms terms = loan();
  QCOMPARE(panel.applyTo(terms), QString());
  QCOMPARE(terms.lumpSums, (std::vector<LumpSum>{{24, 250000}}));

  // Tab goes from cell to cell and from the last one on to the next
  // control, Shift+Tab from the first one back: never round the cells.
  auto* fees = panel.findChild<QWidget*>(QStringLiteral("feesInput"));
  // Presses Tab until the target has focus and returns whatever has it at the end. The limit of
  // four turns a Tab that circles in the cells into a failed comparison instead of an endless
  // loop.
  const auto tabUntil = [](QWidget* target, Qt::KeyboardModifiers modifiers) {
    for (int press = 0; press < 4 && QApplication::focusWidget() != target; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
      QCoreApplication::processEvents();
    }
    return QApplication::focusWidget();
  };
  fees->setFocus();
  table->setCurrentCell(0, 0);
  QCOMPARE(tabUntil(add, Qt::NoModifier), add);
  QCOMPARE(tabUntil(fees, Qt::ShiftModifier), fees);

  auto* remove = panel.findChild<QPushButton*>(QStringLiteral("lumpSumTableRemoveButton"));
  // Created after the typing, so that it counts the signals of the removal alone.
  QSignalSpy changed(&panel, &TermsPanel::changed);
  remove->setFocus();
  QTest::keyClick(remove, Qt::Key_Space);
  QCOMPARE(table->rowCount(), 0);
  QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TermsPanelTest)
#include "tst_termspanel.moc"
