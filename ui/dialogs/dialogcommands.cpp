// SPDX-License-Identifier: MIT
#include "dialogcommands.h"

#include "aboutbox.h"
#include "disclaimerwindow.h"
#include "modaldialogopener.h"

void DialogCommands::showAbout(QWidget* mainWindow) {
  // The lambda runs inside show(), which then owns the new window and returns only after the modal
  // loop has ended.
  ModalDialogOpener::show(mainWindow, [] { return new AboutBox; });
}

void DialogCommands::showDisclaimer(QWidget* mainWindow) {
  ModalDialogOpener::show(mainWindow, [] { return new DisclaimerWindow; });
}
