#include "dialogcommands.h"

#include "modaldialogopener.h"
#include "taboutbox.h"
#include "tfrmdisclaim.h"

void DialogCommands::ShowAbout(QWidget* mainWindow) {
  ModalDialogOpener::Show(mainWindow, [] { return new TAboutBox; });
}

void DialogCommands::ShowDisclaim(QWidget* mainWindow) {
  ModalDialogOpener::Show(mainWindow, [] { return new TfrmDisclaim; });
}
