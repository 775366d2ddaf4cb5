#include "tfrmupdate.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "messageservice.h"
#include "modaldialogopener.h"
#include "productlogo.h"
#include "quorvaneconfig.h"
#include "webfileinfo.h"

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

const QString kStatusUnknown = QStringLiteral("Status Unknown");

// The hourglass for as long as the check runs, and the default cursor again
// however it ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { Restore(); }
  void Restore() {
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
  }

 private:
  bool busy_ = true;
};

}  // namespace

TfrmUpdate::TfrmUpdate(WebFileInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), info_(info) {
  setObjectName(QStringLiteral("frmUpdate"));
  setWindowTitle(QStringLiteral("Brindlecote Software Update Center"));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(428, 273);
  BuildPanel();
  BuildButtons();
  FormCreate();
}

void TfrmUpdate::ShowUpdate(QWidget* mainWindow, WebFileInfo& info) {
  ModalDialogOpener::Show(mainWindow, [&info] { return new TfrmUpdate(info); });
}

void TfrmUpdate::BuildPanel() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(6, 6, 416, 227);
  // A lowered outer and a raised inner bevel: an etched edge round white.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(0);
  QPalette palette = Panel1->palette();
  palette.setColor(QPalette::Window, Qt::white);
  Panel1->setPalette(palette);
  Panel1->setAutoFillBackground(true);

  const Qt::Alignment right = Qt::AlignRight;
  AddLabel("Label7", {124, 14, 107, 14}, QStringLiteral("Current Application"), kBlack,
           Qt::AlignLeft, true);
  AddLabel("Label1", {32, 34, 86, 14}, QStringLiteral("Application Name:"), kBlack, right);
  AddLabel("lblApplicationName", {124, 34, 135, 14}, QStringLiteral(" Quorvane"), kGreen);
  AddLabel("Label2", {66, 53, 52, 14}, QStringLiteral("Developer:"), kBlack, right);
  AddLabel("lblDeveloper", {124, 53, 114, 14}, QStringLiteral(" Brindlecote Software"), kGreen);
  AddLabel("Label8", {38, 72, 80, 14}, QStringLiteral("Current Version:"), kBlack, right);
  lblCurrentVersion =
      AddLabel("lblCurrentVersion", {123, 72, 80, 14}, QStringLiteral(" Current Version"), kGreen);
  AddLabel("Label10", {14, 91, 104, 14}, QStringLiteral("Current Compile Date:"), kBlack, right);
  lblCurrentCompileDate = AddLabel("lblCurrentCompileDate", {123, 91, 104, 14},
                                   QStringLiteral(" Current Compile Date"), kGreen);
  lblUpdateStatus = AddLabel("lblUpdateStatus", {126, 123, 137, 14},
                             QStringLiteral("Update Status:  Unknown"), kBlack, Qt::AlignLeft, true);
  AddLabel("Label3", {53, 142, 65, 14}, QStringLiteral("Compile Date:"), kBlack, right);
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
  // Like the speed buttons they stand for, neither takes the focus nor
  // answers Enter.
  const auto button = [this](const char* name, const QString& caption, int left) {
    auto* created = new QPushButton(caption, this);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(left, 242, 115, 25);
    created->setFocusPolicy(Qt::NoFocus);
    created->setAutoDefault(false);
    return created;
  };
  SpeedButton2 = button("SpeedButton2", QStringLiteral("Retrieve Update"), 157);
  SpeedButton1 = button("SpeedButton1", QStringLiteral("Close"), 295);
  connect(SpeedButton2, &QPushButton::clicked, this, &TfrmUpdate::RetrieveUpdate);
  connect(SpeedButton1, &QPushButton::clicked, this, &TfrmUpdate::CloseUpdateCenter);
}

QLabel* TfrmUpdate::AddLabel(const char* name, const QRect& bounds, const QString& caption,
                             const QColor& colour, Qt::Alignment alignment, bool bold) {
  auto* label = new QLabel(caption, Panel1);
  label->setObjectName(QString::fromLatin1(name));
  // Several captions come from the product page: never read them as markup.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(bounds);
  label->setAlignment(alignment | Qt::AlignTop);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  SetColour(label, colour);
  return label;
}

void TfrmUpdate::SetColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void TfrmUpdate::FormCreate() {
  lblCurrentVersion->setText(QString::fromUtf8(quorvane::config::kCurrentVersion));
  lblCurrentCompileDate->setText(QString::fromUtf8(quorvane::config::kCompileDate));
}

void TfrmUpdate::CheckUpdate() {
  checked_ = true;
  BusyCursor cursor;
  if (!info_.GetInfo()) {
    cursor.Restore();
    MessageService::Message(QGuiApplication::applicationDisplayName(),
                            QStringLiteral("Get Info failed due to:") + QChar(13) + info_.LastError(),
                            this);
    return;
  }
  lblUpdateStatus->setText(QStringLiteral("Update Information"));
  SetColour(lblUpdateStatus, kRed);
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
  if (info_.Active()) info_.DoUpdate();
}

void TfrmUpdate::CloseUpdateCenter() { close(); }

// The check waits in modal windows of its own, so it is posted rather than
// run inside the activation event.
bool TfrmUpdate::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !checked_) {
    checked_ = true;
    QMetaObject::invokeMethod(this, &TfrmUpdate::CheckUpdate, Qt::QueuedConnection);
  }
  return QDialog::event(event);
}

void TfrmUpdate::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
