// SPDX-License-Identifier: MIT
// The workspace: each change says which part changed, the comparison adds,
// removes and moves its scenarios and refuses one it cannot work out, a new
// schedule of the last schedule's loan starts from its terms and one of
// another loan as the table has it, and Reset brings back a first start.
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "builttable.h"
#include "scheduleerror.h"
#include "workspace.h"

using quorvane::ScheduleTerms;

namespace {

// The amount is handed over as text in whole units: loanOf(4) passes "4000", which loans() below
// reads back as 4. Rate, term and payment stay fixed, so scenarios made here differ in their loan
// alone.
ScheduleTerms loanOf(int thousands) {
  return ScheduleTerms::fromTexts(std::to_string(thousands * 1000), "6", 12, "100", "", {2026, 1});
}

// What a schedule window worked out for 150,000 at 8.75 % over 30 years,
// with every term a user can choose.
ScheduleTerms chosenSchedule() {
  // Loan, rate and term have to match those of cell("150000", "8.75", 360). startingTerms_data()
  // counts on the two being the same loan, and its rows for a loan met again would otherwise test
  // a different one.
  ScheduleTerms terms = ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "200", {2030, 4});
  terms.frequency = quorvane::PaymentFrequency::AcceleratedBiweekly;
  terms.compounding = quorvane::Compounding::Semiannual;
  terms.firstDate = {2030, 4, 15};
  terms.feesCents = 300000;
  terms.lumpSums = {{26, 1000000}};
  terms.rateChanges = {{131, {7, 1}}};
  return terms;
}

// The cell's own terms, as the table opens them: next month, no extras.
ScheduleTerms cell(const char* loan, const char* rate, int months, const char* payment = "1180.05") {
  // January 2027 differs from the April 2030 of chosenSchedule(), so a first month taken over from
  // the last schedule shows in the result.
  return ScheduleTerms::fromTexts(loan, rate, months, payment, "", {2027, 1});
}

// Reads the comparison from first to last, so the list checks the order as well as the content.
QList<int> loans(const Workspace& workspace) {
  QList<int> thousands;
  for (int i = 0; i < workspace.comparison().count(); ++i) {
    // 400000 cents divided by 100000 give 4. The division drops whatever is below a thousand, so
    // this suits whole thousands only.
    thousands << int(workspace.comparison().schedule(i).terms().loanCents / 100000);
  }
  return thousands;
}

using Change = std::function<void(Workspace&)>;

}  // namespace

// Lets a std::function travel in a column of test data, which Qt Test handles by meta type. The
// macro specialises a template of Qt and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestWorkspace : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
  // runs once for each row.
  void changesAreSignalled_data();
  void changesAreSignalled();
  void comparisonAddsRemovesAndMoves_data();
  void comparisonAddsRemovesAndMoves();
  void scenarioWithoutScheduleChangesNothing();
  void startingTerms_data();
  void startingTerms();
  void resetBringsBackAFirstStart();
};

// Counted: added, rearranged, comparison changed, last schedule changed,
// table changed.
void TestWorkspace::changesAreSignalled_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QList<int>>("emitted");
  // An addition raises two signals: scenarioAdded with the new index, and comparisonChanged for
  // listeners that need no detail. A removal or a move pairs comparisonRearranged with
  // comparisonChanged in the same way.
  QTest::newRow("add") << Change([](Workspace& w) { w.addScenario(loanOf(4)); }) << QList<int>{1, 0, 1, 0, 0};
  QTest::newRow("remove") << Change([](Workspace& w) { w.removeScenario(0); }) << QList<int>{0, 1, 1, 0, 0};
  // Three scenarios have the indexes 0 to 2, so 3 is the first one out of range. It is ignored
  // without a signal.
  QTest::newRow("remove none") << Change([](Workspace& w) { w.removeScenario(3); }) << QList<int>{0, 0, 0, 0, 0};
  QTest::newRow("move") << Change([](Workspace& w) { w.moveScenario(2, 0); }) << QList<int>{0, 1, 1, 0, 0};
  QTest::newRow("move to itself") << Change([](Workspace& w) { w.moveScenario(1, 1); }) << QList<int>{0, 0, 0, 0, 0};
  // Replacing three scenarios by none counts as one rearrangement, not as three removals.
  QTest::newRow("replace") << Change([](Workspace& w) { w.replaceComparison({}); }) << QList<int>{0, 1, 1, 0, 0};
  QTest::newRow("last schedule") << Change([](Workspace& w) { w.setLastSchedule(loanOf(9)); })
                                 << QList<int>{0, 0, 0, 1, 0};
  // The test has already set chosenSchedule(). An equal value built anew stays silent, so it is
  // the terms that are compared.
  QTest::newRow("the same last schedule")
      << Change([](Workspace& w) { w.setLastSchedule(chosenSchedule()); }) << QList<int>{0, 0, 0, 0, 0};
  QTest::newRow("a table") << Change([](Workspace& w) { w.table().build(quorvane::SpreadInputs{}); })
                           << QList<int>{0, 0, 0, 0, 1};
  // Three scenarios go at once, yet each signal concerned comes a single time, and scenarioAdded
  // not at all.
  QTest::newRow("reset") << Change([](Workspace& w) { w.reset(); }) << QList<int>{0, 1, 1, 1, 1};
}

void TestWorkspace::changesAreSignalled() {
  QFETCH(Change, change);
  QFETCH(QList<int>, emitted);
  Workspace workspace;
  for (int thousands : {1, 2, 3}) workspace.addScenario(loanOf(thousands));
  workspace.setLastSchedule(chosenSchedule());
  // The spies are attached after the scenarios and the last schedule are in place, so they count
  // what `change` causes and nothing from the setup. Attached earlier, they would add three
  // additions to each row.
  QSignalSpy added(&workspace, &Workspace::scenarioAdded);
  QSignalSpy rearranged(&workspace, &Workspace::comparisonRearranged);
  QSignalSpy comparison(&workspace, &Workspace::comparisonChanged);
  QSignalSpy last(&workspace, &Workspace::lastScheduleChanged);
  QSignalSpy table(&workspace.table(), &BuiltTable::changed);
  change(workspace);
  // The extra parentheses keep the commas inside the braces from being read as separators of the
  // macro's arguments.
  QCOMPARE((QList<int>{int(added.count()), int(rearranged.count()), int(comparison.count()), int(last.count()),
                       int(table.count())}),
           emitted);
  // The signal carries the index of the new scenario: with 0, 1 and 2 present, the fourth is 3.
  if (!added.isEmpty()) QCOMPARE(added.constFirst().constFirst().toInt(), 3);
}

void TestWorkspace::comparisonAddsRemovesAndMoves_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QList<int>>("loans");
  QTest::newRow("add") << Change([](Workspace& w) { w.addScenario(loanOf(4)); }) << QList<int>{1, 2, 3, 4};
  QTest::newRow("remove the first") << Change([](Workspace& w) { w.removeScenario(0); }) << QList<int>{2, 3};
  QTest::newRow("remove the last") << Change([](Workspace& w) { w.removeScenario(2); }) << QList<int>{1, 2};
  QTest::newRow("remove before the first") << Change([](Workspace& w) { w.removeScenario(-1); }) << QList<int>{1, 2, 3};
  // The second argument is the place the scenario has afterwards: moving 0 to 1 turns {1, 2, 3}
  // into {2, 1, 3}.
  QTest::newRow("move right") << Change([](Workspace& w) { w.moveScenario(0, 1); }) << QList<int>{2, 1, 3};
  QTest::newRow("move to the front") << Change([](Workspace& w) { w.moveScenario(2, 0); }) << QList<int>{3, 1, 2};
  // The target 3 lies one past the last index and is refused, not clamped: clamping would give {2,
  // 3, 1}.
  QTest::newRow("move past the end") << Change([](Workspace& w) { w.moveScenario(0, 3); }) << QList<int>{1, 2, 3};
}

void TestWorkspace::comparisonAddsRemovesAndMoves() {
  QFETCH(Change, change);
  QFETCH(QList<int>, loans);
  Workspace workspace;
  for (int thousands : {1, 2, 3}) workspace.addScenario(loanOf(thousands));
  change(workspace);
  // The column fetched above is a local variable named loans and hides the function of that name,
  // hence the leading colons.
  QCOMPARE(::loans(workspace), loans);
  // The differences are taken from whichever is first now.
  QCOMPARE(workspace.comparison().figures(0).paidDifferenceCents, 0);
}

void TestWorkspace::scenarioWithoutScheduleChangesNothing() {
  Workspace workspace;
  workspace.addScenario(loanOf(1));
  // Attached after the first scenario, so the count of 0 at the end speaks for the two refused
  // ones alone.
  QSignalSpy comparison(&workspace, &Workspace::comparisonChanged);
  // The schedule has to be worked out before the list is touched or a signal sent. A listener told
  // too early would make room for a scenario that does not exist.
  QVERIFY_THROWS_EXCEPTION(quorvane::ScheduleError, workspace.addScenario(ScheduleTerms::fromTexts(
                                                        "90000000000000000", "100", 11988, "0.01", "", {2026, 1})));
  // A term of no months is refused in the same way as amounts that are too large.
  QVERIFY_THROWS_EXCEPTION(quorvane::ScheduleError, workspace.addScenario(cell("1000", "6", 0)));
  QCOMPARE(loans(workspace), QList<int>{1});
  QCOMPARE(comparison.count(), 0);
}

void TestWorkspace::startingTerms_data() {
  QTest::addColumn<std::optional<ScheduleTerms>>("last");
  QTest::addColumn<ScheduleTerms>("loan");
  QTest::addColumn<ScheduleTerms>("expected");
  const ScheduleTerms own = cell("150000", "8.75", 360);
  ScheduleTerms chosen = own;
  const ScheduleTerms last = chosenSchedule();
  // Expected for the same loan: amount, rate, term and payment from the table, and the eight
  // fields below from the last schedule.
  chosen.extraCents = last.extraCents;
  chosen.firstMonth = last.firstMonth;
  chosen.frequency = last.frequency;
  chosen.compounding = last.compounding;
  chosen.firstDate = last.firstDate;
  chosen.feesCents = last.feesCents;
  chosen.lumpSums = last.lumpSums;
  chosen.rateChanges = last.rateChanges;
  QTest::newRow("none kept") << std::optional<ScheduleTerms>() << own << own;
  QTest::newRow("the same loan") << std::optional(last) << own << chosen;
  ScheduleTerms unreduced = own;
  // 8750/1000 is 8.75 again, with another numerator and denominator. The loan is recognised by the
  // value of its rate, while the result keeps the fraction as the table wrote it.
  unreduced.annualRatePercent = {8750, 1000};
  QTest::newRow("its rate written otherwise") << std::optional(last) << unreduced << [&] {
    ScheduleTerms same = chosen;
    same.annualRatePercent = unreduced.annualRatePercent;
    return same;
  }();
  // In the term mode two payments can give one term: the cell's payment stays.
  QTest::newRow("another payment of the same loan")
      << std::optional(last) << cell("150000", "8.75", 360, "1200") << [&] {
           ScheduleTerms same = chosen;
           same.paymentCents = 120000;
           return same;
         }();
  // With paymentGiven set the payment comes from the last schedule: 600.00 replaces the table's
  // 1180.05. In the row before, without it, the table's 1200 stays.
  ScheduleTerms given = last;
  given.paymentGiven = true;
  given.paymentCents = 60000;
  QTest::newRow("a payment the user gave") << std::optional(given) << own << [&] {
    ScheduleTerms same = chosen;
    same.paymentGiven = true;
    same.paymentCents = 60000;
    return same;
  }();
  // Each differs from the last schedule in one of amount, rate and term, the amount by a single
  // unit. One difference is enough for nothing to be taken over.
  for (const auto& [name, other] :
       {std::pair("another amount", cell("150001", "8.75", 360)), std::pair("another rate", cell("150000", "9", 360)),
        std::pair("another term", cell("150000", "8.75", 11988))}) {
    QTest::newRow(name) << std::optional(last) << other << other;
  }
  // A settings file can hold what no window makes.
  ScheduleTerms broken = last;
  // The loan is still the same one, so its choices would be taken over if they worked out. The
  // table's terms come back whole, not mixed with some of the kept ones.
  broken.lumpSums = {{0, 100}};
  QTest::newRow("kept terms that do not work out") << std::optional(broken) << own << own;
}

void TestWorkspace::startingTerms() {
  QFETCH(std::optional<ScheduleTerms>, last);
  QFETCH(ScheduleTerms, loan);
  QFETCH(ScheduleTerms, expected);
  Workspace workspace;
  // An empty optional is accepted here too and stands for no last schedule, as in the first row.
  workspace.setLastSchedule(last);
  QVERIFY(workspace.startingTerms(loan) == expected);
}

void TestWorkspace::resetBringsBackAFirstStart() {
  Workspace workspace;
  quorvane::SpreadInputs inputs;
  // A mode other than Payment, so that the check after the reset can tell a table put back from
  // one left alone.
  inputs.mode = quorvane::CalcMode::Rates;
  inputs.payment = 1000;
  workspace.table().build(inputs);
  workspace.addScenario(loanOf(1));
  workspace.setLastSchedule(chosenSchedule());
  workspace.reset();
  QCOMPARE(workspace.comparison().count(), 0);
  QVERIFY(!workspace.lastSchedule());
  QCOMPARE(workspace.table().document().outcome(), quorvane::TableDocument::Outcome::Sample);
  QCOMPARE(workspace.table().document().mode(), quorvane::CalcMode::Payment);
  // This is the loan of chosenSchedule(). Had the reset left a trace of it, the terms would come
  // back with its biweekly payments and its extras.
  QVERIFY(workspace.startingTerms(cell("150000", "8.75", 360)) == cell("150000", "8.75", 360));
}

// Runs on a QCoreApplication, without a display, so nothing the workspace uses may need a widget.
QTEST_GUILESS_MAIN(TestWorkspace)
#include "tst_workspace.moc"
