// SPDX-License-Identifier: MIT
#include "firstpaintprobe.h"

#include <QFile>
#include <QWidget>
#include <cstdio>
#include <ctime>

#include <unistd.h>

#include "afterfirstpaint.h"

namespace {

// Prints start-up figures of a window and ends the process. installIfAsked() leaves report() to
// AfterFirstPaint, and report() takes the time before it reads the memory peak from /proc, so that
// reading is not part of the time.
long long peakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    // "VmHWM:   51200 kB" is cut to "51200 kB" and gives 51200.
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  }
  return -1;
}

void report(const QWidget& window) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("first-paint-ns %lld\nsize %d %d\npeak-kib %lld\n",
              static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec, window.width(), window.height(),
              peakKiB());
  // _exit() does not flush stdio, so without this piped output would be lost.
  std::fflush(stdout);
  // The benchmark measures the start, not the teardown.
  ::_exit(0);
}

}  // namespace

void FirstPaintProbe::installIfAsked(QWidget& window) {
  // A variable set to an empty text counts as not set.
  if (qEnvironmentVariableIsEmpty(kVariable)) return;
  AfterFirstPaint::run(window, [&window] { report(window); });
}
