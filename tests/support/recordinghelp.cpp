// SPDX-License-Identifier: MIT
#include "recordinghelp.h"

// Swaps itself in as the help backend and on destruction sets back the one it replaced, so
// lifetimes must nest.
RecordingHelp::RecordingHelp() : previous_(HelpService::setBackend(this)) {}

RecordingHelp::~RecordingHelp() { HelpService::setBackend(previous_); }

bool RecordingHelp::help(QWidget* owner, unsigned command, quintptr data) {
  calls.append({owner, command, data});
  return true;
}
