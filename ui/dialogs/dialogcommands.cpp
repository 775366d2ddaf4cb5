#include "dialogcommands.h"

#include "modaldialogopener.h"
#include "aboutbox.h"
#include "disclaimerwindow.h"

void DialogCommands::showAbout(QWidget* mainWindow) {
  ModalDialogOpener::show(mainWindow, [] { return new AboutBox; });
}

void DialogCommands::showDisclaimer(QWidget* mainWindow) {
  ModalDialogOpener::show(mainWindow, [] { return new DisclaimerWindow; });
}
