// SPDX-License-Identifier: MIT
#include "updatecenter.h"

#include "eventguard.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

#include "bevelpanel.h"
#include "busycursor.h"
#include "fixedlabel.h"
#include "infowindowstyle.h"
#include "messageexcerpt.h"
#include "modaldialogopener.h"
#include "productlogo.h"
#include "productpagereader.h"
#include "quorvaneconfig.h"
#include "textfit.h"

namespace {

// The colours tell the state of a value: green for the installed program, silver for a result not
// yet known, blue for one read from the product page. Red marks the status line after a successful
// read.
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

// Only marked for translation here; tr() looks it up when the labels are built. The context named
// must stay UpdateCenter, or that lookup finds no translation.
const char* const kStatusUnknown = QT_TRANSLATE_NOOP("UpdateCenter", "Status Unknown");

// The build and the product page give their dates in English, as
// "February 15, 1999"; the window shows them in the user's locale, without
// the weekday of its long format. Any other text is shown as it stands.
QString localDate(const QString& english) {
  // The C locale has English month names, so parsing does not depend on the user's language.
  const QDate date = QLocale::c().toDate(english.trimmed(), QStringLiteral("MMMM d, yyyy"));
  if (!date.isValid()) return english;
  // A long format of "dddd, d. MMMM yyyy" becomes "d. MMMM yyyy", so "February 15, 1999" shows as
  // "15. Februar 1999" in German. The final trim removes a space left where the weekday stood
  // last.
  QString format = QLocale().dateFormat(QLocale::LongFormat);
  format.remove(QRegularExpression(QStringLiteral("dddd[,.]?\\s*")));
  return QLocale().toString(date, format.trimmed());
}

}  // namespace

// The order matters: the panel and its labels must exist before showInstalledVersion fills them,
// and fitToDesktop comes last because it scales only controls already placed. The reader is kept
// by reference and must outlive the window.
UpdateCenter::UpdateCenter(ProductPageReader& info, QWidget* parent) : QDialog(parent), info_(info) {
  setObjectName(QStringLiteral("updateCenter"));
  InfoWindowStyle::apply(*this, tr("Brindlecote Software Update Center"), QSize(428, 273));
  buildPanel();
  buildButtons();
  showInstalledVersion();
  InfoWindowStyle::fitToDesktop(*this);
}

// Capturing the reader by reference is sound because show() returns only after the modal loop has
// ended. The window gets no parent; show() owns and deletes it.
void UpdateCenter::showUpdateCenter(QWidget* mainWindow, ProductPageReader& info) {
  ModalDialogOpener::show(mainWindow, [&info] { return new UpdateCenter(info); });
}

// Lays out the rows by design bounds relative to the panel. Each value label is made before its
// caption, since addPair needs it as the buddy. Labels that change later are kept in members; the
// others are fixed.
void UpdateCenter::buildPanel() {
  panel_ = new BevelPanel(this);
  panel_->setObjectName(QStringLiteral("panel"));
  panel_->setGeometry(6, 6, 416, 227);

  addLabel("currentApplicationCaption", {124, 14, 107, 14}, tr("Current Application"), kBlack, Qt::AlignLeft, true);
  addPair("applicationNameCaption", {32, 34, 86, 14}, tr("Application Name:"),
          addLabel("applicationNameLabel", {124, 34, 135, 14}, QStringLiteral(" Quorvane"), kGreen));
  addPair("developerCaption", {66, 53, 52, 14}, tr("Developer:"),
          addLabel("developerLabel", {124, 53, 114, 14}, QStringLiteral(" Brindlecote Software"), kGreen));
  // This text and the compile date's below are placeholders, which showInstalledVersion replaces
  // before the window is shown.
  currentVersionLabel_ = addLabel("currentVersionLabel", {123, 72, 80, 14}, tr(" Current Version"), kGreen);
  addPair("currentVersionCaption", {38, 72, 80, 14}, tr("Current Version:"), currentVersionLabel_);
  currentDateLabel_ = addLabel("currentDateLabel", {123, 91, 104, 14}, tr(" Current Compile Date"), kGreen);
  addPair("currentDateCaption", {14, 91, 104, 14}, tr("Current Compile Date:"), currentDateLabel_);
  statusLabel_ =
      addLabel("statusLabel", {126, 123, 137, 14}, tr("Update Status:  Unknown"), kBlack, Qt::AlignLeft, true);
  // The four results start in silver as unknown and stay so unless checkUpdate succeeds.
  dateLabel_ = addLabel("dateLabel", {126, 142, 250, 14}, tr(kStatusUnknown), kSilver);
  addPair("dateCaption", {53, 142, 65, 14}, tr("Compile Date:"), dateLabel_);
  versionLabel_ = addLabel("versionLabel", {126, 161, 250, 14}, tr(kStatusUnknown), kSilver);
  addPair("versionCaption", {51, 161, 67, 14}, tr("New Version:"), versionLabel_);
  readMeLabel_ = addLabel("readMeLabel", {126, 181, 250, 14}, tr(kStatusUnknown), kSilver);
  addPair("readMeCaption", {29, 180, 89, 14}, tr("Online Information:"), readMeLabel_);
  addressLabel_ = addLabel("addressLabel", {126, 200, 250, 14}, tr(kStatusUnknown), kSilver);
  addPair("addressCaption", {43, 200, 75, 14}, tr("Download URL:"), addressLabel_);

  auto* image = new QLabel(panel_);
  image->setObjectName(QStringLiteral("logo"));
  image->setPixmap(ProductLogo::pixmap());
  image->setAccessibleName(tr("Quorvane logo"));
  image->setGeometry(268, 65, ProductLogo::kWidth, ProductLogo::kHeight);
}

void UpdateCenter::buildButtons() {
  retrieveButton_ = new QPushButton(tr("Retrieve Update"), this);
  retrieveButton_->setObjectName(QStringLiteral("retrieveButton"));
  retrieveButton_->setGeometry(157, 242, 115, 25);
  //: The key that presses Retrieve Update, whose caption shows no letter.
  retrieveButton_->setShortcut(QKeySequence(tr("Alt+R")));
  // Close is the default button and takes the focus, so Enter on opening the window closes it and
  // does not start a retrieval.
  closeButton_ = InfoWindowStyle::addCloseButton(*this, tr("Close"), QRect(295, 242, 115, 25));
  connect(retrieveButton_, &QPushButton::clicked, this, EventGuard::guarded(this, [this] { retrieveUpdate(); }));
  connect(closeButton_, &QPushButton::clicked, this, &UpdateCenter::closeUpdateCenter);
  // Left to right: Retrieve Update, then Close.
  setTabOrder(retrieveButton_, closeButton_);
}

// Several captions come from the product page; FixedLabel never reads them
// as markup.
QLabel* UpdateCenter::addLabel(const char* name, const QRect& bounds, const QString& caption, const QColor& colour,
                               Qt::Alignment alignment, bool bold) {
  // The label becomes a child of panel_, so the panel must be created before the first call.
  auto* label = new FixedLabel(caption, bounds, panel_, colour);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment | Qt::AlignTop);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  // Fitted last, when the caption and a possible bold font are settled, as both affect the width
  // needed.
  TextFit::fitToWidth(*label);
  return label;
}

// The caption labels its value for a screen reader, which then speaks the
// pair as one: "Current Version: 1.5.00".
void UpdateCenter::addPair(const char* name, const QRect& bounds, const QString& caption, QLabel* value) {
  QLabel* label = addLabel(name, bounds, caption, kBlack, Qt::AlignRight);
  label->setBuddy(value);
}

// Changes a copy of the label's own palette, so its other colours stay as they were.
void UpdateCenter::setColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// The new texts may differ in length from the placeholders, so both labels are fitted to their
// widths again.
void UpdateCenter::showInstalledVersion() {
  currentVersionLabel_->setText(QString::fromUtf8(quorvane::config::kCurrentVersion));
  currentDateLabel_->setText(localDate(QString::fromUtf8(quorvane::config::kCompileDate)));
  TextFit::fitToWidth(*currentVersionLabel_);
  TextFit::fitToWidth(*currentDateLabel_);
}

void UpdateCenter::checkUpdate() {
  // Also set here, so that a direct call before the first activation keeps event() from posting a
  // second check.
  checked_ = true;
  BusyCursor cursor;
  // A failed read has been reported by the reader, once; the labels keep
  // their design.
  if (!info_.getInfo()) return;
  // Reached only after a successful read, so the heading and the four results change together or
  // not at all.
  statusLabel_->setText(tr("Update Information"));
  setColour(statusLabel_, kRed);
  const std::pair<QLabel*, QString> results[] = {
      {dateLabel_, localDate(info_.productDateStr())},
      {versionLabel_, info_.productVersion()},
      {readMeLabel_, info_.productReadMe()},
      {addressLabel_, info_.downloadUrl()},
  };
  for (const auto& [label, caption] : results) {
    setColour(label, kBlue);
    // The page's text can be of any length, so an excerpt is shown and then fitted to the label's
    // width.
    label->setText(MessageExcerpt::of(caption));
    TextFit::fitToWidth(*label);
  }
}

// Activation may not succeed, so the state is read back and the update starts only if the reader
// is really active. Otherwise nothing more happens here.
void UpdateCenter::retrieveUpdate() {
  info_.setActive(true);
  if (info_.active()) info_.doUpdate();
}

// Closing ends the modal loop in ModalDialogOpener::show, which then deletes the window.
void UpdateCenter::closeUpdateCenter() { close(); }

// The check waits in modal windows of its own, so it is posted rather than
// run inside the activation event.
bool UpdateCenter::event(QEvent* event) {
  // The window is activated again whenever it regains the focus, for instance after a message box.
  // Setting the flag before posting, not only in checkUpdate, keeps a second activation from
  // queuing another check while the first still waits.
  if (event->type() == QEvent::WindowActivate && !checked_) {
    checked_ = true;
    QMetaObject::invokeMethod(this, &UpdateCenter::checkUpdate, Qt::QueuedConnection);
  }
  // The base class still gets the event, including the activation that posted the check.
  return QDialog::event(event);
}
