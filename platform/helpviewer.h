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
  static QString ContextTopic(int contextId);

  explicit HelpViewer(const QString& collectionFile, QWidget* parent = nullptr);
  ~HelpViewer() override;

  // False when the collection or the help file it names cannot be read;
  // ErrorText() then says which file and why.
  bool IsOpen() const { return errorText_.isEmpty(); }
  QString ErrorText() const { return errorText_; }
  QString CollectionFile() const { return collectionFile_; }

  // One command of HelpService (its Command values) with its data; false
  // for an unknown command or a topic the help file lacks.
  bool Execute(unsigned command, quintptr data);

  // The first page, with the contents tree in front.
  void ShowContents();
  // The keyword index in front with an empty filter that has the focus.
  void ShowSearch(const QString& keyword = QString());
  void ShowHelpOnHelp();
  // Unknown topics show the first page instead and answer false.
  bool ShowContext(int contextId);
  bool ShowTopic(const QString& identifier);

  QHelpEngine* Engine() const { return engine_; }
  QHelpContentWidget* ContentsTree() const { return contents_; }
  QHelpIndexWidget* IndexList() const { return index_; }
  QLineEdit* IndexFilter() const { return filter_; }
  HelpPageView* PageView() const { return page_; }
  QTabWidget* Navigation() const { return navigation_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString CheckCollection();
  void BuildWindow();
  QWidget* BuildIndexPane();
  void BuildToolBar();
  void ShowLinks(const QList<QHelpLink>& links);
  void ShowPage(const QUrl& url);
  void SelectInContents();
  void UpdateTitle();

  QString collectionFile_;
  QString errorText_;
  QHelpEngine* engine_ = nullptr;
  QTabWidget* navigation_ = nullptr;
  QHelpContentWidget* contents_ = nullptr;
  QHelpIndexWidget* index_ = nullptr;
  QLineEdit* filter_ = nullptr;
  HelpPageView* page_ = nullptr;
};
