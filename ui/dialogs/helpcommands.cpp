// SPDX-License-Identifier: MIT
#include "helpcommands.h"

#include "helpservice.h"

void HelpCommands::contents(QWidget* owner) { HelpService::help(owner, HelpService::kContents, 0); }

void HelpCommands::search(QWidget* owner) { HelpService::help(owner, HelpService::kPartialKey, 0); }

void HelpCommands::howToUse(QWidget* owner) { HelpService::help(owner, HelpService::kHelpOnHelp, 0); }

void HelpCommands::context(QWidget* owner, int contextId) {
  // The topic number travels as the command's data: 35 passes unchanged, while a negative id would
  // wrap to a huge value in the unsigned type.
  HelpService::help(owner, HelpService::kContext, static_cast<quintptr>(contextId));
}
