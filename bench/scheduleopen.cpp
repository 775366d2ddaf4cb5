// SPDX-License-Identifier: MIT
// How long a payment schedule window of 999 years paid weekly (51,948
// payments) takes to open, from its construction to its first paint, and
// the heap it holds while open; the monthly 999 years beside it. Each is
// opened five times after a first window has loaded the fonts and the
// style, and the fastest and the slowest time are printed.
//
// With --settled [RUNS] it opens instead, in turns, the weekly schedule
// window, the Compare window with eight weekly 999-year scenarios, and for
// each its floor: a bare QMainWindow with a QTableView of the same size,
// rows and columns over a model of one fixed text. Each is followed until
// it has settled (bench/settleprobe.h), and the medians, the ratios and the
// paint counts are printed. Each window has a second floor beside it: the
// same bare window, built after the naive arithmetic of its schedules (a
// plain loop over the payments in long double, no rows kept, no texts),
// which the bare window alone does not do.
// bench/schedule-open.sh runs it.

#include <QAbstractTableModel>
#include <QApplication>
#include <QMainWindow>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "comparewindow.h"
#include "heapmeter.h"
#include "regionalsettings.h"
#include "scheduleterms.h"
#include "schedulewindow.h"
#include "settleprobe.h"
#include "workspace.h"

namespace {

quorvane::ScheduleTerms loan(quorvane::PaymentFrequency frequency) {
  // The payment is the interest, so that the loan runs its whole term.
  auto terms = quorvane::ScheduleTerms::fromTexts("150000", "8.75", quorvane::ScheduleTerms::kMaxMonths, "1093.75", "",
                                                  {2026, 1});
  terms.frequency = frequency;
  terms.compounding = quorvane::Compounding::Period;
  terms.firstDate = {2026, 1, 5};
  terms.paymentGiven = frequency == quorvane::PaymentFrequency::Monthly;
  return terms;
}

struct Opened {
  double milliseconds = 0;
  long long heap = 0;  // without the window's pixels where the platform keeps them in the heap
  int rows = 0;
};

Opened open(const quorvane::ScheduleTerms& terms) {
  const long long before = HeapMeter::inUse();
  const auto start = std::chrono::steady_clock::now();
  auto* window = new ScheduleWindow(terms, QStringLiteral("8.75"), quorvane::RegionalSettings::unitedStates());
  window->show();
  window->repaint();
  Opened opened;
  opened.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  HeapMeter::settle();
  opened.rows = window->findChild<QTableView*>(QStringLiteral("scheduleTable"))->model()->rowCount();
  opened.heap = HeapMeter::inUse() - before;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    const qreal ratio = window->devicePixelRatio();
    opened.heap -=
        static_cast<long long>(window->width() * ratio) * static_cast<long long>(window->height() * ratio) * 4;
  }
  window->close();
  HeapMeter::settle();
  return opened;
}

// The floor's model: as many rows and columns, each cell one short text.
class FixedModel : public QAbstractTableModel {
 public:
  FixedModel(int rows, int columns, QObject* parent) : QAbstractTableModel(parent), rows_(rows), columns_(columns) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override {
    return role == Qt::DisplayRole && index.isValid() ? QVariant(QStringLiteral("1,093.75")) : QVariant();
  }

 private:
  int rows_;
  int columns_;
};

QWidget* floorWindow(const SettleProbe::Opening& shape, QAbstractItemView*& view) {
  auto* window = new QMainWindow;
  auto* table = new QTableView(window);
  table->setModel(new FixedModel(shape.rows, shape.columns, table));
  window->setCentralWidget(table);
  window->resize(shape.size);
  view = table;
  return window;
}

// The payments of a schedule worked the plain way, each interest rounded to
// the cent: the arithmetic a window of the schedule cannot do without.
long double naiveSchedule(const quorvane::ScheduleTerms& terms) {
  const int payments = terms.scheduledPayments();
  const long double rate = static_cast<long double>(terms.annualRatePercent.numerator) /
                           static_cast<long double>(terms.annualRatePercent.denominator) / 100 /
                           quorvane::PaymentPeriods::perYear(terms.frequency);
  const long double loan = static_cast<long double>(terms.loanCents) / 100;
  const long double payment = std::round(loan * rate / (1 - std::pow(1 + rate, -payments)) * 100) / 100;
  long double balance = loan;
  long double interestPaid = 0;
  for (int k = 1; k <= payments && balance > 0; ++k) {
    const long double interest = std::round(balance * rate * 100) / 100;
    interestPaid += interest;
    balance -= std::min(payment - interest, balance);
  }
  return interestPaid;
}

// Kept, so that the loops are not optimised away.
volatile long double naiveSink = 0;

QWidget* naiveFloorWindow(const SettleProbe::Opening& shape, const std::vector<quorvane::ScheduleTerms>& schedules,
                          QAbstractItemView*& view) {
  for (const auto& terms : schedules) naiveSink = naiveSink + naiveSchedule(terms);
  return floorWindow(shape, view);
}

QWidget* scheduleWindow(QAbstractItemView*& view) {
  auto* window = new ScheduleWindow(loan(quorvane::PaymentFrequency::Weekly), QStringLiteral("8.75"),
                                    quorvane::RegionalSettings::unitedStates());
  view = window->findChild<QTableView*>(QStringLiteral("scheduleTable"));
  return window;
}

QWidget* compareWindow(Workspace& workspace, QAbstractItemView*& view) {
  auto* window = new CompareWindow(workspace, quorvane::RegionalSettings::unitedStates());
  view = window->findChild<QTableView*>(QStringLiteral("compareTable"));
  return window;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
  const char* name;
  std::vector<SettleProbe::Opening> runs;
  void print() const {
    std::vector<double> built;
    for (const auto& run : runs) built.push_back(run.builtMilliseconds);
    const auto& last = runs.back();
    std::printf("%-28s %10.2f %8.2f %8d %10d %8d\n", name, medianMs(), median(built), last.windowPaints,
                last.viewportPaints, last.wholeViewportPaints);
  }
  double medianMs() const {
    std::vector<double> times;
    for (const auto& run : runs) times.push_back(run.milliseconds);
    return median(times);
  }
};

// Each window and its floor in turns, after one round that loads the fonts
// and the style and gives each floor its shape.
int settled(int runs) {
  Workspace workspace;
  std::vector<quorvane::ScheduleTerms> scenarios;
  for (int k = 0; k < 8; ++k) {
    auto terms = loan(quorvane::PaymentFrequency::Weekly);
    terms.loanCents += k * 1000000;
    workspace.addScenario(terms);
    scenarios.push_back(terms);
  }
  const std::vector<quorvane::ScheduleTerms> schedule1{loan(quorvane::PaymentFrequency::Weekly)};
  const auto openSchedule = [](QAbstractItemView*& view) { return scheduleWindow(view); };
  const auto openCompare = [&workspace](QAbstractItemView*& view) { return compareWindow(workspace, view); };
  // The first opening leaves the window's size behind; the second has the
  // shape of every later one.
  SettleProbe::open(openSchedule);
  SettleProbe::open(openCompare);
  const SettleProbe::Opening scheduleShape = SettleProbe::open(openSchedule);
  const SettleProbe::Opening compareShape = SettleProbe::open(openCompare);
  Series schedule{"schedule window", {}};
  Series scheduleFloor{"QTableView window", {}};
  Series scheduleNaive{"  + naive schedule", {}};
  Series compare{"Compare window, 8 scenarios", {}};
  Series compareFloor{"QTableView window", {}};
  Series compareNaive{"  + 8 naive schedules", {}};
  for (int k = 0; k < runs; ++k) {
    schedule.runs.push_back(SettleProbe::open(openSchedule));
    scheduleFloor.runs.push_back(
        SettleProbe::open([&](QAbstractItemView*& view) { return floorWindow(scheduleShape, view); }));
    scheduleNaive.runs.push_back(
        SettleProbe::open([&](QAbstractItemView*& view) { return naiveFloorWindow(scheduleShape, schedule1, view); }));
    compare.runs.push_back(SettleProbe::open(openCompare));
    compareFloor.runs.push_back(
        SettleProbe::open([&](QAbstractItemView*& view) { return floorWindow(compareShape, view); }));
    compareNaive.runs.push_back(
        SettleProbe::open([&](QAbstractItemView*& view) { return naiveFloorWindow(compareShape, scenarios, view); }));
  }
  std::printf("platform %s, medians of %d interleaved runs, opening to settled\n",
              qPrintable(QGuiApplication::platformName()), runs);
  std::printf("schedule %dx%d, %d rows x %d columns; Compare %dx%d, %d rows x %d columns\n", scheduleShape.size.width(),
              scheduleShape.size.height(), scheduleShape.rows, scheduleShape.columns, compareShape.size.width(),
              compareShape.size.height(), compareShape.rows, compareShape.columns);
  std::printf("%-28s %10s %8s %8s %10s %8s\n", "window", "ms", "built", "paints", "viewport", "whole");
  const auto ratios = [](const Series& window, const Series& bare, const Series& naive) {
    std::printf("%-28s %9.2fx\n", "ratio", window.medianMs() / bare.medianMs());
    std::printf("%-28s %9.2fx\n", "ratio to the naive floor", window.medianMs() / naive.medianMs());
  };
  schedule.print();
  scheduleFloor.print();
  scheduleNaive.print();
  ratios(schedule, scheduleFloor, scheduleNaive);
  compare.print();
  compareFloor.print();
  compareNaive.print();
  ratios(compare, compareFloor, compareNaive);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "--settled") == 0) return settled(argc >= 3 ? std::atoi(argv[2]) : 15);
  open(loan(quorvane::PaymentFrequency::Monthly));
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("frequency    rows   fastest (ms)  slowest (ms)  open (KiB)\n");
  for (const auto frequency : {quorvane::PaymentFrequency::Weekly, quorvane::PaymentFrequency::Monthly}) {
    std::vector<Opened> runs;
    for (int k = 0; k < 5; ++k) runs.push_back(open(loan(frequency)));
    const auto [fastest, slowest] = std::minmax_element(
        runs.begin(), runs.end(), [](const Opened& a, const Opened& b) { return a.milliseconds < b.milliseconds; });
    std::printf("%-9s  %6d  %12.1f  %12.1f  %10.1f\n",
                frequency == quorvane::PaymentFrequency::Weekly ? "weekly" : "monthly", runs.front().rows,
                fastest->milliseconds, slowest->milliseconds, double(runs.back().heap) / 1024);
  }
  return 0;
}
