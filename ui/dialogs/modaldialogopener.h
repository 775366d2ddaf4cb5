// SPDX-License-Identifier: MIT
#pragma once
// How About, Disclaimer and the Update Center open: a fresh window for every
// command, centred over the main window, shown modally, destroyed afterwards.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QDialog;
class QWidget;

class ModalDialogOpener {
 public:
  // Repaints the main window, creates the dialog (no parent: it belongs to
  // the application), centres it, runs it modally and deletes it when the
  // modal loop returns, also when it ends with an exception.
  static void show(QWidget* mainWindow, const std::function<QDialog*()>& create);
};
