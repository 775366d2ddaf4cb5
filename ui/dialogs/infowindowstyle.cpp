// SPDX-License-Identifier: MIT
#include "infowindowstyle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QShortcut>

#include "pixelfont.h"

QFont InfoWindowStyle::font() { return PixelFont::arial(11); }

void InfoWindowStyle::apply(QDialog& dialog, const QString& caption, const QSize& clientSize) {
  dialog.setWindowTitle(caption);
  // CustomizeWindowHint drops the default title bar hints, leaving just the title. Setting flags
  // hides a visible widget, so apply() belongs before the window is shown.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setFont(font());
  dialog.setFixedSize(clientSize);
}

bool InfoWindowStyle::isDialogKey(int key) {
  // Key_Return is the main keyboard's key and Key_Enter the keypad's; both have to be listed.
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void InfoWindowStyle::closeWithKeys(QDialog& dialog, QAbstractButton& closeButton) {
  //: The key that presses a Close button, whose caption shows no letter.
  closeButton.setShortcut(QKeySequence(QCoreApplication::translate("InfoWindowStyle", "Alt+C")));
  auto* closeKey = new QShortcut(QKeySequence::Close, &dialog);
  // Going through click() makes the key emit the button's clicked signal, so it takes the same
  // path as the mouse.
  QObject::connect(closeKey, &QShortcut::activated, &closeButton, &QAbstractButton::click);
}
