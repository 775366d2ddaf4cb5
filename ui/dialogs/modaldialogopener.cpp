// SPDX-License-Identifier: MIT
#include "modaldialogopener.h"

#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "framecentring.h"

namespace {

// The dialog's outer size before it is shown: its frame is not known until
// the window manager has decorated it, so the main window's frame stands in
// for it (both are framed by the same window manager).
QSize outerSize(const QDialog& dialog, const QWidget& mainWindow) {
  if (dialog.isVisible()) return dialog.frameGeometry().size();
  const QSize frame = mainWindow.frameGeometry().size() - mainWindow.geometry().size();
  return dialog.size() + frame;
}

}  // namespace

void ModalDialogOpener::show(QWidget* mainWindow, const std::function<QDialog*()>& create) {
  const QRect bounds = mainWindow ? mainWindow->frameGeometry() : QRect();
  if (mainWindow) mainWindow->repaint();
  std::unique_ptr<QDialog> dialog(create());
  if (mainWindow) {
    // move() places the frame only while the window has no native window
    // yet; once it has one, it places the contents, and the frame would end
    // up a title bar higher than the bounds above are measured.
    dialog->move(FrameCentring::centredTopLeft(bounds, outerSize(*dialog, *mainWindow)));
    // Not a child of the main window, but kept above it by the window
    // manager, so the modal window cannot end up behind the one it blocks.
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle()) handle->setTransientParent(mainWindow->window()->windowHandle());
    FrameCentring::attach(*dialog, bounds);
  }
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->exec();
}
