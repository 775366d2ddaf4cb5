// SPDX-License-Identifier: MIT
// The chart's figures: the balance curves month by month, the yearly bars
// against the schedule's own subtotals, the scales, and the texts a reader
// is given (the description and the readout of a month).
#include <QtTest>
#include <numeric>

#include "chartaxis.h"
#include "chartdata.h"
#include "chartdescription.h"
#include "chartformat.h"
#include "chartreadout.h"
#include "paymentschedule.h"

using quorvane::PaymentSchedule;
using quorvane::ScheduleRow;
using quorvane::ScheduleTerms;
using quorvane::YearMonth;

// Registers the type with Qt's meta-type system, so that YearMonth can be a column type in
// addColumn and QFETCH below. The macro has to stand at global scope, outside any namespace, and
// name the type in full.
Q_DECLARE_METATYPE(quorvane::YearMonth)

namespace {

// Takes the figures as the texts a user would type, in whole currency units rather than cents:
// "1180.05" is a payment of 118005 cents. Unless a test passes its own first month, payments start
// in January 2026, which the expected dates further down rely on.
PaymentSchedule schedule(const char* loan, const char* rate, int months, const char* payment, const char* extra,
                         YearMonth first = {2026, 1}) {
  return PaymentSchedule(ScheduleTerms::fromTexts(loan, rate, months, payment, extra, first));
}

// The five columns that fetched() reads back by name. A row must stream its values in this order,
// and description_data() adds its own column after these, so its expected text comes last in each
// row.
void addScheduleColumns() {
  QTest::addColumn<QString>("loan");
  QTest::addColumn<QString>("rate");
  QTest::addColumn<int>("months");
  QTest::addColumn<QString>("payment");
  QTest::addColumn<QString>("extra");
}

// Feeds both curvesFollowTheSchedule and yearlySumsAreTheSubtotals, so a row added here has to
// hold for the curve checks and for the yearly sums alike.
void addSchedules() {
  addScheduleColumns();
  QTest::newRow("30 years") << "150000"
                            << "8.75" << 360 << "1180.05"
                            << "";
  QTest::newRow("30 years, 200 extra") << "150000"
                                       << "8.75" << 360 << "1180.05"
                                       << "200";
  // 30 months are two full loan years and six months more, so the last bar covers only part of a
  // year.
  QTest::newRow("short last year") << "10000"
                                   << "6" << 30 << "361.13"
                                   << "";
  QTest::newRow("extra ends mid-year") << "10000"
                                       << "6" << 30 << "361.13"
                                       << "95.5";
  // The smallest curve: one month at 12% a year is 1% of 1000, or 10, and the single payment of
  // 1010 clears the loan. The curve then has just two points, the loan and the payoff.
  QTest::newRow("one month") << "1000"
                             << "12" << 1 << "1010"
                             << "";
  // Twelve payments of 100 repay 1200 exactly, so the interest stays zero in the curve and in the
  // bar.
  QTest::newRow("interest-free") << "1200"
                                 << "0" << 12 << "100"
                                 << "";
  // The first month's interest is about 833.33 (100000 at 10% over 12), more than the payment of
  // 500, so the balance rises at first. The curve must still end at zero, which leaves the rest to
  // the final payment.
  QTest::newRow("balloon, the balance grows") << "100000"
                                              << "10" << 24 << "500"
                                              << "";
}

// Builds the schedule of the current data row. QFETCH looks columns up by name in the running
// test, so this works only in a test whose data function called addScheduleColumns(). The
// qPrintable pointers last only until the end of the return statement.
PaymentSchedule fetched() {
  QFETCH(QString, loan);
  QFETCH(QString, rate);
  QFETCH(int, months);
  QFETCH(QString, payment);
  QFETCH(QString, extra);
  return schedule(qPrintable(loan), qPrintable(rate), months, qPrintable(payment), qPrintable(extra));
}

}  // namespace

// Qt Test runs each private slot as a test, and one with a partner named _data runs once per row
// of that partner's table. The tests share no members, so every one builds its schedule and chart
// data afresh.
class TestChartData : public QObject {
  Q_OBJECT

 private slots:
  void curvesFollowTheSchedule_data() { addSchedules(); }
  void curvesFollowTheSchedule();
  void yearlySumsAreTheSubtotals_data() { addSchedules(); }
  void yearlySumsAreTheSubtotals();
  void comparisonSharesOneTimeAxis();
  void paymentsOnDaysChartByMonth_data();
  void paymentsOnDaysChartByMonth();
  void amountAxis_data();
  void amountAxis();
  void timeAxis_data();
  void timeAxis();
  void localeNotation_data();
  void localeNotation();
  void description_data();
  void description();
  void readout_data();
  void readout();
};

// The first point is the loan in the month before the first payment, every
// payment adds one, and the ends are the schedule's payoff and interest; the
// loan without its extra payment is the second curve.
void TestChartData::curvesFollowTheSchedule() {
  const PaymentSchedule shown = fetched();
  const ChartData data = ChartData::ofSchedule(shown);
  // Decides how many curves to expect. The second one, without the extra payment, exists only when
  // there is something to leave out.
  const bool extra = shown.terms().extraCents > 0;
  QCOMPARE(data.curves.size(), extra ? 2u : 1u);
  const BalanceCurve& curve = data.curves.front();
  QCOMPARE(curve.points.size(), std::size_t(shown.totals().payments) + 1);
  // Months on the chart are running numbers, so one less is the month before even across a year's
  // end: a first payment in 2026-01 puts the loan's point at 2025-12.
  QCOMPARE(curve.startMonth, ChartData::ordinal(shown.terms().firstMonth) - 1);
  QCOMPARE(curve.startBalanceCents(), shown.terms().loanCents);
  QCOMPARE(curve.endBalanceCents(), 0);
  QCOMPARE(ChartData::monthOf(curve.payoffMonth()), shown.totals().payoffMonth);
  QCOMPARE(curve.totalInterestCents(), shown.totals().interestCents);
  std::int64_t interest = 0;
  // Starts at 1 because point 0 is the loan itself, before any payment. With monthly payments,
  // payment k belongs to point k.
  std::size_t k = 1;
  for (const ScheduleRow& row : shown.rows()) {
    // The rows also hold the yearly subtotals. Counting one would add its interest a second time
    // and shift k against the points.
    if (row.kind != ScheduleRow::Kind::Payment) continue;
    interest += row.interestCents;
    QCOMPARE(curve.points[k].balanceCents, row.balanceCents);
    QCOMPARE(curve.points[k].interestCents, interest);
    QCOMPARE(ChartData::monthOf(curve.monthOf(k)), row.month);
    ++k;
  }
  if (extra) {
    const BalanceCurve& plain = data.curves[1];
    QCOMPARE(plain.startBalanceCents(), shown.terms().loanCents);
    // withoutExtra() is dereferenced only in this branch, where the terms have an extra payment.
    QCOMPARE(ChartData::monthOf(plain.payoffMonth()), shown.withoutExtra()->payoffMonth);
    QCOMPARE(plain.totalInterestCents(), shown.withoutExtra()->interestCents);
    // Equal months are allowed, since a small extra payment may save interest without saving a
    // whole month.
    QVERIFY(plain.payoffMonth() >= curve.payoffMonth());
  }
}

void TestChartData::yearlySumsAreTheSubtotals() {
  const PaymentSchedule shown = fetched();
  const ChartData data = ChartData::ofSchedule(shown);
  std::vector<ScheduleRow> subtotals;
  std::copy_if(shown.rows().begin(), shown.rows().end(), std::back_inserter(subtotals),
               [](const ScheduleRow& row) { return row.kind == ScheduleRow::Kind::YearTotal; });
  QCOMPARE(data.years.size(), subtotals.size());
  for (std::size_t k = 0; k < subtotals.size(); ++k) {
    const YearBar& bar = data.years[k];
    // Bars are numbered by loan year from 1, not by calendar year.
    QCOMPARE(bar.year, int(k) + 1);
    QCOMPARE(bar.interestCents, subtotals[k].interestCents);
    QCOMPARE(bar.principalCents, subtotals[k].principalCents);
    QCOMPARE(ChartData::monthOf(bar.lastMonth), subtotals[k].month);
    // Loan years begin every 12 months from the first payment: with 2026-01 as the first month,
    // the third bar (k = 2) starts in 2028-01.
    QCOMPARE(ChartData::monthOf(bar.firstMonth), shown.terms().firstMonth.plusMonths(12 * int(k)));
  }
  // The 64-bit start value sets the type of the running sum; a plain 0 would narrow it to int at
  // every step.
  const std::int64_t principal =
      std::accumulate(data.years.begin(), data.years.end(), std::int64_t{0},
                      [](std::int64_t sum, const YearBar& bar) { return sum + bar.principalCents; });
  QCOMPARE(principal, shown.terms().loanCents);
}

// Curves that start in different months lie on one calendar; before its
// first payment and after its last a curve has no point.
void TestChartData::comparisonSharesOneTimeAxis() {
  const PaymentSchedule early = schedule("10000", "6", 24, "443.21", "", {2026, 1});
  const PaymentSchedule late = schedule("10000", "6", 36, "304.22", "", {2026, 7});
  // The third curve is empty and has to be dropped, so three go in and two come out.
  const ChartData data = ChartData::comparison({BalanceCurve::fromSchedule(early, QStringLiteral("A")),
                                                BalanceCurve::fromSchedule(late, QStringLiteral("B")), BalanceCurve{}});
  QCOMPARE(data.curves.size(), 2u);
  // The yearly bars belong to a single schedule, so a comparison has none.
  QVERIFY(data.years.empty());
  // The shared axis runs from the earliest loan point, the month before early's first payment, to
  // the latest payoff: 36 payments from 2026-07 end in 2029-06.
  QCOMPARE(ChartData::monthOf(data.firstMonth()), (YearMonth{2025, 12}));
  QCOMPARE(ChartData::monthOf(data.lastMonth()), (YearMonth{2029, 6}));
  const BalanceCurve& b = data.curves[1];
  // June 2026 is the month of b's loan point, yet pointAt() gives nothing there; it answers from
  // the first payment month on.
  QVERIFY(!b.pointAt(ChartData::ordinal({2026, 6})));
  QVERIFY(b.pointAt(ChartData::ordinal({2026, 7})));
  // The 24 payments from 2026-01 end in 2027-12, so the next month is already past the curve.
  QVERIFY(!data.curves[0].pointAt(ChartData::ordinal({2028, 1})));
  // The month before January of year 1 must convert back to December of year 0, as a loan first
  // paid in that January puts its loan point there.
  QCOMPARE(ChartData::monthOf(ChartData::ordinal({1, 1}) - 1), (YearMonth{0, 12}));
}

void TestChartData::paymentsOnDaysChartByMonth_data() {
  QTest::addColumn<int>("frequency");
  QTest::addColumn<int>("months");  // the curve's points after the loan's own
  // Counted from the loan's point in December 2026, 24 months reach December 2028 and 25 reach
  // January 2029, so the frequency decides whether the curve runs into a third calendar year.
  QTest::newRow("weekly") << int(quorvane::PaymentFrequency::Weekly) << 25;
  QTest::newRow("biweekly") << int(quorvane::PaymentFrequency::Biweekly) << 24;
  QTest::newRow("semimonthly from the 15th") << int(quorvane::PaymentFrequency::Semimonthly) << 25;
}

// A point a month, holding the balance after the month's last payment; the
// bars of the loan years never share a month; marks where the terms change.
void TestChartData::paymentsOnDaysChartByMonth() {
  QFETCH(int, frequency);
  QFETCH(int, months);
  ScheduleTerms terms = ScheduleTerms::fromTexts("10000", "6", 24, "1", "", {2027, 1});
  // The table holds the frequency as an int, cast back here. This and the settings below must be
  // in the terms before the schedule is built from them.
  terms.frequency = quorvane::PaymentFrequency(frequency);
  terms.compounding = quorvane::Compounding::Period;
  terms.firstDate = {2027, 1, 15};
  terms.lumpSums = {{10, 50000}};
  terms.rateChanges = {{20, *quorvane::DecimalText::parse("7")->toFraction()}};
  const PaymentSchedule loan(terms);
  const ChartData data = ChartData::ofSchedule(loan);
  // No extra payment is given here; the lump sum alone is enough to bring the second curve.
  QCOMPARE(data.curves.size(), std::size_t(2));
  const BalanceCurve& curve = data.curves.front();
  QCOMPARE(curve.startMonth, ChartData::ordinal({2026, 12}));
  QCOMPARE(int(curve.points.size()) - 1, months);
  QCOMPARE(curve.endBalanceCents(), 0);
  QCOMPARE(curve.totalInterestCents(), loan.totals().interestCents);
  // The plain curve leaves the lump sum out.
  QVERIFY(data.curves[1].totalInterestCents() > curve.totalInterestCents());
  QCOMPARE(data.years.size(), std::size_t(2));
  // Loan years that begin on the 15th meet within a calendar month, so the comparison is strict: a
  // shared January 2028 would put two bars in one place.
  QVERIFY(data.years[1].firstMonth > data.years[0].lastMonth);
  QCOMPARE(data.marks.size(), std::size_t(2));
  QCOMPARE(data.marks[0].kind, ChartMark::Kind::LumpSum);
  QCOMPARE(data.marks[1].kind, ChartMark::Kind::RateChange);
  QVERIFY(data.marks[0].month < data.marks[1].month);
}

// Amounts are in cents, so 15e6 is 150,000.00. The step is the range divided by the ticks, rounded
// up to a round number: 15e6 / 5 = 3e6 becomes 5e6, and 12e5 / 5 = 240000 becomes 250000. The tick
// count is thus a guide to the steps and not a limit on values, as the second row's six values
// show.
void TestChartData::amountAxis_data() {
  QTest::addColumn<double>("low");
  QTest::addColumn<double>("high");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QString>("values");
  QTest::addColumn<int>("decimals");
  QTest::newRow("150,000 in five") << 0.0 << 15e6 << 5 << "0 5e+06 1e+07 1.5e+07" << 0;
  QTest::newRow("a step of 2.5") << 0.0 << 12e5 << 5 << "0 250000 500000 750000 1e+06 1.25e+06" << 0;
  // The range of 12e5 over 4 gives 300000, rounded up to 500000. Both ends then move outward to a
  // multiple of the step, which keeps zero on the axis.
  QTest::newRow("below zero too") << -3e5 << 9e5 << 4 << "-500000 0 500000 1e+06" << 0;
  // Steps of 20 cents need two decimals in the labels; the rows above step in whole units and need
  // none.
  QTest::newRow("cents") << 0.0 << 80.0 << 4 << "0 20 40 60 80" << 2;
  // An empty range still gets a usable axis, with four steps of 25 cents, instead of a step of
  // zero.
  QTest::newRow("nothing to show") << 0.0 << 0.0 << 4 << "0 25 50 75 100" << 2;
}

// Round steps from zero that cover every value, labelled with the decimals they need.
void TestChartData::amountAxis() {
  QFETCH(double, low);
  QFETCH(double, high);
  QFETCH(int, ticks);
  QFETCH(QString, values);
  QFETCH(int, decimals);
  const AmountAxis axis = AmountAxis::covering(low, high, ticks);
  QStringList shown;
  // QString::number() writes six significant digits by default, hence texts such as 1.25e+06 in
  // the table.
  for (const double value : axis.values()) shown << QString::number(value);
  QCOMPARE(shown.join(u' '), values);
  QCOMPARE(axis.decimals, decimals);
}

void TestChartData::timeAxis_data() {
  QTest::addColumn<YearMonth>("first");
  QTest::addColumn<YearMonth>("last");
  QTest::addColumn<int>("labels");
  QTest::addColumn<bool>("years");
  QTest::addColumn<QString>("ticks");
  // Ticks fall on Januaries of years divisible by the step, not at the start of the range: with
  // steps of five years the first after 2025-12 is 2030-01.
  QTest::newRow("30 years in 8") << YearMonth{2025, 12} << YearMonth{2055, 12} << 8 << true
                                 << "2030-01 2035-01 2040-01 2045-01 2050-01 2055-01";
  QTest::newRow("30 years in 40") << YearMonth{2025, 12} << YearMonth{2030, 12} << 40 << true
                                  << "2026-01 2027-01 2028-01 2029-01 2030-01";
  QTest::newRow("a year in months") << YearMonth{2025, 12} << YearMonth{2026, 12} << 6 << false
                                    << "2026-01 2026-04 2026-07 2026-10";
  // Steps of 100 years would need ten labels from 2100 to 3000, too many for 6; steps of 200 need
  // five.
  QTest::newRow("999 years") << YearMonth{2025, 12} << YearMonth{3024, 12} << 6 << true
                             << "2200-01 2400-01 2600-01 2800-01 3000-01";
}

void TestChartData::timeAxis() {
  QFETCH(YearMonth, first);
  QFETCH(YearMonth, last);
  QFETCH(int, labels);
  QFETCH(bool, years);
  QFETCH(QString, ticks);
  const TimeAxis axis = TimeAxis::covering(ChartData::ordinal(first), ChartData::ordinal(last), labels);
  QCOMPARE(axis.years, years);
  QStringList shown;
  for (const int month : axis.ticks) shown << QString::fromStdString(ChartData::monthOf(month).text());
  QCOMPARE(shown.join(u' '), ticks);
  // Here the label count is an upper limit, unlike the tick count of the amount axis.
  QVERIFY(int(axis.ticks.size()) <= labels);
}

void TestChartData::localeNotation_data() {
  QTest::addColumn<bool>("german");
  QTest::addColumn<QStringList>("expected");  // axis amounts, an amount, a month, a year
  QTest::newRow("United States") << false << QStringList{"$150,000", "$0.50", "$1,180.05", "12/2055", "2055"};
  QTest::newRow("Germany") << true << QStringList{"150.000 €", "0,50 €", "1.180,05 €", "12.2055", "2055"};
}

// The axes and the readout write amounts and dates as the window's table does.
void TestChartData::localeNotation() {
  QFETCH(bool, german);
  QFETCH(QStringList, expected);
  // A default ChartFormat writes the United States notation, which the description and readout
  // tests also rely on.
  const ChartFormat format = german ? ChartFormat(quorvane::RegionalSettings{",", ".", "€", 3, 8},
                                                  QLocale(QLocale::German, QLocale::Germany), QStringLiteral("MM.yyyy"))
                                    : ChartFormat();
  // Both amount functions take cents; axisAmount() is also told how many decimals to write, so
  // 15e6 with 0 gives $150,000 and 50 with 2 gives $0.50.
  const QStringList shown{format.axisAmount(15e6, 0), format.axisAmount(50, 2), format.amount(118005),
                          format.month({2055, 12}), format.year(2055)};
  QCOMPARE(shown, expected);
}

void TestChartData::description_data() {
  addScheduleColumns();
  QTest::addColumn<QString>("expected");
  QTest::newRow("30 years") << "150000"
                            << "8.75" << 360 << "1180.05"
                            << ""
                            << "The balance goes from $150,000.00 to $0.00 and the loan is paid off in 12/2055, with "
                               "$274,818.86 of interest in all. The bars show the interest and principal paid in "
                               "each loan year.";
  // An extra payment adds a sentence about the loan without it, whose payoff and interest must
  // equal those of the row above.
  QTest::newRow("with 200 extra") << "150000"
                                  << "8.75" << 360 << "1180.05"
                                  << "200"
                                  << "The balance goes from $150,000.00 to $0.00 and the loan is paid off in 01/2044, "
                                     "with $148,766.24 of interest in all. Without the extra payment it is paid off in "
                                     "12/2055, with $274,818.86 of interest in all. The bars show the interest and "
                                     "principal paid in each loan year.";
}

// The figures a screen reader hears are those of the schedule's totals.
void TestChartData::description() {
  QFETCH(QString, expected);
  QCOMPARE(ChartDescription::of(ChartData::ofSchedule(fetched()), ChartFormat()), expected);
}

void TestChartData::readout_data() {
  QTest::addColumn<QString>("extra");
  QTest::addColumn<YearMonth>("month");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QString>("spoken");
  // The first month's interest is 150000 * 8.75% / 12 = 1,093.75, which leaves 86.30 of the
  // payment as principal and a balance of 149,913.70. The loan year lines give the whole year even
  // in its first month: 13,082.46 + 1,078.14 is twelve payments of 1,180.05.
  QTest::newRow("first month") << "" << YearMonth{2026, 1}
                               << "01/2026\nBalance\t$149,913.70\nInterest paid so far\t$1,093.75\n"
                                  "Interest in loan year 1\t$13,082.46\nPrincipal in loan year 1\t$1,078.14"
                               << "01/2026. Balance $149,913.70. Interest paid so far $1,093.75. "
                                  "Interest in loan year 1 $13,082.46. Principal in loan year 1 $1,078.14";
  QTest::newRow("last month") << "" << YearMonth{2055, 12}
                              << "12/2055\nBalance\t$0.00\nInterest paid so far\t$274,818.86\n"
                                 "Interest in loan year 30\t$649.01\nPrincipal in loan year 30\t$13,512.45"
                              << "12/2055. Balance $0.00. Interest paid so far $274,818.86. "
                                 "Interest in loan year 30 $649.01. Principal in loan year 30 $13,512.45";
  // The loan with the extra payment ended in 01/2044, and pointAt() has no point after the payoff.
  // The readout must still show it as a zero balance with its final interest. With two curves the
  // text becomes a table, tabs between columns, and the loan year lines drop out.
  QTest::newRow("two curves, one repaid")
      << "200" << YearMonth{2050, 1}
      << "01/2050\tBalance\tInterest paid so far\n"
         "With the extra payment\t$0.00\t$148,766.24\n"
         "Without the extra payment\t$65,219.38\t$256,253.83"
      << "01/2050. With the extra payment: Balance $0.00, Interest paid so far $148,766.24. "
         "Without the extra payment: Balance $65,219.38, Interest paid so far $256,253.83";
}

void TestChartData::readout() {
  QFETCH(QString, extra);
  QFETCH(YearMonth, month);
  QFETCH(QString, expected);
  QFETCH(QString, spoken);
  // Only the extra payment varies between rows; the other terms are those of the 30-year loan in
  // description_data(), so the totals there and here must agree.
  const ChartData data = ChartData::ofSchedule(schedule("150000", "8.75", 360, "1180.05", qPrintable(extra)));
  const ChartReadout readout = ChartReadout::of(data, ChartFormat(), ChartData::ordinal(month));
  QCOMPARE(readout.text(), expected);
  // The spoken form carries the same figures as the text but in sentences, without the tabs and
  // line breaks.
  QCOMPARE(readout.spokenText(), spoken);
}

// Runs the tests on a QCoreApplication, so they need no display; code under test that called for
// widgets or a GUI application would not work here.
QTEST_GUILESS_MAIN(TestChartData)
#include "tst_chartdata.moc"
