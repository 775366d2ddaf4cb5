// SPDX-License-Identifier: MIT
// The heap a payment schedule window holds while it is open, and what is
// left of it once it has closed: 999 years (11,988 payments) and 30 years,
// each shown, scrolled to its last row and closed. The payment is the
// interest, so that the loan runs its whole term (the balance is paid in
// the last month). bench/schedule-memory.sh runs it on the offscreen
// platform.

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
  long long pixels = 0;  // the window's backing store, in the heap on the offscreen platform only
  long long closed = 0;
  int rows = 0;
};

Measured measure(int months) {
  const auto terms = quorvane::ScheduleTerms::fromTexts("150000", "8.75", months, "1093.75", "", {2026, 1});
  const long long before = heapInUse();
  auto* window = new ScheduleWindow(terms, QStringLiteral("8.75"), quorvane::RegionalSettings::unitedStates());
  window->show();
  settle();
  window->findChild<QTableView*>()->verticalScrollBar()->setValue(
      window->findChild<QTableView*>()->verticalScrollBar()->maximum());
  settle();
  Measured measured;
  measured.open = heapInUse() - before;
  measured.rows = window->findChild<QTableView*>()->model()->rowCount();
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
  // On a display the window's pixels are the display server's shared
  // memory; the offscreen platform keeps them in the heap.
  const bool pixelsInHeap = QGuiApplication::platformName() == QLatin1String("offscreen");
  const long long start = heapInUse();
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("payments   rows  open (KiB)  left after closing (KiB)\n");
  for (const int months : {quorvane::ScheduleTerms::kMaxMonths, 360, quorvane::ScheduleTerms::kMaxMonths}) {
    const Measured measured = measure(months);
    const long long open = measured.open - (pixelsInHeap ? measured.pixels : 0);
    std::printf("%8d  %5d  %10.1f  %24.1f\n", months, measured.rows, double(open) / 1024,
                double(measured.closed) / 1024);
    if (pixelsInHeap) std::printf("          (and %.1f KiB of the window's pixels)\n", double(measured.pixels) / 1024);
  }
  std::printf("after the three windows: %.1f KiB more than before them\n", double(heapInUse() - start) / 1024);
  return 0;
}
