// SPDX-License-Identifier: MIT
#include "afterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// Watches the whole application: a widget covered by its children gets no
// paint event of its own, so the window's first paint is that of any of its
// widgets.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::function<void()> work)
      : QObject(&window), window_(window), work_(std::move(work)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &window_) {
      return false;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued, so that the rest of this paint and its flush come first.
    QTimer::singleShot(0, this, [this] {
      work_();
      deleteLater();
    });
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint::run(QWidget& window, std::function<void()> work) {
  QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(window, std::move(work)));
}
