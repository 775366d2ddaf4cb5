// SPDX-License-Identifier: MIT
#pragma once
// The program's help window: the contents tree and the keyword index of the
// help file beside the page they lead to. It opens the help collection
// read-only, so it never writes next to the program, and it carries out the
// help commands that HelpService passes on.

#include <QHelpLink>
#include <QList>
#include <QMainWindow>
#include <QString>

class HelpPageView;
class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QLineEdit;
class QTabWidget;

class HelpViewer : public QMainWindow {
  Q_OBJECT

 public:
  // Identifiers of the help file's keywords that commands jump to; a
  // context topic n is "quorvane.context.n".
  static constexpr const char* kContentsTopic = "quorvane.contents";
  static constexpr const char* kHelpOnHelpTopic = "quorvane.helponhelp";
  static QString contextTopic(int contextId);

  explicit HelpViewer(const QString& collectionFile, QWidget* parent = nullptr);
  ~HelpViewer() override;

  // False when the collection or the help file it names cannot be read;
  // errorText() then says which file and why.
  bool isOpen() const { return errorText_.isEmpty(); }
  QString errorText() const { return errorText_; }
  QString collectionFile() const { return collectionFile_; }

  // One HelpRequest command with its data; false for an unknown command or a
  // topic the help file lacks.
  bool execute(unsigned command, quintptr data);

  // The first page, with the contents tree in front.
  void showContents();
  // The keyword index in front with an empty filter that has the focus.
  void showSearch(const QString& keyword = QString());
  void showHelpOnHelp();
  // Unknown topics show the first page instead and answer false.
  bool showContext(int contextId);
  bool showTopic(const QString& identifier);

  QHelpEngine* engine() const { return engine_; }
  QHelpContentWidget* contentsTree() const { return contents_; }
  QHelpIndexWidget* indexList() const { return index_; }
  QLineEdit* indexFilter() const { return filter_; }
  HelpPageView* pageView() const { return page_; }
  QTabWidget* navigation() const { return navigation_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString checkCollection();
  void buildWindow();
  QWidget* buildIndexPane();
  void buildToolBar();
  void nameForScreenReaders();
  void showLinks(const QList<QHelpLink>& links);
  void showPage(const QUrl& url);
  void selectInContents(const QUrl& shown);
  void fitContentsPane();
  void updateTitle();

  QString collectionFile_;
  QString errorText_;
  QHelpEngine* engine_ = nullptr;
  QTabWidget* navigation_ = nullptr;
  QHelpContentWidget* contents_ = nullptr;
  QHelpIndexWidget* index_ = nullptr;
  QLineEdit* filter_ = nullptr;
  HelpPageView* page_ = nullptr;
};
