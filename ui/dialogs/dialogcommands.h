// SPDX-License-Identifier: MIT
#pragma once
// The main window's About and Disclaimer commands: each opens a fresh window
// centred over the main window and waits until the user closes it.

class QWidget;

class DialogCommands {
 public:
  static void showAbout(QWidget* mainWindow);
  static void showDisclaimer(QWidget* mainWindow);
};
