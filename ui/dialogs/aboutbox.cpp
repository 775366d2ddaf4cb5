// SPDX-License-Identifier: MIT
#include "aboutbox.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "bevelpanel.h"
#include "fixedlabel.h"
#include "hyperlinklabel.h"
#include "infowindowstyle.h"
#include "productlogo.h"
#include "quorvaneconfig.h"
#include "textfit.h"

namespace cfg = quorvane::config;

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  InfoWindowStyle::apply(*this, tr("About Quorvane, %1").arg(QString::fromUtf8(cfg::kVersionCaption)), QSize(428, 273));

  auto* panel = new BevelPanel(this);
  panel->setObjectName(QStringLiteral("panel"));
  panel->setGeometry(6, 6, 416, 227);
  // The web address and three lines of text reach into the logo's corner;
  // made first, the logo lies below them.
  logo_ = new QLabel(panel);
  logo_->setObjectName(QStringLiteral("logo"));
  logo_->setPixmap(ProductLogo::pixmap());
  logo_->setAccessibleName(tr("Quorvane logo"));
  logo_->setGeometry(268, 65, ProductLogo::kWidth, ProductLogo::kHeight);
  addTexts(panel);
  addLinks(panel);

  closeButton_ = InfoWindowStyle::addCloseButton(*this, tr("Close"), QRect(157, 242, 115, 25));
  connect(closeButton_, &QPushButton::clicked, this, &AboutBox::closeWindow);
  InfoWindowStyle::fitToDesktop(*this);
}

void AboutBox::addTexts(QWidget* panel) {
  struct text {
    const char* name;
    QRect bounds;
    const char* caption;
  };
  // The lines of three paragraphs, each on a label of its own width: a
  // translation keeps every line about as long as the English one.
  static const text kTexts[] = {
      {"specialityLine",
       {12, 15, 379, 14},
       QT_TR_NOOP(" Brindlecote Software specializes in the development of financial calculators.")},
      {"clientsLine",
       {14, 30, 355, 14},
       QT_TR_NOOP("Our clients include banks, real estate firms and agents, mortgage lenders,")},
      {"publishersLine", {14, 45, 248, 14}, QT_TR_NOOP("financial publishers and other software companies.")},
      {"visitLine", {12, 75, 178, 14}, QT_TR_NOOP(" We invite you to visit our website at,")},
      {"exploreLine", {14, 90, 273, 14}, QT_TR_NOOP("and explore the other freeware and shareware financial")},
      {"downloadLine", {14, 105, 254, 14}, QT_TR_NOOP("calculators which are available for you to download.")},
      {"contactLine", {12, 135, 265, 14}, QT_TR_NOOP(" We also invite you to contact us with any questions or")},
      {"suggestionsLine", {14, 150, 230, 14}, QT_TR_NOOP("suggestions you might have about Brindlecote")},
      {"calculatorsLine", {14, 165, 194, 14}, QT_TR_NOOP("Software and our financial calculators.  ")},
  };
  for (const text& text : kTexts) {
    auto* label = new FixedLabel(tr(text.caption), text.bounds, panel);
    label->setObjectName(QString::fromLatin1(text.name));
    TextFit::fitToWidth(*label);
  }
}

// What a link shows and where it leads are separate build settings: the
// comments address the user reads need not be the one that gets the mail.
void AboutBox::addLinks(QWidget* panel) {
  homePageLink_ = new HyperlinkLabel(QString::fromUtf8(cfg::kSiteCaption), panel);
  homePageLink_->setObjectName(QStringLiteral("homePageLink"));
  homePageLink_->setUrl(QString::fromUtf8(cfg::kHomeUrl));
  homePageLink_->setGeometry(199, 74, 118, 14);

  commentsMailLink_ = new HyperlinkLabel(QString::fromUtf8(cfg::kCommentsEmailCaption), panel);
  commentsMailLink_->setObjectName(QStringLiteral("commentsMailLink"));
  commentsMailLink_->setUrl(QStringLiteral("mailto:") + QString::fromUtf8(cfg::kCommentsEmail));
  commentsMailLink_->setGeometry(14, 184, 168, 14);

  homePageLink_->setAccessibleDescription(tr("Opens the maker's web site"));
  commentsMailLink_->setAccessibleDescription(tr("Writes an e-mail to the maker"));
  // A link wider than its design place (this platform draws Arial a little
  // wider) widens to the right, into the logo's clear corner.
  for (HyperlinkLabel* link : {homePageLink_, commentsMailLink_}) {
    link->setFont(InfoWindowStyle::font());
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int needed = static_cast<int>(std::ceil(QFontMetricsF(link->font()).horizontalAdvance(link->caption())));
    link->resize(std::min(std::max(link->width(), needed + 1), panel->width() - link->x() - 2), link->height());
  }
}

void AboutBox::closeWindow() { close(); }
