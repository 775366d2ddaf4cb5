// SPDX-License-Identifier: MIT
#pragma once
// The program's help command: every help request (the Help menu, F1, the
// preview window's topic) comes through here with a command value and its
// data, and the one help window of the program carries it out. Tests put a
// recording backend in place of the window.

#include <QString>
#include <QtGlobal>

#include "helprequest.h"

class HelpViewer;
class QWidget;

class HelpService {
 public:
  using Command = HelpRequest::Command;
  using enum HelpRequest::Command;

  class Backend {
   public:
    virtual ~Backend() = default;
    virtual bool help(QWidget* owner, unsigned command, quintptr data) = 0;
  };

  // The owner is the window asking; the help window stays usable while that
  // window is modal. False when the command could not be carried out; a
  // missing help file has been reported to the user by then.
  static bool help(QWidget* owner, unsigned command, quintptr data);

  // Installs a backend (not owned) and returns the previous one; nullptr
  // restores the help window.
  static Backend* setBackend(Backend* backend);

  // The folder the help file is looked for from (tests); empty means the
  // program's own folder.
  static void setProgramDir(const QString& programDir);
  // The help window, once a command has opened it; nullptr before.
  static HelpViewer* viewer();
  // Closes and destroys the help window.
  static void closeViewer();
};
