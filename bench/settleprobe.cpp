// SPDX-License-Identifier: MIT
#include "settleprobe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QThread>
#include <QWidget>
#include <chrono>

namespace {

// Long enough for a delayed layout or a second expose of the X server to
// come, short beside a run.
constexpr int kQuietMs = 150;
constexpr int kGiveUpMs = 20000;

bool within(const QObject* object, const QWidget* window) {
  // The walk starts at the object itself, so the window counts as within itself.
  for (const QObject* o = object; o; o = o->parent())
    if (o == window) return true;
  return false;
}

}  // namespace

bool SettleProbe::eventFilter(QObject* watched, QEvent* event) {
  // window_ stays null until the maker has returned, so nothing that happens during construction
  // is counted.
  if (!window_ || !within(watched, window_)) return false;
  switch (event->type()) {
    case QEvent::Paint:
      active_ = true;
      if (watched == window_) ++counts_.windowPaints;
      if (watched == viewport_) {
        ++counts_.viewportPaints;
        if (static_cast<QPaintEvent*>(event)->region().contains(viewport_->rect())) ++counts_.wholeViewportPaints;
      }
      break;
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::UpdateRequest: active_ = true; break;
    default: break;
  }
  // Returning false lets every event go on to its receiver; the probe only watches.
  return false;
}

SettleProbe::Opening SettleProbe::open(const Maker& make) {
  SettleProbe probe;
  qApp->installEventFilter(&probe);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  QAbstractItemView* view = nullptr;
  probe.window_ = make(view);
  probe.viewport_ = view->viewport();
  probe.counts_.builtMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  probe.window_->show();
  // Moved on after each pass that saw activity, so the quiet wait is left out of the result:
  // activity ending at 80 ms gives 80, though the loop runs past 230.
  auto last = Clock::now();
  QElapsedTimer quiet;
  quiet.start();
  QElapsedTimer total;
  total.start();
  while (total.elapsed() < kGiveUpMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (probe.active_) {
      last = Clock::now();
      probe.active_ = false;
      quiet.restart();
    } else if (probe.counts_.viewportPaints > 0 && quiet.elapsed() > kQuietMs) {
      // Quiet alone is not enough: until the viewport has painted once, the loop goes on, at most
      // to kGiveUpMs.
      break;
    } else {
      QThread::usleep(100);
    }
  }
  probe.counts_.milliseconds = std::chrono::duration<double, std::milli>(last - start).count();
  // Removed before the window is deleted, so that its teardown adds nothing to the counts.
  qApp->removeEventFilter(&probe);
  // Size, rows and columns have to be read while the window and its view still exist.
  probe.counts_.size = probe.window_->size();
  probe.counts_.rows = view->model()->rowCount();
  probe.counts_.columns = view->model()->columnCount();
  delete probe.window_.data();
  // Runs what the deletion posted now, so that it is not charged to the next opening.
  QCoreApplication::processEvents();
  return probe.counts_;
}
