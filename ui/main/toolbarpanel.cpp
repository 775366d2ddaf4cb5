// SPDX-License-Identifier: MIT
#include "toolbarpanel.h"

#include <QToolButton>

#include "hyperlinklabel.h"
#include "quorvaneconfig.h"
#include "toolbarglyphs.h"

namespace cfg = quorvane::config;

ToolbarPanel::ToolbarPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("toolbar"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  printButton_ = makeButton("printButton", ToolbarGlyphs::print(), tr("Print Preview"), 9);
  disclaimerButton_ = makeButton("disclaimerButton", ToolbarGlyphs::disclaimer(), tr("Disclaimer"), 53);
  helpButton_ = makeButton("helpButton", ToolbarGlyphs::help(), tr("Help"), 96);
  exitButton_ = makeButton("exitButton", ToolbarGlyphs::exit(), tr("Exit"), 576);
  // Printing needs a table first.
  printButton_->setEnabled(false);

  homePageLink_ = makeLink("homePageLink", QString::fromUtf8(cfg::kHomeUrl), tr("Home page"));
  suggestionPageLink_ = makeLink("suggestionPageLink", QString::fromUtf8(cfg::kSuggestUrl), tr("Suggestion page"));
  supportMailLink_ = makeLink("supportMailLink", QStringLiteral("mailto:") + QString::fromUtf8(cfg::kSupportEmail),
                              tr("Support e-mail"));
  suggestionMailLink_ = makeLink(
      "suggestionMailLink", QStringLiteral("mailto:") + QString::fromUtf8(cfg::kSuggestEmail), tr("Suggestion e-mail"));
}

QToolButton* ToolbarPanel::makeButton(const char* name, const QIcon& glyph, const QString& hint, int x) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setIcon(glyph);
  button->setIconSize(QSize(16, 16));
  button->setToolTip(hint);
  button->setStatusTip(hint);
  // A glyph has no name to read out; its hint names it.
  button->setAccessibleName(hint);
  button->setGeometry(x, 4, 25, 24);
  return button;
}

// Never shown: they only carry the targets that the link commands open. A
// screen reader that lists hidden objects still reads their text, so it is
// what the link opens, not the object's name.
HyperlinkLabel* ToolbarPanel::makeLink(const char* name, const QString& url, const QString& caption) {
  auto* link = new HyperlinkLabel(caption, url, this);
  link->setObjectName(QString::fromLatin1(name));
  link->hide();
  return link;
}
