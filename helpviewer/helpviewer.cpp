// SPDX-License-Identifier: MIT
#include "helpviewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "desktopscale.h"
#include "helppageview.h"
#include "helprequest.h"

QString HelpViewer::contextTopic(int contextId) { return QStringLiteral("quorvane.context.%1").arg(contextId); }

HelpViewer::HelpViewer(const QString& collectionFile, QWidget* parent)
    : QMainWindow(parent), collectionFile_(collectionFile) {
  setWindowTitle(tr("Quorvane Help"));
  setObjectName(QStringLiteral("HelpViewer"));
  errorText_ = checkCollection();
  if (isOpen()) buildWindow();
  resize(DesktopScale::bounded(QSize(820, 600), this));
}

// The engine goes first: its worker threads and the connections it made to
// the contents and index widgets must be gone before the widgets are.
HelpViewer::~HelpViewer() { delete engine_; }

QString HelpViewer::checkCollection() {
  const QString file = QFileInfo(collectionFile_).absoluteFilePath();
  if (!QFileInfo(file).isFile()) return tr("The help file %1 was not found.").arg(file);
  engine_ = new QHelpEngine(file, this);
  // Read-only: the collection lies beside the program or in the installed
  // data folder, where the user may not write.
  engine_->setReadOnly(true);
  if (!engine_->setupData()) return tr("The help file %1 could not be opened: %2").arg(file, engine_->error());
  const QStringList namespaces = engine_->registeredDocumentations();
  if (namespaces.isEmpty()) return tr("The help file %1 holds no help pages.").arg(file);
  for (const QString& name : namespaces) {
    const QString pages = engine_->documentationFileName(name);
    if (!QFileInfo(pages).isFile()) return tr("The help file %1 was not found.").arg(pages);
  }
  return QString();
}

void HelpViewer::buildWindow() {
  contents_ = engine_->contentWidget();
  contents_->setObjectName(QStringLiteral("HelpContents"));
  // The column is as wide as the longest title, which scrolls into sight
  // instead of ending in an ellipsis.
  contents_->header()->setStretchLastSection(false);
  contents_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  index_ = engine_->indexWidget();
  index_->setObjectName(QStringLiteral("HelpIndex"));
  page_ = new HelpPageView(engine_);
  page_->setObjectName(QStringLiteral("HelpPage"));

  navigation_ = new QTabWidget;
  navigation_->addTab(contents_, tr("Contents"));
  navigation_->addTab(buildIndexPane(), tr("Index"));

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(navigation_);
  splitter->addWidget(page_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({250, 570});
  setCentralWidget(splitter);
  buildToolBar();
  nameForScreenReaders();
  // Tab runs left to right, top to bottom as the parts were put into the
  // window: the tabs, the contents or the index filter and list, the page.
  // Closed as any window from the keyboard.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);

  connect(contents_, &QHelpContentWidget::linkActivated, this, &HelpViewer::showPage);
  connect(index_, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& link, const QString&) { showPage(link.url); });
  connect(index_, &QHelpIndexWidget::documentsActivated, this,
          [this](const QList<QHelpLink>& links, const QString&) { showLinks(links); });
  // The first level of topics is open from the start, so the tree shows
  // more than the one title page above them.
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
    contents_->expandToDepth(0);
    selectInContents(page_->source());
    fitContentsPane();
  });
  // The index is read in the background; a filter typed before it is ready
  // is applied once it is.
  connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
          [this] { index_->filterIndices(filter_->text()); });
  // On some loads the browser tells of a new page while its source() still
  // reads the page before; the signal's own address is the page shown.
  connect(page_, &QTextBrowser::sourceChanged, this, [this](const QUrl& shown) {
    updateTitle();
    selectInContents(shown);
  });
}

// The pane opens wide enough for the open titles, within half the window.
void HelpViewer::fitContentsPane() {
  auto* splitter = qobject_cast<QSplitter*>(navigation_->parentWidget());
  if (!splitter) return;
  contents_->resizeColumnToContents(0);
  const int wanted = contents_->columnWidth(0) + 2 * contents_->frameWidth() +
                     contents_->verticalScrollBar()->sizeHint().width() + (navigation_->width() - contents_->width());
  QList<int> sizes = splitter->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (sizes.size() != 2 || sizes[0] >= wanted) return;
  sizes[0] = std::min(wanted, total / 2);
  sizes[1] = total - sizes[0];
  splitter->setSizes(sizes);
}

void HelpViewer::nameForScreenReaders() {
  contents_->setAccessibleName(tr("Help contents"));
  index_->setAccessibleName(tr("Help index"));
  filter_->setAccessibleName(tr("Search the help index"));
  page_->setAccessibleName(tr("Help page"));
  navigation_->setAccessibleName(tr("Contents and index"));
}

QWidget* HelpViewer::buildIndexPane() {
  auto* pane = new QWidget;
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(4, 6, 4, 4);
  filter_ = new QLineEdit;
  filter_->setObjectName(QStringLiteral("HelpIndexFilter"));
  filter_->setClearButtonEnabled(true);
  auto* prompt = new QLabel(tr("&Type the first letters of the word you are looking for:"));
  prompt->setWordWrap(true);
  prompt->setBuddy(filter_);
  layout->addWidget(prompt);
  layout->addWidget(filter_);
  layout->addWidget(index_, 1);
  filter_->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, index_, [this](const QString& text) { index_->filterIndices(text); });
  connect(filter_, &QLineEdit::returnPressed, index_, &QHelpIndexWidget::activateCurrentItem);
  return pane;
}

void HelpViewer::buildToolBar() {
  QToolBar* bar = addToolBar(tr("Navigation"));
  bar->setObjectName(QStringLiteral("HelpToolBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"), this, &HelpViewer::showContents);
  bar->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), tr("&Index"), this,
                 [this] { showSearch(); });
  bar->addSeparator();
  QAction* back =
      bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"), page_, &QTextBrowser::backward);
  QAction* forward =
      bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"), page_, &QTextBrowser::forward);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(page_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(page_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

bool HelpViewer::execute(unsigned command, quintptr data) {
  if (!isOpen()) return false;
  bool done = true;
  switch (command) {
    case HelpRequest::kContext: done = showContext(static_cast<int>(data)); break;
    case HelpRequest::kContents: showContents(); break;
    case HelpRequest::kHelpOnHelp: showHelpOnHelp(); break;
    case HelpRequest::kPartialKey: showSearch(); break;
    default: return false;
  }
  show();
  raise();
  activateWindow();
  return done;
}

void HelpViewer::showContents() {
  if (!isOpen()) return;
  navigation_->setCurrentWidget(contents_);
  showTopic(QString::fromLatin1(kContentsTopic));
}

void HelpViewer::showSearch(const QString& keyword) {
  if (!isOpen()) return;
  navigation_->setCurrentIndex(1);
  filter_->setText(keyword);
  filter_->selectAll();
  filter_->setFocus();
  // An index beside an empty page looks broken; open on the first page.
  if (page_->source().isEmpty()) showTopic(QString::fromLatin1(kContentsTopic));
}

void HelpViewer::showHelpOnHelp() { showTopic(QString::fromLatin1(kHelpOnHelpTopic)); }

bool HelpViewer::showContext(int contextId) {
  if (showTopic(contextTopic(contextId))) return true;
  showContents();
  return false;
}

bool HelpViewer::showTopic(const QString& identifier) {
  if (!isOpen()) return false;
  const QList<QHelpLink> links = engine_->documentsForIdentifier(identifier);
  if (links.isEmpty()) return false;
  showLinks(links);
  return true;
}

// A keyword may lead to several pages; its first page is the one its
// heading belongs to, and the others are reached through that page's links.
void HelpViewer::showLinks(const QList<QHelpLink>& links) {
  if (!links.isEmpty()) showPage(links.first().url);
}

void HelpViewer::showPage(const QUrl& url) {
  if (page_->source() == url) return;
  page_->setSource(url);
}

void HelpViewer::selectInContents(const QUrl& shown) {
  if (!isOpen() || shown.isEmpty()) return;
  const QModelIndex item = contents_->indexOf(shown);
  if (!item.isValid()) return;
  contents_->setCurrentIndex(item);
  // Opens the branches above a topic deeper in the tree.
  contents_->scrollTo(item);
}

void HelpViewer::updateTitle() {
  const QString title = page_->documentTitle();
  setWindowTitle(title.isEmpty() ? tr("Quorvane Help") : tr("Quorvane Help - %1").arg(title));
}

// Up, Down and the page keys in the filter move through the index, so the
// user can type a few letters and then pick an entry without the mouse.
bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      QKeyEvent forwarded(QEvent::KeyPress, key, keyEvent->modifiers());
      QCoreApplication::sendEvent(index_, &forwarded);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
