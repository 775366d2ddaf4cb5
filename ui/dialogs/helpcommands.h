// SPDX-License-Identifier: MIT
#pragma once
// The Help menu's commands (and F1 and the tool bar's Help button). Each
// hands one command to the program's help with the data 0; the window asking
// is the owner of the help window. Whether help opened is not reported.

class QWidget;

class HelpCommands {
 public:
  static void contents(QWidget* owner);
  // The keyword index with no keyword filled in.
  static void search(QWidget* owner);
  static void howToUse(QWidget* owner);
  // The topic of a window, such as the preview window's topic 35.
  static void context(QWidget* owner, int contextId);
};
