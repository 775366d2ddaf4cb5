// SPDX-License-Identifier: MIT
#pragma once
// The heap that an open window holds, as the benchmarks that open windows
// measure it.

#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>

class HeapMeter {
 public:
  // What malloc has handed out and not had back, mapped blocks included.
  static long long inUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
  }

  // Lets closed windows go and posted events run, so that what is counted
  // next is what stays.
  static void settle() {
    for (int k = 0; k < 3; ++k) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }
};
