#include "helpcommands.h"

#include "helpservice.h"

void HelpCommands::Contents(QWidget* owner) { HelpService::Help(owner, HelpService::kContents, 0); }

void HelpCommands::Search(QWidget* owner) { HelpService::Help(owner, HelpService::kPartialKey, 0); }

void HelpCommands::HowToUse(QWidget* owner) { HelpService::Help(owner, HelpService::kHelpOnHelp, 0); }

void HelpCommands::Context(QWidget* owner, int contextId) {
  HelpService::Help(owner, HelpService::kContext, static_cast<quintptr>(contextId));
}
