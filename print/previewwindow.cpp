// SPDX-License-Identifier: MIT
#include "previewwindow.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "busycursor.h"
#include "contrastcolour.h"
#include "currentprinter.h"
#include "eventguard.h"
#include "flatglyphbutton.h"
#include "pixelfont.h"
#include "previewglyphs.h"
#include "reportpreview.h"
#include "reportprinter.h"
#include "workareafit.h"

namespace {

constexpr int kToolBarHeight = 30;
constexpr int kScrollStep = 50;
constexpr int kDesignPrintLeft = 497;
constexpr int kDesignCloseLeft = 564;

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

// Like the main window's tool bar buttons these never take the focus: it
// stays in the page view, where the keys are looked at.
FlatGlyphButton* PreviewWindow::addButton(const char* name, int left, int width, PreviewGlyphs::Glyph glyph,
                                          const QString& caption, const QString& hint) {
  auto* button = new FlatGlyphButton(PreviewGlyphs::icon(glyph), hint, toolBar_);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 3, width, 24);
  if (!caption.isEmpty()) {
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A longer caption in another language widens its button rather than
    // being cut; the English ones fit their design widths.
    const int captionWidth =
        button->iconSize().width() + 12 +
        static_cast<int>(std::ceil(QFontMetricsF(button->font()).horizontalAdvance(QString(caption).remove(u'&'))));
    button->resize(std::max(width, captionWidth), button->height());
  }
  // Read out without the caption's blank and accelerator mark; a glyph
  // alone is named by its hint.
  button->setAccessibleName(caption.isEmpty() ? hint : QString(caption).remove(u'&').trimmed());
  return button;
}

void PreviewWindow::buildToolBar() {
  using Glyph = PreviewGlyphs::Glyph;
  pageLabel_ = new QLabel(tr("Page 1 of 1"), toolBar_);
  pageLabel_->setObjectName(QStringLiteral("pageLabel"));
  pageLabel_->setGeometry(15, 8, 72, 15);
  pageLabel_->setFont(PixelFont::arial(11, true));
  QPalette black = pageLabel_->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  pageLabel_->setPalette(black);

  wholePageButton_ = addButton("wholePageButton", 241, 84, Glyph::WholePage, tr(" Zoom &Out"),
                               tr("Fits the full page into the window"));
  actualSizeButton_ =
      addButton("actualSizeButton", 326, 83, Glyph::ActualSize, tr(" &100%"), tr("Displays page at actual size"));
  pageWidthButton_ = addButton("pageWidthButton", 410, 83, Glyph::PageWidth, tr(" Zoom &in"),
                               tr("Fits the width of the page into the window"));
  // Each zoom button one pixel after the one before, where a wider caption
  // pushes it from its design place.
  for (const auto& [before, button] :
       {std::pair{wholePageButton_, actualSizeButton_}, {actualSizeButton_, pageWidthButton_}})
    button->move(std::max(button->x(), before->geometry().right() + 2), button->y());
  printButton_ = addButton("printButton", kDesignPrintLeft, 66, Glyph::Print, tr(" &Print"), tr("Prints the document"));
  closeButton_ = addButton("closeButton", kDesignCloseLeft, 66, Glyph::Close, tr(" &Close"), tr("Exit print preview"));
  previousPageButton_ =
      addButton("previousPageButton", 113, 39, Glyph::PreviousPage, QString(), tr("Displays previous page"));
  nextPageButton_ = addButton("nextPageButton", 155, 39, Glyph::NextPage, QString(), tr("Displays next page"));
  previousPageButton_->setEnabled(false);

  const auto command = [this](FlatGlyphButton* button, void (PreviewWindow::*slot)()) {
    connect(button, &FlatGlyphButton::clicked, this, EventGuard::guarded(this, slot));
  };
  command(previousPageButton_, &PreviewWindow::showPreviousPage);
  command(nextPageButton_, &PreviewWindow::showNextPage);
  command(wholePageButton_, &PreviewWindow::showWholePage);
  command(pageWidthButton_, &PreviewWindow::showPageWidth);
  command(actualSizeButton_, &PreviewWindow::showActualSize);
  // A failed print is reported from here, not unwound through the button.
  command(printButton_, &PreviewWindow::printPages);
  connect(closeButton_, &FlatGlyphButton::clicked, this, &PreviewWindow::closeWindow);
  // Escape stays without effect; the desktop's close key joins Alt+C.
  connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &PreviewWindow::closeWindow);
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

void PreviewWindow::showPageIndicator(int page) { pageLabel_->setText(tr("Page %1 of %2").arg(page).arg(pageCount())); }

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
  placeRightButtons();
}

void PreviewWindow::setOuterBounds(const QRect& bounds) {
  const QSize frameExtra = frameGeometry().size() - geometry().size();
  move(bounds.topLeft());
  resize(bounds.size() - frameExtra);
}

// Never left of their design places: in a narrow window they would cover
// the zoom buttons.
void PreviewWindow::placeRightButtons() {
  const int width = frameGeometry().width();
  // At their design widths: Close at width - 76, Print at width - 144.
  const int printMin = std::max(kDesignPrintLeft, pageWidthButton_->geometry().right() + 5);
  const int printLeft = std::max(width - 12 - closeButton_->width() - printButton_->width(), printMin);
  printButton_->move(printLeft, printButton_->y());
  closeButton_->move(std::max(width - 10 - closeButton_->width(), printLeft + printButton_->width() + 1),
                     closeButton_->y());
}

void PreviewWindow::rewindToFirstPage() {
  pageView_->setPageNumber(1);
  previousPageButton_->setEnabled(false);
  pageView_->horizontalScrollBar()->setValue(0);
  pageView_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::handlePreviewKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl =
      (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
  const int count = pageCount();
  if (((ctrl && key == Qt::Key_PageDown) || key == Qt::Key_End) && nextPageButton_->isEnabled()) {
    pageView_->setPageNumber(count);
    showPageIndicator(count);
    previousPageButton_->setEnabled(true);
    nextPageButton_->setEnabled(false);
  } else if (((ctrl && key == Qt::Key_PageUp) || key == Qt::Key_Home) && previousPageButton_->isEnabled()) {
    pageView_->setPageNumber(1);
    showPageIndicator(1);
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
  showPageIndicator(pageView_->pageNumber());
  nextPageButton_->setEnabled(true);
  if (pageView_->pageNumber() == 1) previousPageButton_->setEnabled(false);
}

void PreviewWindow::showNextPage() {
  const int page = pageView_->pageNumber();
  if (page < pageCount()) pageView_->setPageNumber(page + 1);
  showPageIndicator(pageView_->pageNumber());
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
  if (!fileAsked_ && CurrentPrinter::needsFileName()) {
    if (!CurrentPrinter::askFileName(this)) return;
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
    case Qt::Key_Escape:
      // The window has no cancel button: Escape does not close it.
      break;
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

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeRightButtons();
}

void PreviewWindow::done(int result) {
  rewindToFirstPage();
  QDialog::done(result);
}
