#include "previewwindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "busycursor.h"
#include "currentprinter.h"
#include "eventguard.h"
#include "flatglyphbutton.h"
#include "pixelfont.h"
#include "previewglyphs.h"
#include "reportpreview.h"
#include "reportprinter.h"
#include "screenworkarea.h"

namespace {

constexpr int kToolBarHeight = 30;
constexpr int kScrollStep = 50;
constexpr int kDesignPrintLeft = 497;
constexpr int kDesignCloseLeft = 564;

}  // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Print Preview - Quorvane"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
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
  Panel1 = frame;
  pageView = new ReportPreview(this);
  pageView->setFont(PixelFont::arial(16));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(pageView, 1);
  buildToolBar();
  resize(630, kToolBarHeight + 1);

  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Like the main window's tool bar buttons these never take the focus: it
// stays in the page view, where the keys are looked at.
FlatGlyphButton* PreviewWindow::addButton(int left, int width, PreviewGlyphs::Glyph glyph, const QString& caption,
                                        const QString& hint) {
  auto* button = new FlatGlyphButton(PreviewGlyphs::icon(glyph), hint, Panel1);
  button->setGeometry(left, 3, width, 24);
  if (!caption.isEmpty()) {
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  return button;
}

void PreviewWindow::buildToolBar() {
  using Glyph = PreviewGlyphs::Glyph;
  Label1 = new QLabel(QStringLiteral("Page 1 of 1"), Panel1);
  Label1->setGeometry(15, 8, 72, 15);
  Label1->setFont(PixelFont::arial(11, true));
  QPalette black = Label1->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(black);

  wholePageButton = addButton(241, 84, Glyph::WholePage, QStringLiteral(" Zoom &Out"),
                        QStringLiteral("Fits the full page into the window"));
  actualSizeButton = addButton(326, 83, Glyph::ActualSize, QStringLiteral(" &100%"),
                       QStringLiteral("Displays page at actual size"));
  pageWidthButton = addButton(410, 83, Glyph::PageWidth, QStringLiteral(" Zoom &in"),
                      QStringLiteral("Fits the width of the page into the window"));
  printButton = addButton(kDesignPrintLeft, 66, Glyph::Print, QStringLiteral(" &Print"),
                      QStringLiteral("Prints the document"));
  closeButton = addButton(kDesignCloseLeft, 66, Glyph::Close, QStringLiteral(" &Close"),
                      QStringLiteral("Exit print preview"));
  previousPageButton = addButton(113, 39, Glyph::PreviousPage, QString(), QStringLiteral("Displays previous page"));
  nextPageButton = addButton(155, 39, Glyph::NextPage, QString(), QStringLiteral("Displays next page"));
  previousPageButton->setEnabled(false);

  connect(previousPageButton, &FlatGlyphButton::clicked, this, &PreviewWindow::showPreviousPage);
  connect(nextPageButton, &FlatGlyphButton::clicked, this, &PreviewWindow::showNextPage);
  connect(wholePageButton, &FlatGlyphButton::clicked, this, &PreviewWindow::showWholePage);
  connect(pageWidthButton, &FlatGlyphButton::clicked, this, &PreviewWindow::showPageWidth);
  connect(actualSizeButton, &FlatGlyphButton::clicked, this, &PreviewWindow::showActualSize);
  // A failed print is reported from here, not unwound through the button.
  connect(printButton, &FlatGlyphButton::clicked, this,
          [this] { EventGuard::run(this, [this] { printPages(); }); });
  connect(closeButton, &FlatGlyphButton::clicked, this, &PreviewWindow::closeWindow);
}

void PreviewWindow::showModalFor(ReportPrinter& printer) {
  struct Detach {
    PreviewWindow& form;
    ~Detach() {
      form.pageView->setPrinter(nullptr);
      form.printer_ = nullptr;
    }
  } detach{*this};
  printer_ = &printer;
  fileAsked_ = false;
  pageView->setPrinter(&printer);
  exec();
}

int PreviewWindow::pageCount() const { return printer_ ? printer_->pageCount() : 1; }

void PreviewWindow::showPageIndicator(int page) {
  Label1->setText(QStringLiteral("Page %1 of %2").arg(page).arg(pageCount()));
}

void PreviewWindow::formShow() {
  pageView->setZoom(100);
  showPageIndicator(1);
  nextPageButton->setEnabled(pageCount() != 1);
  actualSizeButton->setEnabled(false);
  pageWidthButton->setEnabled(true);
  wholePageButton->setEnabled(true);
}

void PreviewWindow::focusFirstInput() {
  QScreen* screen = this->screen();
  if (!screen) return;
  int caption = geometry().top() - frameGeometry().top();
  if (caption <= 0) caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const ScreenWorkArea area = ScreenWorkArea::read(*screen, caption);
  const WorkAreaFit fit = fitToWorkArea(area.taskBar, area.fullScreenClient, area.captionHeight);
  if (fit.maximize) {
    // Covering the available area first keeps the window screen-sized
    // where no window manager carries out the maximizing.
    setOuterBounds(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setOuterBounds(QRect(screen->geometry().topLeft() + QPoint(fit.left, fit.top), QSize(fit.width, fit.height)));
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
  closeButton->move(std::max(width - 76, kDesignCloseLeft), closeButton->y());
  printButton->move(std::max(width - 144, kDesignPrintLeft), printButton->y());
}

void PreviewWindow::formClose() {
  pageView->setPageNumber(1);
  previousPageButton->setEnabled(false);
  pageView->horizontalScrollBar()->setValue(0);
  pageView->verticalScrollBar()->setValue(0);
}

void PreviewWindow::formKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier &&
                    QGuiApplication::mouseButtons() == Qt::NoButton;
  const int count = pageCount();
  if (((ctrl && key == Qt::Key_PageDown) || key == Qt::Key_End) && nextPageButton->isEnabled()) {
    pageView->setPageNumber(count);
    showPageIndicator(count);
    previousPageButton->setEnabled(true);
    nextPageButton->setEnabled(false);
  } else if (((ctrl && key == Qt::Key_PageUp) || key == Qt::Key_Home) && previousPageButton->isEnabled()) {
    pageView->setPageNumber(1);
    showPageIndicator(1);
    previousPageButton->setEnabled(false);
    nextPageButton->setEnabled(true);
  } else if (key == Qt::Key_PageDown && nextPageButton->isEnabled()) {
    showNextPage();
  } else if (key == Qt::Key_PageUp && previousPageButton->isEnabled()) {
    showPreviousPage();
  }
}

void PreviewWindow::showPreviousPage() {
  const int page = pageView->pageNumber();
  if (page > 1) pageView->setPageNumber(page - 1);
  showPageIndicator(pageView->pageNumber());
  nextPageButton->setEnabled(true);
  if (pageView->pageNumber() == 1) previousPageButton->setEnabled(false);
}

void PreviewWindow::showNextPage() {
  const int page = pageView->pageNumber();
  if (page < pageCount()) pageView->setPageNumber(page + 1);
  showPageIndicator(pageView->pageNumber());
  previousPageButton->setEnabled(true);
  if (pageView->pageNumber() == pageCount()) nextPageButton->setEnabled(false);
}

void PreviewWindow::showWholePage() {
  pageView->zoomToFit();
  wholePageButton->setEnabled(false);
  pageWidthButton->setEnabled(true);
  actualSizeButton->setEnabled(true);
}

void PreviewWindow::showPageWidth() {
  pageView->zoomToWidth();
  pageWidthButton->setEnabled(false);
  wholePageButton->setEnabled(true);
  actualSizeButton->setEnabled(true);
}

void PreviewWindow::showActualSize() {
  pageView->setZoom(100);
  actualSizeButton->setEnabled(false);
  wholePageButton->setEnabled(true);
  pageWidthButton->setEnabled(true);
}

void PreviewWindow::printPages() {
  if (!printer_) return;
  if (!fileAsked_ && CurrentPrinter::needsFileName()) {
    if (!CurrentPrinter::askFileName(this)) return;
    fileAsked_ = true;
  }
  try {
    BusyCursor busy;
    printer_->print(CurrentPrinter::get());
  } catch (...) {
    // A file that could not be written is asked for again on the next try
    // rather than failing the same way until the window closes.
    fileAsked_ = false;
    throw;
  }
  close();
}

void PreviewWindow::closeWindow() { close(); }

bool PreviewWindow::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    formKeyDown(key->key(), key->modifiers());
  }
  return false;
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  // Keys of a focused child have passed the key preview on their way here.
  QWidget* focus = focusWidget();
  if (!focus || focus == this) formKeyDown(event->key(), event->modifiers());
  dialogKey(event);
}

void PreviewWindow::dialogKey(QKeyEvent* event) {
  QScrollBar* horizontal = pageView->horizontalScrollBar();
  QScrollBar* vertical = pageView->verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Left:
      horizontal->setValue(horizontal->value() - kScrollStep);
      break;
    case Qt::Key_Right:
      horizontal->setValue(horizontal->value() + kScrollStep);
      break;
    case Qt::Key_Up:
      vertical->setValue(vertical->value() - kScrollStep);
      break;
    case Qt::Key_Down:
      vertical->setValue(vertical->value() + kScrollStep);
      break;
    case Qt::Key_F1:
      emit helpRequested(kHelpContext);
      break;
    case Qt::Key_Escape:
      // The window has no cancel button: Escape does not close it.
      break;
    default:
      QDialog::keyPressEvent(event);
      return;
  }
  event->accept();
}

void PreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  formShow();
  pageView->setFocus();
  // Fitted once now, as a window that is never activated (no window
  // manager) still has to fill the screen, and again on the activation,
  // when the frame around the window is known.
  focusFirstInput();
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
  focusFirstInput();
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeRightButtons();
}

void PreviewWindow::done(int result) {
  formClose();
  QDialog::done(result);
}
