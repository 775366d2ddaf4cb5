// SPDX-License-Identifier: MIT
#pragma once
// What the About, Disclaimer and Update Center windows share: the font, a
// title bar without buttons and a fixed client size.

#include <QFont>

class QAbstractButton;
class QDialog;
class QSize;

class InfoWindowStyle {
 public:
  // Arial 8 point at 96 pixels per inch: 11 pixels high.
  static QFont font();
  static void apply(QDialog& dialog, const QString& caption, const QSize& clientSize);
  // Escape and Enter, which a dialog would take as Cancel and OK; these
  // windows close only with their Close button.
  static bool isDialogKey(int key);
  // The keyboard's way to the Close button, which takes no focus: its
  // letter with Alt (Alt+C) and the desktop's close key (Ctrl+W), neither
  // of which a dialog would otherwise use.
  static void closeWithKeys(QDialog& dialog, QAbstractButton& closeButton);
};
