#include "framecentring.h"

#include <QEvent>
#include <QWidget>

#include "modaldialogopener.h"

FrameCentring::FrameCentring(QWidget& dialog, const QRect& mainBounds)
    : QObject(&dialog), dialog_(dialog), mainBounds_(mainBounds) {}

void FrameCentring::attach(QWidget& dialog, const QRect& mainBounds) {
  dialog.installEventFilter(new FrameCentring(dialog, mainBounds));
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &dialog_ || event->type() != QEvent::Move) return false;
  const QRect frame = dialog_.frameGeometry();
  // Not framed yet: the frame is still the guess.
  if (frame == dialog_.geometry()) return false;
  const QPoint centred = ModalDialogOpener::centredTopLeft(mainBounds_, frame.size());
  // Once framed, move() places the frame, as wanted here.
  if (frame.topLeft() != centred) dialog_.move(centred);
  deleteLater();
  dialog_.removeEventFilter(this);
  return false;
}
