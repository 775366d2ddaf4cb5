#pragma once
// The main menu and the pop-up menu of the main window, every item named
// after its component so that commands and tests can find it.

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MainMenus {
 public:
  // Fills `bar` and creates the pop-up menu as a child of `owner`.
  MainMenus(QMenuBar* bar, QWidget* owner);

  QMenuBar* MainMenu1() const { return bar_; }
  QMenu* mnuPop() const { return pop_; }

  QAction* mnuFileReset() const { return fileReset_; }
  QAction* mnuFilePrinterSetup() const { return filePrinterSetup_; }
  QAction* mnuFilePrint() const { return filePrint_; }
  QAction* mnuFileExit() const { return fileExit_; }
  QAction* mnuInternetWebHome() const { return webHome_; }
  QAction* mnuInternetWebSuggest() const { return webSuggest_; }
  QAction* mnuInternetEmailSuggest() const { return emailSuggest_; }
  QAction* mnuInternetEmailSupport() const { return emailSupport_; }
  QAction* mnuHelpContents() const { return helpContents_; }
  QAction* mnuHelpSearch() const { return helpSearch_; }
  QAction* mnuHelpHow() const { return helpHow_; }
  QAction* mnuHelpEmailSupport() const { return helpEmailSupport_; }
  QAction* mnuHelpUpdate() const { return helpUpdate_; }
  QAction* mnuHelpAbout() const { return helpAbout_; }
  QAction* mnuPopPrint() const { return popPrint_; }
  QAction* mnuPopAbout() const { return popAbout_; }
  QAction* mnuPopExit() const { return popExit_; }

 private:
  static QAction* Item(QMenu* menu, const char* name, const QString& caption);
  static QMenu* Submenu(QMenu* parent, const char* name, const QString& caption);
  void BuildFile();
  void BuildInternet();
  void BuildHelp();
  void BuildPop(QWidget* owner);

  QMenuBar* bar_;
  QMenu* pop_ = nullptr;
  QAction* fileReset_ = nullptr;
  QAction* filePrinterSetup_ = nullptr;
  QAction* filePrint_ = nullptr;
  QAction* fileExit_ = nullptr;
  QAction* webHome_ = nullptr;
  QAction* webSuggest_ = nullptr;
  QAction* emailSuggest_ = nullptr;
  QAction* emailSupport_ = nullptr;
  QAction* helpContents_ = nullptr;
  QAction* helpSearch_ = nullptr;
  QAction* helpHow_ = nullptr;
  QAction* helpEmailSupport_ = nullptr;
  QAction* helpUpdate_ = nullptr;
  QAction* helpAbout_ = nullptr;
  QAction* popPrint_ = nullptr;
  QAction* popAbout_ = nullptr;
  QAction* popExit_ = nullptr;
};
