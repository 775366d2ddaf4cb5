/*
 * Runs the preview dialog around one attached report printer at a time. ShowModalFor attaches the
 * printer and blocks in exec; showing the window resets zoom, label and buttons and fits it to the
 * screen, and done rewinds the page view while the printer is still attached. Page changes, by
 * click or key, go to the page view first, then to the label and the Prev and Next buttons. The
 * key handling reads those enabled states back as its limits, so a new way of changing pages must
 * update them too.
 */
#include "tfrmpreview.h"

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
// The design places follow from the widths: Print at 497 is 66 wide and ends at 563, one pixel
// before Close at 564.
constexpr int kDesignPrintLeft = 497;
constexpr int kDesignCloseLeft = 564;

}  // namespace

TfrmPreview::TfrmPreview(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Print Preview - Quorvane"));
  // CustomizeWindowHint drops the default title bar parts, so just the title, system menu and
  // close button listed here are asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setFont(PixelFont::Arial(11));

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
  QRPreview1 = new ReportPreview(this);
  QRPreview1->setFont(PixelFont::Arial(16));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(QRPreview1, 1);
  BuildToolBar();
  resize(630, kToolBarHeight + 1);

  // Has to follow BuildToolBar: findChildren returns the descendants that exist now, and a widget
  // added later would bypass the key preview.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Like the main window's tool bar buttons these never take the focus: it
// stays in the page view, where the keys are looked at.
FlatGlyphButton* TfrmPreview::AddButton(int left, int width, PreviewGlyphs::Glyph glyph, const QString& caption,
                                        const QString& hint) {
  auto* button = new FlatGlyphButton(PreviewGlyphs::Icon(glyph), hint, Panel1);
  // 3 + 24 leaves 3 pixels free under the button in the 30 pixel tool bar.
  button->setGeometry(left, 3, width, 24);
  if (!caption.isEmpty()) {
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  return button;
}

void TfrmPreview::BuildToolBar() {
  using Glyph = PreviewGlyphs::Glyph;
  Label1 = new QLabel(QStringLiteral("Page 1 of 1"), Panel1);
  Label1->setGeometry(15, 8, 72, 15);
  Label1->setFont(PixelFont::Arial(11, true));
  QPalette black = Label1->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(black);

  bbZoomOut = AddButton(241, 84, Glyph::WholePage, QStringLiteral(" Zoom &Out"),
                        QStringLiteral("Fits the full page into the window"));
  bbZoomIn = AddButton(326, 83, Glyph::ActualSize, QStringLiteral(" &100%"),
                       QStringLiteral("Displays page at actual size"));
  bbZoomW = AddButton(410, 83, Glyph::PageWidth, QStringLiteral(" Zoom &in"),
                      QStringLiteral("Fits the width of the page into the window"));
  bbPrint = AddButton(kDesignPrintLeft, 66, Glyph::Print, QStringLiteral(" &Print"),
                      QStringLiteral("Prints the document"));
  bbClose = AddButton(kDesignCloseLeft, 66, Glyph::Close, QStringLiteral(" &Close"),
                      QStringLiteral("Exit print preview"));
  bbPrev = AddButton(113, 39, Glyph::PreviousPage, QString(), QStringLiteral("Displays previous page"));
  bbNext = AddButton(155, 39, Glyph::NextPage, QString(), QStringLiteral("Displays next page"));
  // FormShow leaves this button alone, so it relies on the disabled state set here and again by
  // FormClose.
  bbPrev->setEnabled(false);

  connect(bbPrev, &FlatGlyphButton::clicked, this, &TfrmPreview::bbPrevClick);
  connect(bbNext, &FlatGlyphButton::clicked, this, &TfrmPreview::bbNextClick);
  connect(bbZoomOut, &FlatGlyphButton::clicked, this, &TfrmPreview::bbZoomOutClick);
  connect(bbZoomW, &FlatGlyphButton::clicked, this, &TfrmPreview::bbZoomWClick);
  connect(bbZoomIn, &FlatGlyphButton::clicked, this, &TfrmPreview::bbZoomInClick);
  // A failed print is reported from here, not unwound through the button.
  connect(bbPrint, &FlatGlyphButton::clicked, this,
          [this] { EventGuard::Run(this, [this] { bbPrintClick(); }); });
  connect(bbClose, &FlatGlyphButton::clicked, this, &TfrmPreview::bbCloseClick);
}

void TfrmPreview::ShowModalFor(ReportPrinter& printer) {
  // Detaches in a destructor so that an exception out of exec also leaves no pointer to the
  // caller's printer, which need not outlive this call.
  struct Detach {
    TfrmPreview& form;
    ~Detach() {
      form.QRPreview1->SetPrinter(nullptr);
      form.printer_ = nullptr;
    }
  } detach{*this};
  printer_ = &printer;
  fileAsked_ = false;
  QRPreview1->SetPrinter(&printer);
  exec();
}

// Without a printer the count is 1, which keeps the indicator and the page limits usable.
int TfrmPreview::PageCount() const { return printer_ ? printer_->PageCount() : 1; }

void TfrmPreview::ShowPageIndicator(int page) {
  Label1->setText(QStringLiteral("Page %1 of %2").arg(page).arg(PageCount()));
}

// Assumes the view already stands on page 1, as FormClose leaves it; the indicator is set to 1
// without asking the view.
void TfrmPreview::FormShow() {
  QRPreview1->SetZoom(100);
  ShowPageIndicator(1);
  bbNext->setEnabled(PageCount() != 1);
  bbZoomIn->setEnabled(false);
  bbZoomW->setEnabled(true);
  bbZoomOut->setEnabled(true);
}

void TfrmPreview::FormActivate() {
  QScreen* screen = this->screen();
  if (!screen) return;
  // The distance from the frame's top to the client's top is the caption with its border. It is 0
  // while the window has no frame yet, and the style's title bar height then stands in.
  int caption = geometry().top() - frameGeometry().top();
  if (caption <= 0) caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const ScreenWorkArea area = ScreenWorkArea::Read(*screen, caption);
  const WorkAreaFit fit = FitToWorkArea(area.taskBar, area.fullScreenClient, area.captionHeight);
  if (fit.maximize) {
    // Covering the available area first keeps the window screen-sized
    // where no window manager carries out the maximizing.
    SetOuterBounds(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    // The fit is relative to the screen, so the screen's origin is added: on a screen starting at
    // x = 1920, a left of 0 becomes 1920.
    SetOuterBounds(QRect(screen->geometry().topLeft() + QPoint(fit.left, fit.top), QSize(fit.width, fit.height)));
  }
  // A fit that leaves the size unchanged brings no resize event, so the buttons are placed here as
  // well.
  PlaceRightButtons();
}

// In Qt, move places the frame but resize sets the client area, so the frame's share is taken off:
// bounds of 800 x 600 with a frame adding 8 x 31 resize to 792 x 569.
void TfrmPreview::SetOuterBounds(const QRect& bounds) {
  const QSize frameExtra = frameGeometry().size() - geometry().size();
  move(bounds.topLeft());
  resize(bounds.size() - frameExtra);
}

// Never left of their design places: in a narrow window they would cover
// the zoom buttons.
void TfrmPreview::PlaceRightButtons() {
  // At width 1000 Close goes to 924 and Print to 856, leaving 10 pixels right of Close and 2
  // between them. Below 640 for Close and 641 for Print the design places win.
  const int width = frameGeometry().width();
  bbClose->move(std::max(width - 76, kDesignCloseLeft), bbClose->y());
  bbPrint->move(std::max(width - 144, kDesignPrintLeft), bbPrint->y());
}

void TfrmPreview::FormClose() {
  QRPreview1->SetPageNumber(1);
  bbPrev->setEnabled(false);
  QRPreview1->horizontalScrollBar()->setValue(0);
  QRPreview1->verticalScrollBar()->setValue(0);
}

// The jumps are tested before the single steps, since Ctrl+PageDown would otherwise match the
// plain PageDown branch. On page 2 of 5, Ctrl+PageDown goes to 5 and Shift+PageDown to 3.
void TfrmPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad flag is masked out so that the keypad's paging keys count too. Ctrl with another
  // modifier, or with a mouse button held, is not a jump.
  const bool ctrl = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier &&
                    QGuiApplication::mouseButtons() == Qt::NoButton;
  const int count = PageCount();
  if (((ctrl && key == Qt::Key_PageDown) || key == Qt::Key_End) && bbNext->isEnabled()) {
    QRPreview1->SetPageNumber(count);
    ShowPageIndicator(count);
    bbPrev->setEnabled(true);
    bbNext->setEnabled(false);
  } else if (((ctrl && key == Qt::Key_PageUp) || key == Qt::Key_Home) && bbPrev->isEnabled()) {
    QRPreview1->SetPageNumber(1);
    ShowPageIndicator(1);
    bbPrev->setEnabled(false);
    bbNext->setEnabled(true);
  } else if (key == Qt::Key_PageDown && bbNext->isEnabled()) {
    bbNextClick();
  } else if (key == Qt::Key_PageUp && bbPrev->isEnabled()) {
    bbPrevClick();
  }
}

// The page is read back from the view after the change, so label and buttons follow where the view
// really stands. Going from 2 to 1 enables Next and disables Prev.
void TfrmPreview::bbPrevClick() {
  const int page = QRPreview1->PageNumber();
  if (page > 1) QRPreview1->SetPageNumber(page - 1);
  ShowPageIndicator(QRPreview1->PageNumber());
  bbNext->setEnabled(true);
  if (QRPreview1->PageNumber() == 1) bbPrev->setEnabled(false);
}

void TfrmPreview::bbNextClick() {
  const int page = QRPreview1->PageNumber();
  if (page < PageCount()) QRPreview1->SetPageNumber(page + 1);
  ShowPageIndicator(QRPreview1->PageNumber());
  bbPrev->setEnabled(true);
  // Compared with a freshly read count: stepping from 4 to 5 of 5 disables Next, which also stops
  // PageDown and End.
  if (QRPreview1->PageNumber() == PageCount()) bbNext->setEnabled(false);
}

void TfrmPreview::bbZoomOutClick() {
  QRPreview1->ZoomToFit();
  bbZoomOut->setEnabled(false);
  // Both other buttons are enabled whichever was disabled, so the mode being left need not be
  // known.
  bbZoomW->setEnabled(true);
  bbZoomIn->setEnabled(true);
}

void TfrmPreview::bbZoomWClick() {
  QRPreview1->ZoomToWidth();
  bbZoomW->setEnabled(false);
  bbZoomOut->setEnabled(true);
  bbZoomIn->setEnabled(true);
}

void TfrmPreview::bbZoomInClick() {
  // The same zoom and button states as FormShow sets; the two have to stay in step.
  QRPreview1->SetZoom(100);
  bbZoomIn->setEnabled(false);
  bbZoomOut->setEnabled(true);
  bbZoomW->setEnabled(true);
}

void TfrmPreview::bbPrintClick() {
  if (!printer_) return;
  if (!fileAsked_ && CurrentPrinter::NeedsFileName()) {
    // Cancelling returns before the flag is set, so the window stays open and the next click asks
    // again.
    if (!CurrentPrinter::AskFileName(this)) return;
    fileAsked_ = true;
  }
  try {
    // Scoped to the try block, so it is destroyed before the handler runs and the exception
    // travels on.
    BusyCursor busy;
    printer_->Print(CurrentPrinter::Get());
  } catch (...) {
    // A file that could not be written is asked for again on the next try
    // rather than failing the same way until the window closes.
    fileAsked_ = false;
    throw;
  }
  // Reached after a successful print only; a failure leaves through the rethrow.
  close();
}

void TfrmPreview::bbCloseClick() { close(); }

bool TfrmPreview::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    FormKeyDown(key->key(), key->modifiers());
  }
  // False passes the key on to the focused control, which still handles it after the preview has
  // paged.
  return false;
}

void TfrmPreview::keyPressEvent(QKeyEvent* event) {
  // Keys of a focused child have passed the key preview on their way here.
  QWidget* focus = focusWidget();
  // Without this check a PageDown that a child left unhandled would be previewed twice and move
  // from page 1 to 3.
  if (!focus || focus == this) FormKeyDown(event->key(), event->modifiers());
  DialogKey(event);
}

// Scroll bars clamp to their range, so a step of 50 back from 30 stops at 0 and no bounds check is
// needed.
void TfrmPreview::DialogKey(QKeyEvent* event) {
  QScrollBar* horizontal = QRPreview1->horizontalScrollBar();
  QScrollBar* vertical = QRPreview1->verticalScrollBar();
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
      emit HelpRequested(kHelpContext);
      break;
    case Qt::Key_Escape:
      // The window has no cancel button: Escape does not close it.
      break;
    default:
      QDialog::keyPressEvent(event);
      // Returns ahead of accept() so that QDialog's own decision on the event stands.
      return;
  }
  event->accept();
}

void TfrmPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimized window; they must
  // not reset the zoom and the page label.
  if (event->spontaneous()) return;
  FormShow();
  QRPreview1->setFocus();
  // Fitted once now, as a window that is never activated (no window
  // manager) still has to fill the screen, and again on the activation,
  // when the frame around the window is known.
  FormActivate();
  // Set before ActivateOnce, which fits again at once if the window is already active.
  fitPending_ = true;
  ActivateOnce();
}

void TfrmPreview::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // This event also comes when the window loses activation; ActivateOnce filters that out.
  if (event->type() == QEvent::ActivationChange) ActivateOnce();
}

void TfrmPreview::ActivateOnce() {
  // The platform reports an activation whenever the window gets the focus
  // back; only the first after showing fits the window to the screen.
  if (!fitPending_ || !isActiveWindow()) return;
  // Cleared before fitting, so an activation change raised during the fit cannot start another.
  fitPending_ = false;
  FormActivate();
}

void TfrmPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceRightButtons();
}

// close() and the title bar's close button arrive here through QDialog's reject. The rewind comes
// first, while exec is still running and ShowModalFor has not yet detached the printer.
void TfrmPreview::done(int result) {
  FormClose();
  QDialog::done(result);
}
