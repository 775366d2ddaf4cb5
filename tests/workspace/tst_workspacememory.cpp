// SPDX-License-Identifier: MIT
// The workspace's listener: each change writes its own part of the settings
// at once and nothing else, the comparison only once it has been read back,
// and a new run reads the last schedule at once and the comparison when
// first asked.
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "appsettings.h"
#include "builttable.h"
#include "workspace.h"
#include "workspacememory.h"

using quorvane::ScheduleTerms;

namespace {

// Whole thousands, so that loans() can name each scenario by one small number.
ScheduleTerms loanOf(int thousands) {
  return ScheduleTerms::fromTexts(std::to_string(thousands * 1000), "6", 12, "100", "", {2026, 1});
}

// Sets frequency, compounding, first date, fees, lump sums and rate changes on top of what
// fromTexts() takes, so that comparing the terms after a round trip through the settings covers
// these as well.
ScheduleTerms weekly() {
  ScheduleTerms terms = ScheduleTerms::fromTexts("250000", "5.25", 300, "1500", "", {2026, 1});
  terms.frequency = quorvane::PaymentFrequency::AcceleratedWeekly;
  terms.compounding = quorvane::Compounding::Semiannual;
  terms.firstDate = {2026, 1, 5};
  terms.feesCents = 150000;
  terms.lumpSums = {{52, 500000}};
  terms.rateChanges = {{261, {49, 10}}};
  return terms;
}

// For the list as the settings hold it. The overload below brings a workspace's comparison into
// the same form, so both sides are checked with the same numbers.
QList<int> loans(const std::vector<ScheduleTerms>& scenarios) {
  QList<int> thousands;
  for (const ScheduleTerms& terms : scenarios) thousands << int(terms.loanCents / 100000);
  return thousands;
}

QList<int> loans(const Workspace& workspace) {
  std::vector<ScheduleTerms> scenarios;
  for (int i = 0; i < workspace.comparison().count(); ++i)
    scenarios.push_back(workspace.comparison().schedule(i).terms());
  return loans(scenarios);
}

// Rates is the mode eachChangeWritesItsPart() looks for when it reads the inputs back.
quorvane::SpreadInputs rateInputs() {
  quorvane::SpreadInputs inputs;
  inputs.mode = quorvane::CalcMode::Rates;
  inputs.loan = 120000;
  inputs.payment = 950;
  return inputs;
}

using Change = std::function<void(Workspace&, WorkspaceMemory&)>;

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestWorkspaceMemory : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init() and cleanup() around each test function and, where there is a data table,
  // around each of its rows.
  void init();
  void cleanup();
  void eachChangeWritesItsPart_data();
  void eachChangeWritesItsPart();
  void nextRunReadsItBack();
  void aScenarioThatNoLongerWorksOutIsLeftOut();

 private:
  // Holds the settings file of the current row. Assigning a new directory in init() deletes the
  // one before, which cleanup() has closed by then.
  std::unique_ptr<QTemporaryDir> dir_;
};

void TestWorkspaceMemory::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  // A new file for each row: what one row keeps cannot reach the next.
  AppSettings::openFile(dir_->filePath(QStringLiteral("kept.ini")));
}

void TestWorkspaceMemory::cleanup() { AppSettings::close(); }

// The store starts with two kept scenarios (7 and 8 thousand) and a kept
// last schedule; `inputs` is whether a table's inputs were written.
void TestWorkspaceMemory::eachChangeWritesItsPart_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QList<int>>("keptScenarios");
  QTest::addColumn<std::optional<ScheduleTerms>>("keptLast");
  QTest::addColumn<bool>("inputs");
  const std::optional<ScheduleTerms> last = weekly();
  // Attaching the listener must leave the store as it was, although the comparison in the
  // workspace is still empty.
  QTest::newRow("nothing") << Change([](Workspace&, WorkspaceMemory&) {}) << QList<int>{7, 8} << last << false;
  QTest::newRow("a finished table") << Change([](Workspace& w, WorkspaceMemory&) { w.table().build(rateInputs()); })
                                    << QList<int>{7, 8} << last << true;
  // A sample shows a layout without a calculation, so no inputs are written for it.
  QTest::newRow("a sample layout") << Change([](Workspace& w, WorkspaceMemory&) {
    w.table().writeSample(quorvane::CalcMode::Term);
  }) << QList<int>{7, 8} << last << false;
  QTest::newRow("another last schedule") << Change([](Workspace& w, WorkspaceMemory&) { w.setLastSchedule(loanOf(3)); })
                                         << QList<int>{7, 8} << std::optional(loanOf(3)) << false;
  // Reading back gives {7, 8}, the addition {7, 8, 2}, and the move from 2 to 0 {2, 7, 8}. The
  // order is stored too.
  QTest::newRow("a scenario after reading back") << Change([](Workspace& w, WorkspaceMemory& m) {
    m.restoreComparison();
    w.addScenario(loanOf(2));
    w.moveScenario(2, 0);
  }) << QList<int>{2, 7, 8} << last << false;
  // What was kept is read back first and stays.
  QTest::newRow("a scenario before reading back") << Change([](Workspace& w, WorkspaceMemory& m) {
    // The early scenario stays in front and the kept ones follow it. Had the addition been written
    // over the store by itself, 7 and 8 would be gone before they could be read.
    w.addScenario(loanOf(2));
    m.restoreComparison();
  }) << QList<int>{2, 7, 8} << last << false;
  // Read back first, so that there are scenarios to clear. The reset has to empty the kept
  // comparison and the kept last schedule alike.
  QTest::newRow("reset") << Change([](Workspace& w, WorkspaceMemory& m) {
    m.restoreComparison();
    w.reset();
  }) << QList<int>{} << std::optional<ScheduleTerms>()
                         << false;
}

void TestWorkspaceMemory::eachChangeWritesItsPart() {
  QFETCH(Change, change);
  QFETCH(QList<int>, keptScenarios);
  QFETCH(std::optional<ScheduleTerms>, keptLast);
  QFETCH(bool, inputs);
  // The store is filled before the listener exists, because a new listener reads the last schedule
  // at once.
  AppSettings::setComparison({loanOf(7), loanOf(8)});
  AppSettings::setLastSchedule(weekly());
  Workspace workspace;
  WorkspaceMemory memory(workspace);
  change(workspace, memory);
  // The settings are read while workspace and listener are still alive, so a write put off until
  // their end would not pass.
  QCOMPARE(loans(AppSettings::comparison()), keptScenarios);
  QVERIFY(AppSettings::lastSchedule() == keptLast);
  // A failed comparison leaves the function here, so the next line dereferences the inputs only
  // when they are present.
  QCOMPARE(AppSettings::inputs().has_value(), inputs);
  if (inputs) QVERIFY(AppSettings::inputs()->mode == quorvane::CalcMode::Rates);
}

void TestWorkspaceMemory::nextRunReadsItBack() {
  {
    // The block is the first run. Its end destroys the listener, then the workspace, before the
    // second pair is made, so what follows can come from the settings alone.
    Workspace workspace;
    WorkspaceMemory memory(workspace);
    // Nothing is kept yet, but the comparison is written only once it has been read back. Without
    // this call the two additions would not reach the settings.
    memory.restoreComparison();
    workspace.addScenario(weekly());
    workspace.addScenario(loanOf(1));
    workspace.setLastSchedule(weekly());
  }
  Workspace next;
  WorkspaceMemory memory(next);
  QVERIFY(next.lastSchedule() == weekly());
  QCOMPARE(next.comparison().count(), 0);  // not before it is needed
  memory.restoreComparison();
  // The second call must do nothing: reading the list again would give {250, 1, 250, 1}.
  memory.restoreComparison();
  QCOMPARE(loans(next), (QList<int>{250, 1}));
  QVERIFY(next.comparison().schedule(0).terms() == weekly());
  // The settings keep terms, not figures, so the interest is worked out anew. It is compared with
  // that of a workspace which never went through the settings.
  QCOMPARE(next.comparison().figures(0).totals.interestCents, [] {
    Workspace own;
    own.addScenario(weekly());
    return own.comparison().figures(0).totals.interestCents;
  }());
}

// Kept by an earlier run, but too large to be worked out to the cent: the
// others come back, and the list is written without it.
void TestWorkspaceMemory::aScenarioThatNoLongerWorksOutIsLeftOut() {
  // The settings take these terms without working them out. They stand between two good ones, so
  // reading back has to go on after the failure.
  const ScheduleTerms tooLarge = ScheduleTerms::fromTexts("90000000000000000", "100", 11988, "0.01", "", {2026, 1});
  AppSettings::setComparison({loanOf(1), tooLarge, loanOf(3)});
  Workspace workspace;
  WorkspaceMemory memory(workspace);
  memory.restoreComparison();
  QCOMPARE(loans(workspace), (QList<int>{1, 3}));
  QCOMPARE(loans(AppSettings::comparison()), (QList<int>{1, 3}));
}

QTEST_GUILESS_MAIN(TestWorkspaceMemory)
#include "tst_workspacememory.moc"
