// SPDX-License-Identifier: MIT
#include "framecentring.h"

#include <QEvent>
#include <QWidget>

// With the dialog as its QObject parent the filter is destroyed along with it, so the dialog_
// reference cannot outlive its target.
FrameCentring::FrameCentring(QWidget& dialog, const QRect& mainBounds)
    : QObject(&dialog), dialog_(dialog), mainBounds_(mainBounds) {}

QPoint FrameCentring::centredTopLeft(const QRect& mainBounds, const QSize& dialogSize) {
  const int top = mainBounds.top() + (mainBounds.height() - dialogSize.height()) / 2;
  // For bounds 800 wide starting at 100 and a dialog 434 wide, left is 100 + 366 / 2 = 283. A
  // dialog wider than the bounds gets a negative offset and sticks out on both sides.
  const int left = mainBounds.left() + (mainBounds.width() - dialogSize.width()) / 2;
  return {left, top};
}

void FrameCentring::attach(QWidget& dialog, const QRect& mainBounds) {
  dialog.installEventFilter(new FrameCentring(dialog, mainBounds));
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &dialog_ || event->type() != QEvent::Move) return false;
  const QRect frame = dialog_.frameGeometry();
  // Not framed yet: the frame is still the guess.
  if (frame == dialog_.geometry()) return false;
  const QPoint centred = centredTopLeft(mainBounds_, frame.size());
  // Once framed, move() places the frame, as wanted here.
  if (frame.topLeft() != centred) dialog_.move(centred);
  deleteLater();
  dialog_.removeEventFilter(this);
  return false;
}

// Its meta-object compiled here rather than with the folder's others, so
// that the program, which centres its main window with it before anything
// else of this folder is loaded, links this object alone.
#include "moc_framecentring.cpp"
