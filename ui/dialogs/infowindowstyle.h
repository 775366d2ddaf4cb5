// SPDX-License-Identifier: MIT
#pragma once
// What the About, Disclaimer and Update Center windows share: the font, a
// title bar without buttons and a fixed client size.

#include <QFont>

class QDialog;
class QPushButton;
class QRect;
class QSize;

class InfoWindowStyle {
 public:
  // Arial 8 point at 96 pixels per inch: 11 pixels high.
  static QFont font();
  static void apply(QDialog& dialog, const QString& caption, const QSize& clientSize);
  // Scales the finished window, its controls and their fonts by the
  // desktop's scale (DesktopScale): a large desktop font makes it larger,
  // a small work area smaller. Called last, once every control is placed.
  static void fitToDesktop(QDialog& dialog);
  // The Close button, captioned in the window's own words, at bounds: the default button, with the focus when the
  // window opens. Enter presses it, as does Alt with its letter (Alt+C) and
  // the desktop's close key (Ctrl+W); Escape closes the window as in any
  // dialog.
  static QPushButton* addCloseButton(QDialog& dialog, const QString& caption, const QRect& bounds);
};
