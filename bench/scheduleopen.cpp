// SPDX-License-Identifier: MIT
// How long a payment schedule window of 999 years paid weekly (51,948
// payments) takes to open, from its construction to its first paint, and
// the heap it holds while open; the monthly 999 years beside it. Each is
// opened five times after a first window has loaded the fonts and the
// style, and the fastest and the slowest time are printed.
// bench/schedule-open.sh runs it.

#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "heapmeter.h"
#include "regionalsettings.h"
#include "scheduleterms.h"
#include "schedulewindow.h"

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
