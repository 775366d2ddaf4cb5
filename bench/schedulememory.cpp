// SPDX-License-Identifier: MIT
// The heap a payment schedule window holds while it is open, and what is
// left of it once it has closed: 999 years (11,988 payments), 30 years and
// 999 years of weekly payments (51,948), each shown, scrolled to its last
// row and closed. The monthly payment is the interest, so that the loan runs
// its whole term (the balance is paid in the last month); the weekly one is
// the level payment over the 999 years. bench/schedule-memory.sh runs it on the offscreen
// platform.

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <string>
#include <utility>

#include "heapmeter.h"
#include "regionalsettings.h"
#include "scheduleterms.h"
#include "schedulewindow.h"

namespace {

struct Measured {
  long long open = 0;
  long long pixels = 0;  // the window's backing store, in the heap on the offscreen platform only
  long long closed = 0;
  int rows = 0;
};

Measured measure(int months, quorvane::PaymentFrequency frequency = quorvane::PaymentFrequency::Monthly) {
  auto terms = quorvane::ScheduleTerms::fromTexts("150000", "8.75", months, "1093.75", "", {2026, 1});
  terms.frequency = frequency;
  terms.firstDate = {2026, 1, 5};
  const long long before = HeapMeter::inUse();
  auto* window = new ScheduleWindow(terms, QStringLiteral("8.75"), quorvane::RegionalSettings::unitedStates());
  window->show();
  HeapMeter::settle();
  auto* table = window->findChild<QTableView*>(QStringLiteral("scheduleTable"));
  table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
  HeapMeter::settle();
  Measured measured;
  measured.open = HeapMeter::inUse() - before;
  measured.rows = table->model()->rowCount();
  const qreal ratio = window->devicePixelRatio();
  measured.pixels =
      static_cast<long long>(window->width() * ratio) * static_cast<long long>(window->height() * ratio) * 4;
  window->close();
  HeapMeter::settle();
  measured.closed = HeapMeter::inUse() - before;
  return measured;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The first window loads fonts, the style and the platform's caches,
  // which stay; only what a window itself holds is measured.
  measure(360);
  measure(quorvane::ScheduleTerms::kMaxMonths);
  // On a display the window's pixels are the display server's shared
  // memory; the offscreen platform keeps them in the heap.
  const bool pixelsInHeap = QGuiApplication::platformName() == QLatin1String("offscreen");
  const long long start = HeapMeter::inUse();
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("frequency  months   rows  open (KiB)  left after closing (KiB)\n");
  using quorvane::PaymentFrequency;
  const std::pair<int, PaymentFrequency> runs[] = {{quorvane::ScheduleTerms::kMaxMonths, PaymentFrequency::Monthly},
                                                   {360, PaymentFrequency::Monthly},
                                                   {quorvane::ScheduleTerms::kMaxMonths, PaymentFrequency::Weekly},
                                                   {quorvane::ScheduleTerms::kMaxMonths, PaymentFrequency::Monthly}};
  for (const auto& [months, frequency] : runs) {
    const Measured measured = measure(months, frequency);
    const long long open = measured.open - (pixelsInHeap ? measured.pixels : 0);
    std::printf("%-9s  %6d  %5d  %10.1f  %24.1f\n", std::string(quorvane::PaymentPeriods::name(frequency)).c_str(),
                months, measured.rows, double(open) / 1024, double(measured.closed) / 1024);
    if (pixelsInHeap) std::printf("          (and %.1f KiB of the window's pixels)\n", double(measured.pixels) / 1024);
  }
  std::printf("after the four windows: %.1f KiB more than before them\n", double(HeapMeter::inUse() - start) / 1024);
  return 0;
}
