// SPDX-License-Identifier: MIT
#include "mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "quorvaneconfig.h"

// Creates the menu bar's menus and the pop-up menu in one pass, giving each action an object name
// and keeping its pointer for the accessors. Nothing is connected here: MainWindow and the other
// classes handed these menus attach the commands. Actions that need a finished table start
// disabled, and have to be enabled from outside once one is built.
MainMenus::MainMenus(QMenuBar* bar, QWidget* owner) : bar_(bar) {
  bar_->setObjectName(QStringLiteral("menuBar"));
  buildFile();
  buildEdit();
  buildInternet();
  buildHelp();
  buildPop(owner);
}

// The menu owns the action it creates, so the returned pointer is valid only while that menu
// lives.
QAction* MainMenus::item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The menu and the action that opens it share one name; a search by name has to ask for QMenu or
// QAction to tell them apart.
QMenu* MainMenus::submenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

void MainMenus::buildFile() {
  QMenu* file = bar_->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  fileReset_ = item(file, "resetAction", tr("&Reset"));
  file->addSeparator();
  fileSchedule_ = item(file, "scheduleAction", tr("Payment &Schedule..."));
  fileSchedule_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  fileCompare_ = item(file, "compareAction", tr("Co&mpare Scenarios..."));
  fileExportTable_ = item(file, "exportTableAction", tr("&Export Table..."));
  fileExportTable_->setEnabled(false);
  file->addSeparator();
  filePrinterSetup_ = item(file, "printerSetupAction", tr("Prin&t Setup..."));
  filePrint_ = item(file, "printAction", tr("&Print"));
  // MainWindow::enablePrint() turns this on, together with the pop-up item and the tool bar
  // button, when a table is built.
  filePrint_->setEnabled(false);
  // The desktop's keys where it has them (none for Quit on some).
  filePrint_->setShortcuts(QKeySequence::Print);
  file->addSeparator();
  fileExit_ = item(file, "exitAction", tr("E&xit"));
  fileExit_->setShortcuts(QKeySequence::Quit);
}

void MainMenus::buildEdit() {
  QMenu* edit = bar_->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  editCopyTable_ = item(edit, "copyTableAction", tr("&Copy Table"));
  // Plain Ctrl+C is not claimed, so it remains with the control that has the focus.
  editCopyTable_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  editCopyTable_->setEnabled(false);
}

void MainMenus::buildInternet() {
  QMenu* internet = bar_->addMenu(tr("&Internet"));
  internet->setObjectName(QStringLiteral("internetMenu"));
  QMenu* web = submenu(internet, "webMenu", tr("&Brindlecote on the Web"));
  webHome_ = item(web, "homePageAction", tr("&Home Page"));
  webSuggest_ = item(web, "suggestionPageAction", tr("&Suggestion Box"));
  QMenu* email = submenu(internet, "mailMenu", tr("Contact Brindlecote by &Email"));
  emailSuggest_ = item(email, "suggestionMailAction", tr("&Send Suggestions"));
  emailSupport_ = item(email, "supportMailAction", tr("Contact &Tech Support"));
}

void MainMenus::buildHelp() {
  QMenu* help = bar_->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  helpContents_ = item(help, "helpContentsAction", tr("&Contents"));
  helpContents_->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  helpSearch_ = item(help, "helpSearchAction", tr("&Search for Help On..."));
  helpHow_ = item(help, "helpOnHelpAction", tr("&How to Use Help"));
  help->addSeparator();
  QMenu* email = submenu(help, "helpMailMenu", tr("Contact Tech Support by &Email"));
  // The address as the caption; doubled ampersands keep it literal.
  QString address = QString::fromUtf8(quorvane::config::kSupportEmail);
  // replace() changes the local copy and returns it: "a&b" becomes "a&&b" and is displayed as
  // "a&b". MainWindow connects this action to the same slot as supportMailAction.
  helpEmailSupport_ = item(email, "helpSupportMailAction", address.replace(u'&', QStringLiteral("&&")));
  help->addSeparator();
  helpUpdate_ = item(help, "updateCheckAction", tr("Check for &Update ..."));
  help->addSeparator();
  // The tool bar's Disclaimer button, for the keyboard.
  helpDisclaimer_ = item(help, "disclaimerAction", tr("&Disclaimer..."));
  helpAbout_ = item(help, "aboutAction", tr("&About..."));
}

void MainMenus::buildPop(QWidget* owner) {
  // Owned by the window and not by the bar, as no bar menu opens it; MainWindow pops it up on a
  // context menu event.
  pop_ = new QMenu(owner);
  pop_->setObjectName(QStringLiteral("popupMenu"));
  popPrint_ = item(pop_, "popupPrintAction", tr("&Print Preview"));
  popPrint_->setEnabled(false);
  // The pop-up items carry no shortcuts. Two enabled actions with the same key in one window are
  // ambiguous to Qt, and the key would then trigger neither.
  popSchedule_ = item(pop_, "popupScheduleAction", tr("Payment &Schedule..."));
  popCompare_ = item(pop_, "popupCompareAction", tr("Add to Co&mparison"));
  popAbout_ = item(pop_, "popupAboutAction", tr("&About..."));
  pop_->addSeparator();
  popExit_ = item(pop_, "popupExitAction", tr("E&xit"));
}
