#pragma once
// The Help menu's commands (and F1 and the tool bar's Help button). Each
// hands one command to the program's help with the data 0; the window asking
// is the owner of the help window. Whether help opened is not reported.

class QWidget;

class HelpCommands {
 public:
  static void Contents(QWidget* owner);
  // The keyword index with no keyword filled in.
  static void Search(QWidget* owner);
  static void HowToUse(QWidget* owner);
  // The topic of a window, such as the preview window's topic 35.
  static void Context(QWidget* owner, int contextId);
};
