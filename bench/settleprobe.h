// SPDX-License-Identifier: MIT
#pragma once
// Opens a window and follows it until it has settled: shown, painted, and
// with no paint, layout or resize left to come. It counts the paint events
// of the window itself and of one view's viewport while it opens, the
// whole ones (a paint of the viewport's every pixel) apart.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>

class QAbstractItemView;
class QWidget;

class SettleProbe : public QObject {
 public:
  struct Opening {
    double milliseconds = 0;       // from construction to the end of the last paint or layout
    double builtMilliseconds = 0;  // the construction alone, before it is shown
    int windowPaints = 0;
    int viewportPaints = 0;
    int wholeViewportPaints = 0;
    QSize size;  // the window's, settled
    int rows = 0;
    int columns = 0;
  };

  // `make` builds the window (not yet shown) and returns it with the view
  // whose viewport is counted; the probe shows it, waits and deletes it.
  using Maker = std::function<QWidget*(QAbstractItemView*& view)>;
  static Opening open(const Maker& make);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> viewport_;
  Opening counts_;
  bool active_ = false;
};
