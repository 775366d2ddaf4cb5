// SPDX-License-Identifier: MIT
#include "previewwindow.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "announcer.h"
#include "busycursor.h"
#include "contrastcolour.h"
#include "currentprinter.h"
#include "eventguard.h"
#include "messageservice.h"
#include "pixelfont.h"
#include "previewglyphs.h"
#include "reportpreview.h"
#include "reportprinter.h"
#include "workareafit.h"

namespace {

constexpr int kToolBarHeight = 30;
constexpr int kScrollStep = 50;
// The page counter's width when it is no wider.
constexpr int kDesignCounterWidth = 72;

}  // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Print Preview - Quorvane"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  QPalette silver = palette();
  const QColor silverColour(192, 192, 192);
  // A dark palette would draw its light text and buttons on the silver;
  // the text follows the silver instead, and the buttons are silver too.
  if (ContrastColour::isDark(silver.color(QPalette::Window))) silver.setColor(QPalette::Button, silverColour);
  silver.setColor(QPalette::Window, silverColour);
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      silver.setColor(group, role, ContrastColour::textOn(silverColour));
  }
  setPalette(silver);
  setFont(PixelFont::arial(11));

  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setFixedHeight(kToolBarHeight);
  // Disabled captions in a dark grey: the style's light grey all but
  // vanishes on the silver tool bar.
  QPalette toolBar = frame->palette();
  for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
    toolBar.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  frame->setPalette(toolBar);
  toolBar_ = frame;
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  pageView_ = new ReportPreview(this);
  pageView_->setObjectName(QStringLiteral("pageView"));
  pageView_->setAccessibleName(tr("Page"));
  pageView_->setAccessibleDescription(
      tr("Page Up and Page Down turn the pages, Home and End go to the first and "
         "the last, the arrow keys move the page."));
  pageView_->setFont(PixelFont::arial(16));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar_);
  layout->addWidget(pageView_, 1);
  buildToolBar();
  resize(630, kToolBarHeight + 1);

  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Flat buttons that show their bevel under the mouse. Tab reaches them, a
// click leaves the focus where it is (in the page view, where the keys are
// looked at).
QToolButton* PreviewWindow::addButton(const char* name, int width, PreviewGlyphs::Glyph glyph, const QString& caption,
                                      const QString& hint) {
  auto* button = new QToolButton(toolBar_);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  button->setIcon(PreviewGlyphs::icon(glyph));
  button->setIconSize(QSize(16, 16));
  button->setToolTip(hint);
  button->setStatusTip(hint);
  button->setFixedHeight(24);
  if (!caption.isEmpty()) {
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  // A longer caption in another language widens its button rather than
  // being cut; the English ones fit their design widths.
  button->setFixedWidth(std::max(width, button->sizeHint().width()));
  // Read out without the caption's blank and accelerator mark; a glyph
  // alone is named by its hint.
  button->setAccessibleName(caption.isEmpty() ? hint : QString(caption).remove(u'&').trimmed());
  return button;
}

void PreviewWindow::buildToolBar() {
  using Glyph = PreviewGlyphs::Glyph;
  pageLabel_ = new QLabel(tr("Page 1 of 1"), toolBar_);
  pageLabel_->setObjectName(QStringLiteral("pageLabel"));
  pageLabel_->setFont(PixelFont::arial(11, true));
  pageLabel_->setFixedHeight(15);
  QPalette black = pageLabel_->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  pageLabel_->setPalette(black);

  previousPageButton_ =
      addButton("previousPageButton", 39, Glyph::PreviousPage, QString(), tr("Displays previous page"));
  nextPageButton_ = addButton("nextPageButton", 39, Glyph::NextPage, QString(), tr("Displays next page"));
  wholePageButton_ =
      addButton("wholePageButton", 84, Glyph::WholePage, tr(" Zoom &Out"), tr("Fits the full page into the window"));
  actualSizeButton_ =
      addButton("actualSizeButton", 83, Glyph::ActualSize, tr(" &100%"), tr("Displays page at actual size"));
  pageWidthButton_ = addButton("pageWidthButton", 83, Glyph::PageWidth, tr(" Zoom &in"),
                               tr("Fits the width of the page into the window"));
  printButton_ = addButton("printButton", 66, Glyph::Print, tr(" &Print"), tr("Prints the document"));
  closeButton_ = addButton("closeButton", 66, Glyph::Close, tr(" &Close"), tr("Exit print preview"));
  previousPageButton_->setEnabled(false);
  layOutToolBar();

  const auto command = [this](QToolButton* button, void (PreviewWindow::*slot)()) {
    connect(button, &QToolButton::clicked, this, EventGuard::guarded(this, slot));
  };
  command(previousPageButton_, &PreviewWindow::showPreviousPage);
  command(nextPageButton_, &PreviewWindow::showNextPage);
  command(wholePageButton_, &PreviewWindow::showWholePage);
  command(pageWidthButton_, &PreviewWindow::showPageWidth);
  command(actualSizeButton_, &PreviewWindow::showActualSize);
  // A failed print is reported from here, not unwound through the button.
  command(printButton_, &PreviewWindow::printPages);
  connect(closeButton_, &QToolButton::clicked, this, &PreviewWindow::closeWindow);
  // Escape closes as in any dialog; the desktop's close key joins Alt+C.
  connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &PreviewWindow::closeWindow);
}

// The design's places from the left, Print and Close at the right edge: a
// longer counter or caption (another language, a four-digit page count)
// pushes what follows it to the right instead of being cut, and in a
// narrow window Print and Close stay clear of the zoom buttons. Tab runs
// in the same order, then to the page.
void PreviewWindow::layOutToolBar() {
  auto* row = new QHBoxLayout(toolBar_);
  // Inside the tool bar's one-pixel frame: the counter at 15, Close ending
  // 10 pixels from the window's edge.
  row->setContentsMargins(14, 2, 9, 2);
  row->setSpacing(0);
  const auto add = [row](QWidget* control, int spaceAfter) {
    row->addWidget(control, 0, Qt::AlignVCenter);
    row->addSpacing(spaceAfter);
  };
  add(pageLabel_, 26);
  add(previousPageButton_, 3);
  add(nextPageButton_, 47);
  add(wholePageButton_, 1);
  add(actualSizeButton_, 1);
  add(pageWidthButton_, 4);
  row->addStretch(1);
  add(printButton_, 1);
  add(closeButton_, 0);
  pageLabel_->setMinimumWidth(kDesignCounterWidth);
  QWidget* previous = nullptr;
  for (QWidget* control : {static_cast<QWidget*>(previousPageButton_), static_cast<QWidget*>(nextPageButton_),
                           static_cast<QWidget*>(wholePageButton_), static_cast<QWidget*>(actualSizeButton_),
                           static_cast<QWidget*>(pageWidthButton_), static_cast<QWidget*>(printButton_),
                           static_cast<QWidget*>(closeButton_), static_cast<QWidget*>(pageView_)}) {
    if (previous) setTabOrder(previous, control);
    previous = control;
  }
}

void PreviewWindow::showModalFor(ReportPrinter& printer) {
  struct Detach {
    PreviewWindow& form;
    ~Detach() {
      form.pageView_->setPrinter(nullptr);
      form.printer_ = nullptr;
    }
  } detach{*this};
  printer_ = &printer;
  fileAsked_ = false;
  pageView_->setPrinter(&printer);
  exec();
}

int PreviewWindow::pageCount() const { return printer_ ? printer_->pageCount() : 1; }

// Wide enough for the last page's counter, so that neither the counter nor
// the buttons move while paging.
void PreviewWindow::showPageIndicator(int page) {
  const int count = pageCount();
  const QString widest = tr("Page %1 of %2").arg(count).arg(count);
  const int needed = static_cast<int>(std::ceil(QFontMetricsF(pageLabel_->font()).horizontalAdvance(widest))) + 1;
  pageLabel_->setMinimumWidth(std::max(kDesignCounterWidth, needed));
  pageLabel_->setText(tr("Page %1 of %2").arg(page).arg(count));
}

void PreviewWindow::resetForNewPages() {
  pageView_->setZoom(100);
  showPageIndicator(1);
  nextPageButton_->setEnabled(pageCount() != 1);
  actualSizeButton_->setEnabled(false);
  pageWidthButton_->setEnabled(true);
  wholePageButton_->setEnabled(true);
}

void PreviewWindow::fitToScreen() {
  QScreen* screen = this->screen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const WorkAreaFit fit = fitToWorkArea(screen->geometry(), available);
  if (fit.maximize) {
    // Covering the available area first keeps the window screen-sized
    // where no window manager carries out the maximizing.
    setOuterBounds(available.isEmpty() ? screen->geometry() : available);
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setOuterBounds(fit.bounds);
  }
}

void PreviewWindow::setOuterBounds(const QRect& bounds) {
  const QSize frameExtra = frameGeometry().size() - geometry().size();
  move(bounds.topLeft());
  resize(bounds.size() - frameExtra);
}

void PreviewWindow::rewindToFirstPage() {
  pageView_->setPageNumber(1);
  previousPageButton_->setEnabled(false);
  pageView_->horizontalScrollBar()->setValue(0);
  pageView_->verticalScrollBar()->setValue(0);
}

// Each turn of the page is announced: the counter is out of the focus's way.
void PreviewWindow::showTurnedPage(int page) {
  showPageIndicator(page);
  Announcer::announce(this, pageLabel_->text());
}

void PreviewWindow::handlePreviewKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl =
      (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
  const int count = pageCount();
  if (((ctrl && key == Qt::Key_PageDown) || key == Qt::Key_End) && nextPageButton_->isEnabled()) {
    pageView_->setPageNumber(count);
    showTurnedPage(count);
    previousPageButton_->setEnabled(true);
    nextPageButton_->setEnabled(false);
  } else if (((ctrl && key == Qt::Key_PageUp) || key == Qt::Key_Home) && previousPageButton_->isEnabled()) {
    pageView_->setPageNumber(1);
    showTurnedPage(1);
    previousPageButton_->setEnabled(false);
    nextPageButton_->setEnabled(true);
  } else if (key == Qt::Key_PageDown && nextPageButton_->isEnabled()) {
    showNextPage();
  } else if (key == Qt::Key_PageUp && previousPageButton_->isEnabled()) {
    showPreviousPage();
  }
}

void PreviewWindow::showPreviousPage() {
  const int page = pageView_->pageNumber();
  if (page > 1) pageView_->setPageNumber(page - 1);
  showTurnedPage(pageView_->pageNumber());
  nextPageButton_->setEnabled(true);
  if (pageView_->pageNumber() == 1) previousPageButton_->setEnabled(false);
}

void PreviewWindow::showNextPage() {
  const int page = pageView_->pageNumber();
  if (page < pageCount()) pageView_->setPageNumber(page + 1);
  showTurnedPage(pageView_->pageNumber());
  previousPageButton_->setEnabled(true);
  if (pageView_->pageNumber() == pageCount()) nextPageButton_->setEnabled(false);
}

void PreviewWindow::showWholePage() {
  pageView_->zoomToFit();
  wholePageButton_->setEnabled(false);
  pageWidthButton_->setEnabled(true);
  actualSizeButton_->setEnabled(true);
}

void PreviewWindow::showPageWidth() {
  pageView_->zoomToWidth();
  pageWidthButton_->setEnabled(false);
  wholePageButton_->setEnabled(true);
  actualSizeButton_->setEnabled(true);
}

void PreviewWindow::showActualSize() {
  pageView_->setZoom(100);
  actualSizeButton_->setEnabled(false);
  wholePageButton_->setEnabled(true);
  pageWidthButton_->setEnabled(true);
}

void PreviewWindow::printPages() {
  if (!printer_) return;
  // Told before a file is asked for, and the window stays open for
  // another setup.
  if (const QString problem = printer_->rangeProblem(CurrentPrinter::get()); !problem.isEmpty()) {
    MessageService::information(problem, this);
    return;
  }
  if (!fileAsked_) {
    if (!CurrentPrinter::settleFileName(this, fileSuggestion_)) return;
    fileAsked_ = true;
  }
  QPrinter& printer = CurrentPrinter::get();
  try {
    BusyCursor busy;
    printer_->print(printer);
  } catch (...) {
    // A file that could not be written is asked for again on the next try
    // rather than failing the same way until the window closes.
    fileAsked_ = false;
    throw;
  }
  close();
  if (!printer.outputFileName().isEmpty()) emit savedToFile(printer.outputFileName());
}

void PreviewWindow::closeWindow() { close(); }

bool PreviewWindow::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    EventGuard::run(this, [&] { handlePreviewKey(key->key(), key->modifiers()); });
  }
  return false;
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  // Keys of a focused child have passed the key preview on their way here.
  QWidget* focus = focusWidget();
  EventGuard::run(this, [&] {
    if (!focus || focus == this) handlePreviewKey(event->key(), event->modifiers());
    dialogKey(event);
  });
}

void PreviewWindow::dialogKey(QKeyEvent* event) {
  QScrollBar* horizontal = pageView_->horizontalScrollBar();
  QScrollBar* vertical = pageView_->verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Left: horizontal->setValue(horizontal->value() - kScrollStep); break;
    case Qt::Key_Right: horizontal->setValue(horizontal->value() + kScrollStep); break;
    case Qt::Key_Up: vertical->setValue(vertical->value() - kScrollStep); break;
    case Qt::Key_Down: vertical->setValue(vertical->value() + kScrollStep); break;
    case Qt::Key_F1: emit helpRequested(kHelpContext); break;
    default: QDialog::keyPressEvent(event); return;
  }
  event->accept();
}

void PreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  resetForNewPages();
  pageView_->setFocus();
  // Fitted once now, as a window that is never activated (no window
  // manager) still has to fill the screen, and again on the activation,
  // when the frame around the window is known.
  fitToScreen();
  fitPending_ = true;
  activateOnce();
}

void PreviewWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) activateOnce();
}

void PreviewWindow::activateOnce() {
  // The platform reports an activation whenever the window gets the focus
  // back; only the first after showing fits the window to the screen.
  if (!fitPending_ || !isActiveWindow()) return;
  fitPending_ = false;
  fitToScreen();
}

void PreviewWindow::done(int result) {
  rewindToFirstPage();
  QDialog::done(result);
}
