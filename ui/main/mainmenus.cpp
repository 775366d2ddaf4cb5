#include "mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "quorvaneconfig.h"

MainMenus::MainMenus(QMenuBar* bar, QWidget* owner) : bar_(bar) {
  bar_->setObjectName(QStringLiteral("MainMenu1"));
  BuildFile();
  BuildInternet();
  BuildHelp();
  BuildPop(owner);
}

QAction* MainMenus::Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QMenu* MainMenus::Submenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

void MainMenus::BuildFile() {
  QMenu* file = bar_->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  fileReset_ = Item(file, "mnuFileReset", QStringLiteral("&Reset"));
  fileReset_->setEnabled(false);  // nothing it could reset yet
  file->addSeparator();
  filePrinterSetup_ = Item(file, "mnuFilePrinterSetup", QStringLiteral("Prin&t Setup..."));
  filePrint_ = Item(file, "mnuFilePrint", QStringLiteral("&Print"));
  filePrint_->setEnabled(false);
  file->addSeparator();
  fileExit_ = Item(file, "mnuFileExit", QStringLiteral("E&xit"));
}

void MainMenus::BuildInternet() {
  QMenu* internet = bar_->addMenu(QStringLiteral("&Internet"));
  internet->setObjectName(QStringLiteral("mnuInternet"));
  QMenu* web = Submenu(internet, "mnuInternetWeb", QStringLiteral("&Brindlecote on the Web"));
  webHome_ = Item(web, "mnuInternetWebHome", QStringLiteral("&Home Page"));
  webSuggest_ = Item(web, "mnuInternetWebSuggest", QStringLiteral("&Suggestion Box"));
  QMenu* email = Submenu(internet, "mnuInternetEmail", QStringLiteral("Contact Brindlecote by &Email"));
  emailSuggest_ = Item(email, "mnuInternetEmailSuggest", QStringLiteral("&Send Suggestions"));
  emailSupport_ = Item(email, "mnuInternetEmailSupport", QStringLiteral("Contact &Tech Support"));
}

void MainMenus::BuildHelp() {
  QMenu* help = bar_->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  helpContents_ = Item(help, "mnuHelpContents", QStringLiteral("&Contents"));
  helpContents_->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  helpSearch_ = Item(help, "mnuHelpSearch", QStringLiteral("&Search for Help On..."));
  helpHow_ = Item(help, "mnuHelpHow", QStringLiteral("&How to Use Help"));
  help->addSeparator();
  QMenu* email = Submenu(help, "mnuHelpEmail", QStringLiteral("Contact Tech Support by &Email"));
  // The address as the caption; doubled ampersands keep it literal.
  QString address = QString::fromUtf8(quorvane::config::kSupportEmail);
  helpEmailSupport_ = Item(email, "mnuHelpEmailSupport", address.replace(u'&', QStringLiteral("&&")));
  help->addSeparator();
  helpUpdate_ = Item(help, "mnuHelpUpdate", QStringLiteral("Check for &Update ..."));
  help->addSeparator();
  helpAbout_ = Item(help, "mnuHelpAbout", QStringLiteral("&About..."));
}

void MainMenus::BuildPop(QWidget* owner) {
  pop_ = new QMenu(owner);
  pop_->setObjectName(QStringLiteral("mnuPop"));
  popPrint_ = Item(pop_, "mnuPopPrint", QStringLiteral("&Print Preview"));
  popPrint_->setEnabled(false);
  popAbout_ = Item(pop_, "mnuPopAbout", QStringLiteral("&About..."));
  pop_->addSeparator();
  popExit_ = Item(pop_, "mnuPopExit", QStringLiteral("E&xit"));
}
