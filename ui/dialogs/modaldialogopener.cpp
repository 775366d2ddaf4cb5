#include "modaldialogopener.h"

#include <QDialog>
#include <QWidget>
#include <memory>

QPoint ModalDialogOpener::CentredTopLeft(const QRect& mainBounds, const QSize& dialogSize) {
  const int top = mainBounds.top() + (mainBounds.height() - dialogSize.height()) / 2;
  const int left = mainBounds.left() + (mainBounds.width() - dialogSize.width()) / 2;
  return {left, top};
}

void ModalDialogOpener::Show(QWidget* mainWindow, const std::function<QDialog*()>& create) {
  const QRect bounds = mainWindow ? mainWindow->frameGeometry() : QRect();
  if (mainWindow) mainWindow->repaint();
  std::unique_ptr<QDialog> dialog(create());
  if (mainWindow) dialog->move(CentredTopLeft(bounds, dialog->frameGeometry().size()));
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->exec();
}
