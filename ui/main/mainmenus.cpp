#include "mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "quorvaneconfig.h"

MainMenus::MainMenus(QMenuBar* bar, QWidget* owner) : bar_(bar) {
  bar_->setObjectName(QStringLiteral("menuBar"));
  buildFile();
  buildInternet();
  buildHelp();
  buildPop(owner);
}

QAction* MainMenus::Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QMenu* MainMenus::submenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

void MainMenus::buildFile() {
  QMenu* file = bar_->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  fileReset_ = Item(file, "resetAction", QStringLiteral("&Reset"));
  fileReset_->setEnabled(false);  // nothing it could reset yet
  file->addSeparator();
  filePrinterSetup_ = Item(file, "printerSetupAction", QStringLiteral("Prin&t Setup..."));
  filePrint_ = Item(file, "printAction", QStringLiteral("&Print"));
  filePrint_->setEnabled(false);
  file->addSeparator();
  fileExit_ = Item(file, "exitAction", QStringLiteral("E&xit"));
}

void MainMenus::buildInternet() {
  QMenu* internet = bar_->addMenu(QStringLiteral("&Internet"));
  internet->setObjectName(QStringLiteral("internetMenu"));
  QMenu* web = submenu(internet, "webMenu", QStringLiteral("&Brindlecote on the Web"));
  webHome_ = Item(web, "homePageAction", QStringLiteral("&Home Page"));
  webSuggest_ = Item(web, "suggestionPageAction", QStringLiteral("&Suggestion Box"));
  QMenu* email = submenu(internet, "mailMenu", QStringLiteral("Contact Brindlecote by &Email"));
  emailSuggest_ = Item(email, "suggestionMailAction", QStringLiteral("&Send Suggestions"));
  emailSupport_ = Item(email, "supportMailAction", QStringLiteral("Contact &Tech Support"));
}

void MainMenus::buildHelp() {
  QMenu* help = bar_->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  helpContents_ = Item(help, "helpContentsAction", QStringLiteral("&Contents"));
  helpContents_->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  helpSearch_ = Item(help, "helpSearchAction", QStringLiteral("&Search for Help On..."));
  helpHow_ = Item(help, "helpOnHelpAction", QStringLiteral("&How to Use Help"));
  help->addSeparator();
  QMenu* email = submenu(help, "helpMailMenu", QStringLiteral("Contact Tech Support by &Email"));
  // The address as the caption; doubled ampersands keep it literal.
  QString address = QString::fromUtf8(quorvane::config::kSupportEmail);
  helpEmailSupport_ = Item(email, "helpSupportMailAction", address.replace(u'&', QStringLiteral("&&")));
  help->addSeparator();
  helpUpdate_ = Item(help, "updateCheckAction", QStringLiteral("Check for &Update ..."));
  help->addSeparator();
  helpAbout_ = Item(help, "aboutAction", QStringLiteral("&About..."));
}

void MainMenus::buildPop(QWidget* owner) {
  pop_ = new QMenu(owner);
  pop_->setObjectName(QStringLiteral("popupMenu"));
  popPrint_ = Item(pop_, "popupPrintAction", QStringLiteral("&Print Preview"));
  popPrint_->setEnabled(false);
  popAbout_ = Item(pop_, "popupAboutAction", QStringLiteral("&About..."));
  pop_->addSeparator();
  popExit_ = Item(pop_, "popupExitAction", QStringLiteral("E&xit"));
}
