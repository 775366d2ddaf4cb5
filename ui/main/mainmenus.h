// SPDX-License-Identifier: MIT
#pragma once
// The main menu and the pop-up menu of the main window, every item named
// after its component so that commands and tests can find it.

#include <QCoreApplication>
#include <QString>

// Gives the rest of the window typed access to its menu actions. The constructor runs the private
// builders, which fill the pointers, and the accessors then hand them out for connecting and
// enabling. The object holds no state beyond these pointers and owns none of what they point to.
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Has no destructor work to do: Qt's parent-child ownership deletes the menus and actions with the
// bar and the owner. The accessors must therefore not be used after either is gone.
class MainMenus {
  // Supplies tr() with this class as the translation context, without making it a QObject.
  Q_DECLARE_TR_FUNCTIONS(MainMenus)

 public:
  // Fills `bar` and creates the pop-up menu as a child of `owner`.
  MainMenus(QMenuBar* bar, QWidget* owner);

  QMenuBar* menuBar() const { return bar_; }
  QMenu* popupMenu() const { return pop_; }

  // The accessors return non-null pointers once the constructor has finished, as the builders
  // assign each member.
  QAction* resetAction() const { return fileReset_; }
  QAction* printerSetupAction() const { return filePrinterSetup_; }
  QAction* printAction() const { return filePrint_; }
  QAction* exitAction() const { return fileExit_; }
  QAction* scheduleAction() const { return fileSchedule_; }
  QAction* exportTableAction() const { return fileExportTable_; }
  QAction* copyTableAction() const { return editCopyTable_; }
  QAction* popupScheduleAction() const { return popSchedule_; }
  QAction* compareAction() const { return fileCompare_; }
  QAction* popupCompareAction() const { return popCompare_; }
  QAction* homePageAction() const { return webHome_; }
  QAction* suggestionPageAction() const { return webSuggest_; }
  QAction* suggestionMailAction() const { return emailSuggest_; }
  QAction* supportMailAction() const { return emailSupport_; }
  QAction* helpContentsAction() const { return helpContents_; }
  QAction* helpSearchAction() const { return helpSearch_; }
  QAction* helpOnHelpAction() const { return helpHow_; }
  QAction* helpSupportMailAction() const { return helpEmailSupport_; }
  QAction* updateCheckAction() const { return helpUpdate_; }
  QAction* disclaimerAction() const { return helpDisclaimer_; }
  QAction* aboutAction() const { return helpAbout_; }
  // A separate action from printAction(), though MainWindow connects both to the same slot;
  // enabling one leaves the other as it was.
  QAction* popupPrintAction() const { return popPrint_; }
  QAction* popupAboutAction() const { return popAbout_; }
  QAction* popupExitAction() const { return popExit_; }

 private:
  // Static, since the helpers only name and return what they create; storing the pointer is left
  // to the builder.
  static QAction* item(QMenu* menu, const char* name, const QString& caption);
  static QMenu* submenu(QMenu* parent, const char* name, const QString& caption);
  void buildFile();
  void buildEdit();
  void buildInternet();
  void buildHelp();
  void buildPop(QWidget* owner);

  // Supplied by the caller and not owned; it must outlive the use of the actions in its menus.
  QMenuBar* bar_;
  QMenu* pop_ = nullptr;
  QAction* fileReset_ = nullptr;
  QAction* filePrinterSetup_ = nullptr;
  QAction* filePrint_ = nullptr;
  QAction* fileExit_ = nullptr;
  QAction* fileSchedule_ = nullptr;
  QAction* fileExportTable_ = nullptr;
  QAction* editCopyTable_ = nullptr;
  QAction* popSchedule_ = nullptr;
  QAction* fileCompare_ = nullptr;
  QAction* popCompare_ = nullptr;
  QAction* webHome_ = nullptr;
  QAction* webSuggest_ = nullptr;
  QAction* emailSuggest_ = nullptr;
  QAction* emailSupport_ = nullptr;
  QAction* helpContents_ = nullptr;
  QAction* helpSearch_ = nullptr;
  QAction* helpHow_ = nullptr;
  QAction* helpEmailSupport_ = nullptr;
  QAction* helpUpdate_ = nullptr;
  QAction* helpDisclaimer_ = nullptr;
  QAction* helpAbout_ = nullptr;
  QAction* popPrint_ = nullptr;
  QAction* popAbout_ = nullptr;
  QAction* popExit_ = nullptr;
};
