#include "mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "quorvaneconfig.h"

MainMenus::MainMenus(QMenuBar* bar, QWidget* owner) : bar_(bar) {
  bar_->setObjectName(QStringLiteral("menuBar"));
  buildFile();
  buildEdit();
  buildInternet();
  buildHelp();
  buildPop(owner);
}

QAction* MainMenus::item(QMenu* menu, const char* name, const QString& caption) {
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
  fileReset_ = item(file, "resetAction", QStringLiteral("&Reset"));
  fileReset_->setEnabled(false);  // nothing it could reset yet
  file->addSeparator();
  fileSchedule_ = item(file, "scheduleAction", tr("Payment &Schedule..."));
  fileSchedule_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  fileExportTable_ = item(file, "exportTableAction", tr("&Export Table..."));
  fileExportTable_->setEnabled(false);
  file->addSeparator();
  filePrinterSetup_ = item(file, "printerSetupAction", QStringLiteral("Prin&t Setup..."));
  filePrint_ = item(file, "printAction", QStringLiteral("&Print"));
  filePrint_->setEnabled(false);
  file->addSeparator();
  fileExit_ = item(file, "exitAction", QStringLiteral("E&xit"));
}

void MainMenus::buildEdit() {
  QMenu* edit = bar_->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  editCopyTable_ = item(edit, "copyTableAction", tr("&Copy Table"));
  editCopyTable_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  editCopyTable_->setEnabled(false);
}

void MainMenus::buildInternet() {
  QMenu* internet = bar_->addMenu(QStringLiteral("&Internet"));
  internet->setObjectName(QStringLiteral("internetMenu"));
  QMenu* web = submenu(internet, "webMenu", QStringLiteral("&Brindlecote on the Web"));
  webHome_ = item(web, "homePageAction", QStringLiteral("&Home Page"));
  webSuggest_ = item(web, "suggestionPageAction", QStringLiteral("&Suggestion Box"));
  QMenu* email = submenu(internet, "mailMenu", QStringLiteral("Contact Brindlecote by &Email"));
  emailSuggest_ = item(email, "suggestionMailAction", QStringLiteral("&Send Suggestions"));
  emailSupport_ = item(email, "supportMailAction", QStringLiteral("Contact &Tech Support"));
}

void MainMenus::buildHelp() {
  QMenu* help = bar_->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  helpContents_ = item(help, "helpContentsAction", QStringLiteral("&Contents"));
  helpContents_->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  helpSearch_ = item(help, "helpSearchAction", QStringLiteral("&Search for Help On..."));
  helpHow_ = item(help, "helpOnHelpAction", QStringLiteral("&How to Use Help"));
  help->addSeparator();
  QMenu* email = submenu(help, "helpMailMenu", QStringLiteral("Contact Tech Support by &Email"));
  // The address as the caption; doubled ampersands keep it literal.
  QString address = QString::fromUtf8(quorvane::config::kSupportEmail);
  helpEmailSupport_ = item(email, "helpSupportMailAction", address.replace(u'&', QStringLiteral("&&")));
  help->addSeparator();
  helpUpdate_ = item(help, "updateCheckAction", QStringLiteral("Check for &Update ..."));
  help->addSeparator();
  helpAbout_ = item(help, "aboutAction", QStringLiteral("&About..."));
}

void MainMenus::buildPop(QWidget* owner) {
  pop_ = new QMenu(owner);
  pop_->setObjectName(QStringLiteral("popupMenu"));
  popPrint_ = item(pop_, "popupPrintAction", QStringLiteral("&Print Preview"));
  popPrint_->setEnabled(false);
  popSchedule_ = item(pop_, "popupScheduleAction", tr("Payment &Schedule..."));
  popAbout_ = item(pop_, "popupAboutAction", QStringLiteral("&About..."));
  pop_->addSeparator();
  popExit_ = item(pop_, "popupExitAction", QStringLiteral("E&xit"));
}
