// SPDX-License-Identifier: MIT
// The Compare window: the figures it shows are those quorvane-table
// --compare prints, its commands remove, reorder, copy and export the
// workspace's scenarios, and a schedule window adds its schedule as it
// stands.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "announcer.h"
#include "appsettings.h"
#include "chartstyle.h"
#include "chartview.h"
#include "comparecommand.h"
#include "comparemodel.h"
#include "comparewindow.h"
#include "elidedlabel.h"
#include "exportfile.h"
#include "numericedit.h"
#include "scheduleerror.h"
#include "schedulewindow.h"
#include "workspace.h"
#include "workspacememory.h"

using quorvane::RegionalSettings;
using quorvane::ScheduleTerms;

namespace {

// Drives CompareWindow through its actions, keys and widgets, and reads the results back from its
// model, chart, clipboard text and settings. Each test fills a workspace with scenarios built from
// ScheduleTerms, triggers commands by object name and compares whole rows of displayed text. The
// helpers that come first build the window, the sample loans and the row texts. The United States
// locale and regional settings are fixed here, so that the expected dollar amounts and dates do
// not depend on the machine.
const QLocale& unitedStates() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

// Held as a base class, not a member: bases are built in the order they are listed, so the
// workspace exists before CompareWindow's constructor receives it and is destroyed only after the
// window.
struct OwnWorkspace {
  Workspace workspace;
};

// A Compare window over a workspace of its own.
class ShownComparison : private OwnWorkspace, public CompareWindow {
 public:
  // Both bases take part here: the workspace passed on is the one from OwnWorkspace, already
  // constructed by now.
  ShownComparison() : CompareWindow(workspace, RegionalSettings::unitedStates(), unitedStates()) {}
  Workspace& shownWorkspace() { return workspace; }
  // Into the workspace, and shown selected, as Add to Comparison does.
  void addScenario(const ScheduleTerms& terms) {
    // If the workspace throws because the terms give no schedule, showScenario is not reached.
    // Otherwise the new scenario is the last one, hence count() - 1.
    workspace.addScenario(terms);
    showScenario(workspace.comparison().count() - 1);
  }
};

// The test owns the window and must keep the pointer until its end. The window is not shown here;
// adding a scenario does that.
std::unique_ptr<ShownComparison> window() { return std::make_unique<ShownComparison>(); }

// The three scenarios of the comparison, as CSV rows and as terms.
const char* const kScenarioCsv =
    "loan,years,rate,payment,extra,first\n"
    "150000,30,8.75,1180.05,,2026-01\n"
    "150000,30,8.75,1180.05,100,2026-01\n"
    "200000,15,6.5,1800,,2027-03\n";

// The arguments are loan, rate, months, payment, extra payment and first month, while the CSV rows
// give years before the rate: 30 years there is 360 here, 15 is 180. Keep both lists in the same
// order, since the export test compares their output byte for byte.
QList<ScheduleTerms> scenarioTerms() {
  return {ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2026, 1}),
          ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "100", {2026, 1}),
          ScheduleTerms::fromTexts("200000", "6.5", 180, "1800", "", {2027, 3})};
}

// Scenarios as lenders write them: paid biweekly with fees, a Canadian
// mortgage compounded semi-annually, an adjustable rate.
QList<ScheduleTerms> termScenarios() {
  using quorvane::Compounding;
  using quorvane::PaymentFrequency;
  // The payment given here is the monthly one. With biweekly payments the window shows $544.42
  // instead of $1,180.05.
  ScheduleTerms biweekly = ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2027, 1});
  biweekly.frequency = PaymentFrequency::Biweekly;
  biweekly.compounding = Compounding::Period;
  biweekly.firstDate = {2027, 1, 15};
  // Fees are in cents: 300000 is shown as $3,000.00.
  biweekly.feesCents = 300000;
  ScheduleTerms canadian = ScheduleTerms::fromTexts("100000", "6", 300, "644.30", "", {2027, 1});
  canadian.compounding = Compounding::Semiannual;
  ScheduleTerms adjustable = ScheduleTerms::fromTexts("200000", "5", 360, "1073.64", "", {2027, 1});
  // The first 60 payments run at the starting rate of 5%, so the Payment row still shows the
  // $1,073.64 given above.
  adjustable.rateChanges = {{61, {7, 1}}};
  adjustable.feesCents = 200000;
  return {biweekly, canadian, adjustable};
}

// Small loans that differ only in the amount, so the Loan row tells which scenario stands in which
// column: loanOf(2) shows as $2,000.00.
ScheduleTerms loanOf(int thousands) {
  return ScheduleTerms::fromTexts(std::to_string(thousands * 1000), "6", 12, "1000", "", {2026, 1});
}

// Collects the display text of one line across all columns, so a single comparison checks both the
// figures and the order of the scenarios.
QStringList row(const CompareModel& model, CompareModel::Line line) {
  QStringList cells;
  for (int c = 0; c < model.columnCount(); ++c) cells << model.index(int(line), c).data().toString();
  return cells;
}

// Gives null for an unknown name. trigger() checks for that, but a test that uses the result
// directly has to be sure of the name.
QAction* action(const QWidget& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

// Commands run queued, from the event loop.
void trigger(QAction* command) {
  // A failed QVERIFY returns from this helper only: the test is marked as failed, but its next
  // lines still run.
  QVERIFY(command);
  QVERIFY(command->isEnabled());
  command->trigger();
  QCoreApplication::processEvents();
}

}  // namespace

// Slots ending in _data fill the rows for the slot of the same name, which then runs once per row.
// Each run makes its own window and workspace, so the tests do not depend on their order.
class TestCompareWindow : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test. The question a test installs captures that test's local variables by
  // reference, so it must not outlast them.
  void cleanup() { ExportFile::setFileNameQuestion({}); }
  void figuresAreThoseOfTheCommandLine();
  void showsTheScenariosInColumns();
  void showsEachScenariosTerms();
  void commandsReorderAndRemove_data();
  void commandsReorderAndRemove();
  void holdsManyScenariosInOneChart();
  void copyPutsTheTableOnTheClipboard();
  void aScenarioWithoutScheduleChangesNothing();
  void scheduleWindowAddsItsSchedule();
  void aScreenReaderFindsAWindowAndANamedTable();
  void buttonsShowTheirMnemonics_data();
  void buttonsShowTheirMnemonics();
  void scenariosAreKeptForTheNextRun();
  void openAtTheEndOpensAgain_data();
  void openAtTheEndOpensAgain();
  void tabLeavesTheTable();
  void legendNamesEachScenario_data();
  void legendNamesEachScenario();
  void everyFigureInSightWithNineScenarios();
};

// Export CSV writes byte for byte what the command line writes for the
// same scenarios.
void TestCompareWindow::figuresAreThoseOfTheCommandLine() {
  const auto shown = window();
  for (const ScheduleTerms& terms : scenarioTerms()) shown->addScenario(terms);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("comparison.csv"));
  // The question has to be in place before the export is triggered, because the export gets its
  // file name from it.
  ExportFile::setFileNameQuestion([&](QWidget*, const QString& suggested) {
    // QCOMPARE contains a bare return, which does not compile in a function returning QString. The
    // inner lambda returns void and gives it a place to return from.
    [&] { QCOMPARE(suggested, QStringLiteral("comparison.csv")); }();
    return path;
  });
  trigger(action(*shown, "exportAction"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  quorvane::ByteSource input{std::string_view(kScenarioCsv)};
  const auto command = quorvane::CompareCommand::run({"--compare", "-", "--format", "csv"},
                                                     RegionalSettings::unitedStates(), input, {2031, 7});
  // Checked before the output, so that a refused command line shows its own message and not just
  // two differing texts.
  QCOMPARE(command.err, std::string());
  QCOMPARE(file.readAll().toStdString(), command.out);
  const auto* status = shown->findChild<ElidedLabel*>(QStringLiteral("statusLabel"));
  // The full text is compared, since an elided label may display only part of a long path.
  QCOMPARE(status->fullText(), QStringLiteral("Saved the comparison to %1").arg(QDir::toNativeSeparators(path)));
  QVERIFY(!status->isHidden());
}

void TestCompareWindow::showsTheScenariosInColumns() {
  const auto shown = window();
  for (const ScheduleTerms& terms : scenarioTerms()) shown->addScenario(terms);
  const CompareModel& model = *shown->model();
  QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Scenario 2"));
  QCOMPARE(model.headerData(int(CompareModel::Line::TotalInterest), Qt::Vertical).toString(),
           QStringLiteral("Total interest"));
  using Line = CompareModel::Line;
  QCOMPARE(row(model, Line::Rate), (QStringList{"8.75%", "8.75%", "6.5%"}));
  QCOMPARE(row(model, Line::Term), (QStringList{"360 months", "360 months", "180 months"}));
  QCOMPARE(row(model, Line::FirstMonth), (QStringList{"01/2026", "01/2026", "03/2027"}));
  // The extra $100 ends the second loan after 266 payments, which gives the -94 months below: 266
  // - 360. The third pays more than its term needs and ends after 171 of 180.
  QCOMPARE(row(model, Line::Payments), (QStringList{"360", "266", "171"}));
  QCOMPARE(row(model, Line::TotalInterest).mid(0, 2), (QStringList{"$274,818.86", "$189,569.29"}));
  QCOMPARE(row(model, Line::MonthsDifference).mid(0, 2), (QStringList{"0", "-94"}));
  // Differences are taken from the first scenario, so its own are zero. For the second,
  // $189,569.29 - $274,818.86 gives -$85,249.57, shown in parentheses.
  QCOMPARE(row(model, Line::InterestDifference).mid(0, 2), (QStringList{"$0.00", "($85,249.57)"}));
}

// The same figures as each scenario's schedule window shows.
void TestCompareWindow::showsEachScenariosTerms() {
  const auto shown = window();
  for (const ScheduleTerms& terms : termScenarios()) shown->addScenario(terms);
  const CompareModel& model = *shown->model();
  using Line = CompareModel::Line;
  QCOMPARE(row(model, Line::Frequency), (QStringList{"Biweekly", "Monthly", "Monthly"}));
  QCOMPARE(row(model, Line::Compounding), (QStringList{"Each payment period", "Semi-annually", "Monthly"}));
  QCOMPARE(row(model, Line::Fees), (QStringList{"$3,000.00", "$0.00", "$2,000.00"}));
  QCOMPARE(row(model, Line::Payment), (QStringList{"$544.42", "$639.81", "$1,073.64"}));
  // The second scenario has no fees, so its APR shows the compounding alone: 6% compounded twice a
  // year is 1.03^(1/6) - 1 = 0.49386% a month, times 12 is 5.926%. In the first, the fees lift the
  // APR above the 8.75% rate.
  QCOMPARE(row(model, Line::Apr), (QStringList{"8.974%", "5.926%", "6.309%"}));
  QCOMPARE(row(model, Line::FirstMonth), (QStringList{"01/15/2027", "01/2027", "01/2027"}));
  // 360 months paid biweekly are 30 x 26 = 780 payments. The last falls 779 x 14 days after
  // 01/15/2027, on 11/24/2056. The monthly loans end 299 and 359 months after 01/2027.
  QCOMPARE(row(model, Line::Payoff), (QStringList{"11/24/2056", "12/2051", "12/2056"}));
  QCOMPARE(row(model, Line::TotalInterest), (QStringList{"$274,645.74", "$91,940.85", "$253,837.29"}));
  QCOMPARE(model.headerData(int(Line::Apr), Qt::Vertical).toString(), QStringLiteral("APR"));
  // Two offers alike but for how they are paid are told apart in the legend.
  ScheduleTerms monthly = termScenarios().constFirst();
  // Only the frequency changes; the copy keeps the loan, rate and term that make up the rest of
  // the label. The label names a frequency just for the biweekly one.
  monthly.frequency = quorvane::PaymentFrequency::Monthly;
  shown->addScenario(monthly);
  const QStringList labels = shown->model()->curveLabels();
  QCOMPARE(labels.value(0), QStringLiteral("$150,000.00 at 8.75% over 360 months, Biweekly"));
  QCOMPARE(labels.value(3), QStringLiteral("$150,000.00 at 8.75% over 360 months"));
}

namespace {

// What the window last had a screen reader speak.
QString announcement(const QWidget& window) {
  // The announcer's accessible name holds the spoken text. Without an announcer the result is
  // empty, so the comparison in the test fails instead of dereferencing null.
  auto* announcer = window.findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
  return announcer ? QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name) : QString();
}

}  // namespace

void TestCompareWindow::commandsReorderAndRemove_data() {
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QStringList>("loans");
  QTest::addColumn<int>("selectedAfter");
  // The selection follows a scenario that moves. After a removal it keeps its column number, or
  // steps left if that column is gone: removing column 1 of three leaves 1 selected, and so does
  // removing column 2.
  QTest::newRow("move right") << 0 << "moveRightAction" << QStringList{"$2,000.00", "$1,000.00", "$3,000.00"} << 1;
  QTest::newRow("move left") << 2 << "moveLeftAction" << QStringList{"$1,000.00", "$3,000.00", "$2,000.00"} << 1;
  QTest::newRow("remove middle") << 1 << "removeAction" << QStringList{"$1,000.00", "$3,000.00"} << 1;
  QTest::newRow("remove last") << 2 << "removeAction" << QStringList{"$1,000.00", "$2,000.00"} << 1;
}

void TestCompareWindow::commandsReorderAndRemove() {
  QFETCH(int, selected);
  QFETCH(QString, command);
  QFETCH(QStringList, loans);
  QFETCH(int, selectedAfter);
  const auto shown = window();
  for (int thousands : {1, 2, 3}) shown->addScenario(loanOf(thousands));
  shown->selectColumn(selected);
  // With three scenarios the columns are 0 to 2: the first cannot move left and the last cannot
  // move right.
  QCOMPARE(action(*shown, "moveLeftAction")->isEnabled(), selected > 0);
  QCOMPARE(action(*shown, "moveRightAction")->isEnabled(), selected < 2);
  trigger(action(*shown, command.toLatin1().constData()));
  QCOMPARE(row(*shown->model(), CompareModel::Line::Loan), loans);
  QCOMPARE(shown->currentColumn(), selectedAfter);
  // The differences follow the new first scenario.
  QCOMPARE(row(*shown->model(), CompareModel::Line::PaidDifference).constFirst(), QStringLiteral("$0.00"));
  // Only the two removal rows go on from here, with two scenarios left and column 1 selected.
  if (command != QLatin1String("removeAction")) return;
  // A screen reader hears what went and what is left, down to none.
  QCOMPARE(announcement(*shown), QStringLiteral("Removed Scenario %1; 2 scenarios left").arg(selected + 1));
  // Titles count from 1 and are renumbered after each removal. Column 1 goes as Scenario 2, then
  // the selection falls to column 0, which goes as Scenario 1.
  trigger(action(*shown, "removeAction"));
  QCOMPARE(announcement(*shown), QStringLiteral("Removed Scenario 2; 1 scenario left"));
  trigger(action(*shown, "removeAction"));
  QCOMPARE(announcement(*shown), QStringLiteral("Removed Scenario 1; no scenarios left"));
}

void TestCompareWindow::holdsManyScenariosInOneChart() {
  const auto shown = window();
  for (int thousands = 1; thousands <= 10; ++thousands) shown->addScenario(loanOf(thousands));
  QCOMPARE(shown->model()->columnCount(), 10);
  const auto* chart = shown->findChild<ChartView*>(QStringLiteral("balanceCurves"));
  QVERIFY(chart);
  // Returns a copy of the curves as they are at the time of the call, so the same lambda sees nine
  // after the removal further down.
  const auto curves = [chart] { return chart->renderer().data().curves; };
  QCOMPARE(curves().size(), std::size_t(10));
  QCOMPARE(curves().at(9).label, QStringLiteral("$10,000.00 at 6% over 12 months"));
  // Balances are in cents, so 1000000 is the $10,000.00 of loanOf(10).
  QCOMPARE(curves().at(9).startBalanceCents(), 1000000);
  QCOMPARE(curves().at(9).endBalanceCents(), 0);
  QVERIFY2(chart->accessibleDescription().contains(QStringLiteral("$10,000.00 at 6% over 12 months: from $10,000")),
           qPrintable(chart->accessibleDescription()));
  // However many there are, no two curves look the same.
  QSet<QPair<QRgb, int>> looks;
  // A look is the pair of colour and dash pattern. Either may repeat, but the set reaches ten
  // entries only if no pair does.
  for (int k = 0; k < 10; ++k)
    looks.insert({chart->renderer().style().curveColour(k).rgb(), int(ChartStyle::curveDash(k))});
  QCOMPARE(looks.size(), 10);
  shown->selectColumn(9);
  trigger(action(*shown, "removeAction"));
  QCOMPARE(curves().size(), std::size_t(9));
  shown->grab();  // paints without a fault
}

void TestCompareWindow::copyPutsTheTableOnTheClipboard() {
  const auto shown = window();
  // With no scenarios there is nothing to copy, and the command is disabled.
  QVERIFY(!action(*shown, "copyAction")->isEnabled());
  for (const ScheduleTerms& terms : scenarioTerms()) shown->addScenario(terms);
  trigger(action(*shown, "copyAction"));
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  QVERIFY(copied);
  const QStringList lines = copied->text().split(u'\n');
  QCOMPARE(lines.value(0), QStringLiteral("\tScenario 1\tScenario 2\tScenario 3"));
  QCOMPARE(lines.value(1), QStringLiteral("Loan\t$150,000.00\t$150,000.00\t$200,000.00"));
  // Splitting at each newline gives the header, kLines rows and an empty piece after the final
  // newline.
  QCOMPARE(lines.size(), CompareModel::kLines + 2);  // and the last line's end
  QVERIFY(copied->html().contains(QStringLiteral("<th>Scenario 3</th>")));
  QVERIFY(copied->html().contains(QStringLiteral("<td>($85,249.57)</td>")));
}

void TestCompareWindow::aScenarioWithoutScheduleChangesNothing() {
  const auto shown = window();
  shown->addScenario(loanOf(1));
  // A one-cent payment on a huge loan at 100% over 11988 months (999 years) gives no schedule. The
  // exception must reach the caller and leave the one existing column as it was.
  QVERIFY_THROWS_EXCEPTION(quorvane::ScheduleError, shown->addScenario(ScheduleTerms::fromTexts(
                                                        "90000000000000000", "100", 11988, "0.01", "", {2026, 1})));
  QCOMPARE(shown->model()->columnCount(), 1);
  QCOMPARE(row(*shown->model(), CompareModel::Line::Loan), QStringList{"$1,000.00"});
}

// The schedule window hands on its terms with the extra payment and first
// month as they stand.
void TestCompareWindow::scheduleWindowAddsItsSchedule() {
  const auto shown = window();
  ScheduleWindow schedule(scenarioTerms().constFirst(), QStringLiteral("8.75"), RegionalSettings::unitedStates(),
                          unitedStates());
  // The window is a local variable, so closing it must not delete it.
  schedule.setAttribute(Qt::WA_DeleteOnClose, false);
  // The schedule window only emits its terms. The connection stands in for the code that passes
  // them on to the comparison.
  connect(&schedule, &ScheduleWindow::comparisonRequested, shown.get(),
          [&shown](const ScheduleTerms& terms) { shown->addScenario(terms); });
  schedule.findChild<NumericEdit*>(QStringLiteral("extraInput"))->setText(QStringLiteral("100"));
  trigger(action(schedule, "compareAction"));
  schedule.findChild<QDateEdit*>(QStringLiteral("firstMonthInput"))->setDate(QDate(2027, 3, 1));
  trigger(action(schedule, "compareAction"));
  auto* compounding = schedule.findChild<QComboBox*>(QStringLiteral("compoundingInput"));
  compounding->setCurrentIndex(compounding->findData(int(quorvane::Compounding::Semiannual)));
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // test emits it.
  emit compounding->activated(compounding->currentIndex());
  schedule.findChild<NumericEdit*>(QStringLiteral("feesInput"))->setText(QStringLiteral("1500"));
  trigger(action(schedule, "compareAction"));
  using Line = CompareModel::Line;
  // Each add takes a snapshot: later edits in the schedule window show up in the next column and
  // leave earlier ones alone.
  QCOMPARE(row(*shown->model(), Line::Extra), (QStringList{"$100.00", "$100.00", "$100.00"}));
  QCOMPARE(row(*shown->model(), Line::FirstMonth), (QStringList{"01/2026", "03/2027", "03/2027"}));
  // Moving the first month does not change the total: $150,000.00 + $189,569.29 in both. The third
  // column is left out because its compounding differs.
  QCOMPARE(row(*shown->model(), Line::TotalPaid).mid(0, 2), (QStringList{"$339,569.29", "$339,569.29"}));
  QCOMPARE(row(*shown->model(), Line::Compounding), (QStringList{"Monthly", "Monthly", "Semi-annually"}));
  QCOMPARE(row(*shown->model(), Line::Fees), (QStringList{"$0.00", "$0.00", "$1,500.00"}));
  // The test never calls show(); adding a scenario brings the window up.
  QVERIFY(shown->isVisible());
}

// As the schedule window is: a window among the program's windows, not a
// pane, whose table says what it holds.
void TestCompareWindow::aScreenReaderFindsAWindowAndANamedTable() {
  const auto shown = window();
  shown->addScenario(loanOf(1));
  shown->show();
  QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(shown.get());
  QVERIFY(frame);
  QCOMPARE(frame->role(), QAccessible::Window);
  QAccessibleInterface* table =
      QAccessible::queryAccessibleInterface(shown->findChild<QTableView*>(QStringLiteral("compareTable")));
  QVERIFY(table);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Scenarios"));
}

void TestCompareWindow::buttonsShowTheirMnemonics_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("caption");
  // The ampersand marks the letter that follows it: Alt+X for the export, Alt+O for Close.
  QTest::newRow("export asks for a file") << "exportButton"
                                          << "E&xport CSV...";
  QTest::newRow("close") << "closeButton"
                         << "Cl&ose";
}

// The buttons read as the schedule window's do: an underlined letter that
// presses the button with Alt, and an ellipsis on a command that asks for a
// file.
void TestCompareWindow::buttonsShowTheirMnemonics() {
  QFETCH(QString, button);
  QFETCH(QString, caption);
  const auto shown = window();
  const auto* pressed = shown->findChild<QAbstractButton*>(button);
  QVERIFY(pressed);
  QCOMPARE(pressed->text(), caption);
}

// The next run's window starts with the scenarios in the order they were
// left, and opens again if it was open.
void TestCompareWindow::scenariosAreKeptForTheNextRun() {
  QTemporaryDir folder;
  // Settings go to a file in a temporary folder, so the test starts with none stored and does not
  // touch the user's own.
  AppSettings::openFile(folder.filePath(QStringLiteral("kept.ini")));
  QList<QStringList> shown;
  std::vector<ScheduleTerms> terms;
  {
    const auto first = window();
    WorkspaceMemory memory(first->shownWorkspace());
    memory.restoreComparison();
    for (const ScheduleTerms& scenario : scenarioTerms() + termScenarios()) first->addScenario(scenario);
    // Moves the third scenario to second place, so the order to be restored differs from the order
    // of adding.
    first->selectColumn(2);
    trigger(action(*first, "moveLeftAction"));
    shown = first->model()->texts();
    for (int c = 0; c < first->model()->columnCount(); ++c)
      terms.push_back(first->model()->comparison().schedule(c).terms());
  }
  // The first window was destroyed without being closed, which still counts as open.
  QVERIFY(AppSettings::value(QStringLiteral("compareWindow/open")).toBool());
  const auto next = window();
  WorkspaceMemory memory(next->shownWorkspace());
  memory.restoreComparison();
  QCOMPARE(next->model()->texts(), shown);
  // Every term comes back, not only those the table shows.
  QCOMPARE(next->model()->columnCount(), int(terms.size()));
  // Compares the complete terms, since two scenarios could show the same texts and still differ in
  // a field without a line of its own.
  for (int c = 0; c < next->model()->columnCount(); ++c)
    QVERIFY(next->model()->comparison().schedule(c).terms() == terms[c]);
  next->show();
  next->close();
  QVERIFY(!AppSettings::value(QStringLiteral("compareWindow/open")).toBool());
  // Lets go of the settings file before the temporary folder is removed at the end of the scope.
  AppSettings::close();
}

void TestCompareWindow::openAtTheEndOpensAgain_data() {
  QTest::addColumn<bool>("closedByUser");
  QTest::newRow("closed with its Close button") << true;
  QTest::newRow("open when the main window closes") << false;
}

// Exit closes the main window and with it the windows it owns; that close
// is not the user's choice of closing this one.
void TestCompareWindow::openAtTheEndOpensAgain() {
  QFETCH(bool, closedByUser);
  QTemporaryDir folder;
  AppSettings::openFile(folder.filePath(QStringLiteral("kept.ini")));
  QWidget owner;
  Workspace workspace;
  auto* shown = new CompareWindow(workspace, RegionalSettings::unitedStates(), unitedStates(), &owner);
  owner.show();
  shown->show();
  QVERIFY(QTest::qWaitForWindowExposed(shown));
  // In this row the window is closed by its own command while the owner is still open, which
  // stores false. In the other row it goes down with its owner, and the stored value must stay
  // true.
  if (closedByUser) trigger(action(*shown, "closeAction"));
  owner.close();
  // As the application does when it quits.
  QApplication::closeAllWindows();
  QCOMPARE(AppSettings::value(QStringLiteral("compareWindow/open")).toBool(), !closedByUser);
  AppSettings::close();
}

void TestCompareWindow::legendNamesEachScenario_data() {
  QTest::addColumn<QList<ScheduleTerms>>("scenarios");
  QTest::addColumn<QStringList>("labels");
  QTest::newRow("with and without an extra payment")
      << scenarioTerms()
      << QStringList{"$150,000.00 at 8.75% over 360 months", "$150,000.00 at 8.75% over 360 months, $100.00 extra",
                     "$200,000.00 at 6.5% over 180 months"};
  // Differs from the first scenario in the first month alone.
  const ScheduleTerms later = ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2027, 3});
  // The month is added only to labels that would otherwise be equal: both $150,000.00 loans get
  // one, while the $200,000.00 loan keeps its short label.
  QTest::newRow("alike but for the first month")
      << QList<ScheduleTerms>{scenarioTerms().at(0), scenarioTerms().at(2), later}
      << QStringList{"$150,000.00 at 8.75% over 360 months, from 01/2026", "$200,000.00 at 6.5% over 180 months",
                     "$150,000.00 at 8.75% over 360 months, from 03/2027"};
  // Not even the month tells identical scenarios apart, so two equal labels are expected.
  QTest::newRow("the same scenario twice")
      << QList<ScheduleTerms>{scenarioTerms().at(0), scenarioTerms().at(2), scenarioTerms().at(0)}
      << QStringList{"$150,000.00 at 8.75% over 360 months, from 01/2026", "$200,000.00 at 6.5% over 180 months",
                     "$150,000.00 at 8.75% over 360 months, from 01/2026"};
}

// A curve's label names its scenario, and goes with it when it moves.
void TestCompareWindow::legendNamesEachScenario() {
  QFETCH(QList<ScheduleTerms>, scenarios);
  QFETCH(QStringList, labels);
  const auto shown = window();
  for (const ScheduleTerms& terms : scenarios) shown->addScenario(terms);
  const auto* chart = shown->findChild<ChartView*>(QStringLiteral("balanceCurves"));
  const auto shownLabels = [chart] {
    QStringList texts;
    for (const BalanceCurve& curve : chart->renderer().data().curves) texts << curve.label;
    return texts;
  };
  QCOMPARE(shownLabels(), labels);
  shown->selectColumn(0);
  trigger(action(*shown, "moveRightAction"));
  // Moving column 0 to the right swaps the first two labels and leaves the third.
  QCOMPARE(shownLabels(), (QStringList{labels[1], labels[0], labels[2]}));
}

// Tab goes from the table to the chart and the buttons and back to the
// table, whatever the number of scenarios; the arrows stay in the table.
void TestCompareWindow::tabLeavesTheTable() {
  const auto shown = window();
  for (int thousands = 1; thousands <= 9; ++thousands) shown->addScenario(loanOf(thousands));
  // A middle column keeps both move buttons enabled; Tab skips disabled ones.
  shown->selectColumn(4);
  QVERIFY(QTest::qWaitForWindowActive(shown.get()));
  auto* table = shown->findChild<QTableView*>(QStringLiteral("compareTable"));
  table->setFocus();
  QStringList reached;
  // An empty list lets the first press happen while the table still has the focus. If Tab only
  // moved between cells, the loop would end after one press and the button checks would fail.
  // Twelve presses are the limit in case the focus never comes back.
  for (int press = 0; press < 12 && (reached.isEmpty() || QApplication::focusWidget() != table); ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(reached.constLast(), QStringLiteral("compareTable"));
  for (const char* button : {"moveLeftButton", "removeButton", "exportButton", "closeButton"}) {
    QVERIFY2(reached.contains(QLatin1String(button)), qPrintable(reached.join(u' ')));
  }
  // From column 4 the arrow key selects column 5 and the focus does not leave the table.
  QTest::keyClick(table, Qt::Key_Right);
  QCOMPARE(shown->currentColumn(), 5);
}

// Nine scenarios overflow the table's width; its scroll bar then takes room
// from the rows, and the last row must stay in sight.
void TestCompareWindow::everyFigureInSightWithNineScenarios() {
  const auto shown = window();
  // Loans of $1,000,000 to $9,000,000 give wider figures than the other tests use.
  for (int thousands = 1; thousands <= 9; ++thousands) shown->addScenario(loanOf(thousands * 1000));
  QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
  auto* table = shown->findChild<QTableView*>(QStringLiteral("compareTable"));
  // Makes sure that the columns do overflow; without the scroll bar the checks below would prove
  // nothing.
  QVERIFY(table->horizontalScrollBar()->isVisible());
  const int lastRowBottom =
      table->rowViewportPosition(CompareModel::kLines - 1) + table->rowHeight(CompareModel::kLines - 1);
  QVERIFY2(lastRowBottom <= table->viewport()->height(),
           qPrintable(QStringLiteral("%1 > %2").arg(lastRowBottom).arg(table->viewport()->height())));
  // A maximum of 0 means that the rows leave nothing to scroll to.
  QCOMPARE(table->verticalScrollBar()->maximum(), 0);
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
