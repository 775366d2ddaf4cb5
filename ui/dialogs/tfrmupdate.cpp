/*
 * Builds and drives a modal window that sets the installed version beside the results of an online
 * check. The constructor makes the panel, the labels and the buttons, then writes in the installed
 * version; the online fields start as silver placeholders. The first activation posts one check to
 * the event loop, which either reports an error and leaves the placeholders, or fills the four
 * online fields in blue. Fetching the update is a separate step, run by a button. The network
 * object is held by reference, so it has to outlive the window.
 */
#include "tfrmupdate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include "bevelpanel.h"
#include "busycursor.h"
#include "fixedlabel.h"
#include "infowindowstyle.h"
#include "messageservice.h"
#include "modaldialogopener.h"
#include "productlogo.h"
#include "quorvaneconfig.h"
#include "speedbutton.h"
#include "webfileinfo.h"

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

const QString kStatusUnknown = QStringLiteral("Status Unknown");

// The bounds were laid out for Arial's metrics on the maker's screen; where
// the font at hand runs wider, the caption is narrowed to fit rather than
// cut off at its start (the right-aligned ones) or end.
void FitCaption(QLabel* label) {
  // Lower limit of the narrowing, in percent of the normal width. A caption still too wide at 70
  // stays at 70 and is cut off.
  constexpr int kNarrowest = 70;
  QFont font = label->font();
  // Starting again from the normal width lets a label whose text got shorter widen again, so this
  // can be called after each change of text.
  font.setStretch(QFont::Unstretched);
  // The width is measured before each step, so a caption that fits at once keeps its normal font.
  // If widths shrink in proportion, a text 90 wide in a label 86 wide goes through 99, 98, 97 and
  // 96 (86.4) and stops at 95 (85.5).
  for (int stretch = 99; stretch >= kNarrowest &&
                         QFontMetrics(font).horizontalAdvance(label->text()) > label->width();
       --stretch) {
    font.setStretch(stretch);
  }
  label->setFont(font);
}

}  // namespace

// The order matters: the labels need the panel as their parent, and FormCreate writes to labels
// that BuildPanel has stored.
TfrmUpdate::TfrmUpdate(WebFileInfo& info, QWidget* parent) : QDialog(parent), info_(info) {
  setObjectName(QStringLiteral("frmUpdate"));
  InfoWindowStyle::Apply(*this, QStringLiteral("Brindlecote Software Update Center"), QSize(428, 273));
  BuildPanel();
  BuildButtons();
  FormCreate();
}

void TfrmUpdate::ShowUpdate(QWidget* mainWindow, WebFileInfo& info) {
  // The opener gets a function that makes the window rather than a finished window. The capture
  // refers to the caller's object, not to a copy.
  ModalDialogOpener::Show(mainWindow, [&info] { return new TfrmUpdate(info); });
}

void TfrmUpdate::BuildPanel() {
  // Made first because AddLabel parents its labels to Panel1; their bounds are therefore relative
  // to the panel, not to the window. At x 6 and 416 wide, the panel leaves the same 6 pixels on
  // the right of the 428 wide window.
  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(6, 6, 416, 227);

  // The right-aligned captions share one right edge at x 118, for example 32 + 86 and 66 + 52. A
  // new row should keep that sum, so that the column stays straight.
  const Qt::Alignment right = Qt::AlignRight;
  AddLabel("Label7", {124, 14, 107, 14}, QStringLiteral("Current Application"), kBlack,
           Qt::AlignLeft, true);
  AddLabel("Label1", {32, 34, 86, 14}, QStringLiteral("Application Name:"), kBlack, right);
  AddLabel("lblApplicationName", {124, 34, 135, 14}, QStringLiteral(" Quorvane"), kGreen);
  AddLabel("Label2", {66, 53, 52, 14}, QStringLiteral("Developer:"), kBlack, right);
  AddLabel("lblDeveloper", {124, 53, 114, 14}, QStringLiteral(" Brindlecote Software"), kGreen);
  AddLabel("Label8", {38, 72, 80, 14}, QStringLiteral("Current Version:"), kBlack, right);
  // Labels whose text changes later are kept in members; the fixed ones are left to their parent
  // panel.
  lblCurrentVersion =
      AddLabel("lblCurrentVersion", {123, 72, 80, 14}, QStringLiteral(" Current Version"), kGreen);
  AddLabel("Label10", {14, 91, 104, 14}, QStringLiteral("Current Compile Date:"), kBlack, right);
  lblCurrentCompileDate = AddLabel("lblCurrentCompileDate", {123, 91, 104, 14},
                                   QStringLiteral(" Current Compile Date"), kGreen);
  lblUpdateStatus = AddLabel("lblUpdateStatus", {126, 123, 137, 14},
                             QStringLiteral("Update Status:  Unknown"), kBlack, Qt::AlignLeft, true);
  AddLabel("Label3", {53, 142, 65, 14}, QStringLiteral("Compile Date:"), kBlack, right);
  // Silver marks a value not yet known; CheckUpdate turns it blue when it writes the real one.
  lblDate = AddLabel("lblDate", {126, 142, 250, 14}, kStatusUnknown, kSilver);
  AddLabel("Label4", {51, 161, 67, 14}, QStringLiteral("New Version:"), kBlack, right);
  lblVersion = AddLabel("lblVersion", {126, 161, 250, 14}, kStatusUnknown, kSilver);
  AddLabel("Label5", {29, 180, 89, 14}, QStringLiteral("Online Information:"), kBlack, right);
  lblReadMe = AddLabel("lblReadMe", {126, 181, 250, 14}, kStatusUnknown, kSilver);
  AddLabel("Label6", {43, 200, 75, 14}, QStringLiteral("Download URL:"), kBlack, right);
  lblURL = AddLabel("lblURL", {126, 200, 250, 14}, kStatusUnknown, kSilver);

  auto* image = new QLabel(Panel1);
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(ProductLogo::Pixmap());
  image->setGeometry(268, 65, ProductLogo::kWidth, ProductLogo::kHeight);
}

void TfrmUpdate::BuildButtons() {
  // The buttons are children of the window, so their y of 242 counts from its top and puts them
  // below the panel, which ends at 233.
  SpeedButton2 = new SpeedButton(QStringLiteral("Retrieve Update"), QRect(157, 242, 115, 25), this);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton1 = new SpeedButton(QStringLiteral("Close"), QRect(295, 242, 115, 25), this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  connect(SpeedButton2, &SpeedButton::clicked, this, &TfrmUpdate::RetrieveUpdate);
  connect(SpeedButton1, &SpeedButton::clicked, this, &TfrmUpdate::CloseUpdateCenter);
}

// Several captions come from the product page; FixedLabel never reads them
// as markup.
QLabel* TfrmUpdate::AddLabel(const char* name, const QRect& bounds, const QString& caption,
                             const QColor& colour, Qt::Alignment alignment, bool bold) {
  auto* label = new FixedLabel(caption, bounds, Panel1, colour);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment | Qt::AlignTop);
  // Bold comes before FitCaption because bold text usually runs wider, and the fit has to measure
  // the font that is shown.
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  FitCaption(label);
  return label;
}

void TfrmUpdate::SetColour(QLabel* label, const QColor& colour) {
  // Changes a copy of the label's own palette and sets it back, so the other colour roles and the
  // other labels keep theirs.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void TfrmUpdate::FormCreate() {
  lblCurrentVersion->setText(QString::fromUtf8(quorvane::config::kCurrentVersion));
  lblCurrentCompileDate->setText(QString::fromUtf8(quorvane::config::kCompileDate));
  // The first fit was made for the placeholder text, so both labels are fitted again to their real
  // contents.
  FitCaption(lblCurrentVersion);
  FitCaption(lblCurrentCompileDate);
}

void TfrmUpdate::CheckUpdate() {
  // Also set here, so that a direct call before the first activation keeps event() from posting a
  // second check.
  checked_ = true;
  BusyCursor cursor;
  if (!info_.GetInfo()) {
    // The normal pointer comes back before the message opens, since the user has to answer it.
    cursor.Restore();
    MessageService::Message(QGuiApplication::applicationDisplayName(),
                            QStringLiteral("Get Info failed due to:") + QChar(13) + info_.LastError(),
                            this);
    // The placeholders stay as they were, and checked_ stays true, so activating the window again
    // does not repeat the check.
    return;
  }
  lblUpdateStatus->setText(QStringLiteral("Update Information"));
  SetColour(lblUpdateStatus, kRed);
  // All four results are read into the array before the first of these labels changes.
  const std::pair<QLabel*, QString> results[] = {
      {lblDate, info_.ProductDateStr()},
      {lblVersion, info_.ProductVersion()},
      {lblReadMe, info_.ProductReadMe()},
      {lblURL, info_.DownloadURL()},
  };
  for (const auto& [label, caption] : results) {
    SetColour(label, kBlue);
    label->setText(caption);
  }
}

void TfrmUpdate::RetrieveUpdate() {
  info_.SetActive(true);
  // The state is read back after the request to activate, and the update starts only if the object
  // reports itself active.
  if (info_.Active()) info_.DoUpdate();
}

void TfrmUpdate::CloseUpdateCenter() { close(); }

// The check waits in modal windows of its own, so it is posted rather than
// run inside the activation event.
bool TfrmUpdate::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !checked_) {
    // Set when the check is posted, not when it runs: the window may be activated again before the
    // queued call is reached, and that must not post another.
    checked_ = true;
    QMetaObject::invokeMethod(this, &TfrmUpdate::CheckUpdate, Qt::QueuedConnection);
  }
  return QDialog::event(event);
}

void TfrmUpdate::keyPressEvent(QKeyEvent* event) {
  // Returning here keeps these keys from QDialog, whose own handler would close the window on
  // Escape or press a default button on Enter.
  if (InfoWindowStyle::IsDialogKey(event->key())) return;
  QDialog::keyPressEvent(event);
}
