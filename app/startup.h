// SPDX-License-Identifier: MIT
#pragma once
// Start-up: the application settings, the program's windows in their fixed
// order (the main window first, so that it is the main window), the error
// handler, and the message loop until the main window closes.

class MainWindow;
class QuorvaneApplication;
class QWidget;

class Startup {
 public:
  // resetSettings: forget what was remembered, as File > Reset does, without
  // asking.
  static int run(QuorvaneApplication& app, bool resetSettings = false);
  // Title, desktop entry name, hint delay, translations, accessibility: the
  // settings made before any window exists. The window icon follows the
  // main window's first paint.
  static void configure(QuorvaneApplication& app);
  // Shows the main window centred on the screen by its frame and, once it
  // has been painted, gives the program its window icon, which the first
  // paint does not need: the platform converts every size of it as it is
  // set.
  static void showMainWindow(QWidget& mainWindow);
  // The user's settings from now on; with resetSettings nothing that was
  // remembered is kept.
  static void openSettings(bool resetSettings);

 private:
  static void reopenComparison(MainWindow& mainWindow);
};
