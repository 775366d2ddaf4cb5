// SPDX-License-Identifier: MIT
#pragma once
// Finishes centring a dialog once the window manager has framed it. Before a
// window is shown its frame is unknown, so it is first placed with a guessed
// frame; window managers frame a fixed-size dialog differently from a
// resizable main window (no resize handle, for one), which can leave it a few
// pixels off. At the first move after its frame is known, the dialog is moved
// once more so that its real frame is centred; after that the filter goes,
// and the user moves the window freely.

#include <QObject>
#include <QRect>

class QWidget;

class FrameCentring : public QObject {
  Q_OBJECT

 public:
  // Watches `dialog` (and is owned by it) until its frame is centred on
  // `mainBounds`, the main window's outer bounds.
  static void attach(QWidget& dialog, const QRect& mainBounds);
  // Where a window of `dialogSize`, frame included, stands centred on
  // `mainBounds`; the pixel lost in halving goes to the left and the top.
  static QPoint centredTopLeft(const QRect& mainBounds, const QSize& dialogSize);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrameCentring(QWidget& dialog, const QRect& mainBounds);

  QWidget& dialog_;
  QRect mainBounds_;
};
