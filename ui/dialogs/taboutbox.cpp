/*
 * Builds a window of fixed size from pixel positions: a bevelled panel with a logo, nine
 * single-line labels and two links, and a Close button beneath it. The constructor creates
 * everything, handing the panel to AddTexts() and AddLinks() as the parent of what they make. The
 * sentences are literals here, while the version, the link captions and their targets come from
 * the build configuration. A click on the button leads through BtnCloseClick() to close(), whereas
 * Escape and Enter are swallowed in keyPressEvent().
 */
#include "taboutbox.h"

#include <QKeyEvent>
#include <QLabel>

#include "bevelpanel.h"
#include "fixedlabel.h"
#include "hyperlinklabel.h"
#include "infowindowstyle.h"
#include "productlogo.h"
#include "quorvaneconfig.h"
#include "speedbutton.h"

namespace cfg = quorvane::config;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  InfoWindowStyle::Apply(*this, QStringLiteral("About Quorvane, ") + QString::fromUtf8(cfg::kVersionCaption),
                         QSize(428, 273));

  auto* panel = new BevelPanel(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  // The panel leaves 6 pixels on either side, as 6 + 416 + 6 = 428. It ends at 6 + 227 = 233, 9
  // pixels above the button at 242.
  panel->setGeometry(6, 6, 416, 227);
  // The web address and three lines of text reach into the logo's corner;
  // made first, the logo lies below them.
  image1_ = new QLabel(panel);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPixmap(ProductLogo::Pixmap());
  image1_->setGeometry(268, 65, ProductLogo::kWidth, ProductLogo::kHeight);
  AddTexts(panel);
  AddLinks(panel);

  btnClose_ = new SpeedButton(QStringLiteral("Close"), QRect(157, 242, 115, 25), this);
  btnClose_->setObjectName(QStringLiteral("btnClose"));
  connect(btnClose_, &SpeedButton::clicked, this, &TAboutBox::BtnCloseClick);
}

void TAboutBox::AddTexts(QWidget* panel) {
  struct Text {
    const char* name;
    QRect bounds;
    const char* caption;
  };
  // Lines within a paragraph are 15 pixels apart and paragraphs 30, as from 45 to 75. Label3 ends
  // at 12 + 178 = 190, so the web link that AddLinks() puts at 199 continues its sentence on the
  // same line.
  static const Text kTexts[] = {
      {"Label4", {12, 15, 379, 14}, " Brindlecote Software specializes in the development of financial calculators."},
      {"Label5", {14, 30, 355, 14}, "Our clients include banks, real estate firms and agents, mortgage lenders,"},
      {"Label6", {14, 45, 248, 14}, "financial publishers and other software companies."},
      {"Label3", {12, 75, 178, 14}, " We invite you to visit our website at,"},
      {"Label7", {14, 90, 273, 14}, "and explore the other freeware and shareware financial"},
      {"Label10", {14, 105, 254, 14}, "calculators which are available for you to download."},
      {"Label12", {12, 135, 265, 14}, " We also invite you to contact us with any questions or"},
      {"Label1", {14, 150, 230, 14}, "suggestions you might have about Brindlecote"},
      {"Label8", {14, 165, 194, 14}, "Software and our financial calculators.  "},
  };
  for (const Text& text : kTexts) {
    // The captions are read as Latin-1, one byte for each character, so a UTF-8 character outside
    // ASCII would show as several wrong ones.
    auto* label = new FixedLabel(QString::fromLatin1(text.caption), text.bounds, panel);
    label->setObjectName(QString::fromLatin1(text.name));
    InfoWindowStyle::FitToWidth(*label);
  }
}

// What a link shows and where it leads are separate build settings: the
// comments address the user reads need not be the one that gets the mail.
void TAboutBox::AddLinks(QWidget* panel) {
  urlLabel1_ = new HyperlinkLabel(QString::fromUtf8(cfg::kSiteCaption), panel);
  urlLabel1_->setObjectName(QStringLiteral("UrlLabel1"));
  urlLabel1_->setUrl(QString::fromUtf8(cfg::kHomeUrl));
  urlLabel1_->setGeometry(199, 74, 118, 14);

  urlLabel2_ = new HyperlinkLabel(QString::fromUtf8(cfg::kCommentsEmailCaption), panel);
  urlLabel2_->setObjectName(QStringLiteral("UrlLabel2"));
  // The scheme is added here, so the setting has to hold the bare address.
  urlLabel2_->setUrl(QStringLiteral("mailto:") + QString::fromUtf8(cfg::kCommentsEmail));
  urlLabel2_->setGeometry(14, 184, 168, 14);

  for (HyperlinkLabel* link : {urlLabel1_, urlLabel2_}) {
    link->setFont(InfoWindowStyle::Font());
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Text, font and geometry are all set by now, so the fitting starts from the link's real font
    // and size.
    InfoWindowStyle::FitToWidth(*link);
  }
}

// Closing a visible QDialog rejects it, which also ends a modal exec().
void TAboutBox::BtnCloseClick() { close(); }

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (InfoWindowStyle::IsDialogKey(event->key())) return;
  QDialog::keyPressEvent(event);
}
