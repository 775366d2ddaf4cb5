// SPDX-License-Identifier: MIT
// The heap a payment schedule window holds while it is open, and what is
// left of it once it has closed: 999 years (11,988 payments) and 30 years,
// each shown, scrolled to its last row and closed. bench/schedule-memory.sh
// runs it on the offscreen platform.

#include <malloc.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>

#include "regionalsettings.h"
#include "scheduleterms.h"
#include "schedulewindow.h"

namespace {

// What malloc has handed out and not had back, mapped blocks included.
long long heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

void settle() {
  for (int k = 0; k < 3; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

struct Measured {
  long long open = 0;
  long long pixels = 0;  // the window's backing store, which any window of its size has
  long long closed = 0;
};

Measured measure(int months) {
  const auto terms = quorvane::ScheduleTerms::fromTexts("150000", "8.75", months, "1180.05", "", {2026, 1});
  const long long before = heapInUse();
  auto* window = new ScheduleWindow(terms, QStringLiteral("8.75"), quorvane::RegionalSettings::unitedStates());
  window->show();
  settle();
  window->table()->verticalScrollBar()->setValue(window->table()->verticalScrollBar()->maximum());
  settle();
  Measured measured;
  measured.open = heapInUse() - before;
  const qreal ratio = window->devicePixelRatio();
  measured.pixels =
      static_cast<long long>(window->width() * ratio) * static_cast<long long>(window->height() * ratio) * 4;
  window->close();
  settle();
  measured.closed = heapInUse() - before;
  return measured;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The first window loads fonts, the style and the platform's caches,
  // which stay; only what a window itself holds is measured.
  measure(360);
  measure(quorvane::ScheduleTerms::kMaxMonths);
  const long long start = heapInUse();
  std::printf("payments  open (KiB)  of it pixels  the rest  left after closing\n");
  for (const int months : {quorvane::ScheduleTerms::kMaxMonths, 360, quorvane::ScheduleTerms::kMaxMonths}) {
    const Measured measured = measure(months);
    std::printf("%8d  %10.1f  %12.1f  %8.1f  %18.1f\n", months, double(measured.open) / 1024,
                double(measured.pixels) / 1024, double(measured.open - measured.pixels) / 1024,
                double(measured.closed) / 1024);
  }
  std::printf("after the three windows: %.1f KiB more than before them\n", double(heapInUse() - start) / 1024);
  return 0;
}
