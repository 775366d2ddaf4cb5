// SPDX-License-Identifier: MIT
#pragma once
// Start-up: the application settings, the program's windows in their fixed
// order (the main window first, so that it is the main window), the error
// handler, and the message loop until the main window closes.

class QuorvaneApplication;

class Startup {
 public:
  static int run(QuorvaneApplication& app);
  // Title, desktop entry name, icon, hint delay, translations, accessibility:
  // the settings made before any window exists.
  static void configure(QuorvaneApplication& app);
};
