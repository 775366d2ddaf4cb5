#include "toolbarpanel.h"

#include "flatglyphbutton.h"
#include "hyperlinklabel.h"
#include "quorvaneconfig.h"
#include "toolbarglyphs.h"

namespace cfg = quorvane::config;

ToolbarPanel::ToolbarPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel2"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  btnPrint_ = MakeButton("btnPrint", ToolbarGlyphs::Print(), QStringLiteral("Print Preview"), 9);
  btnDisclaim_ = MakeButton("btnDisclaim", ToolbarGlyphs::Disclaimer(), QStringLiteral("Disclaimer"), 53);
  btnHelp_ = MakeButton("btnHelp", ToolbarGlyphs::Help(), QStringLiteral("Help"), 96);
  btnExit_ = MakeButton("btnExit", ToolbarGlyphs::Exit(), QStringLiteral("Exit"), 576);
  // Printing needs a table first.
  btnPrint_->setEnabled(false);

  urlBrindlecote_ = MakeLink("UrlBrindlecote", QString::fromUtf8(cfg::kHomeUrl));
  urlSuggest_ = MakeLink("UrlSuggest", QString::fromUtf8(cfg::kSuggestUrl));
  urlEmailSupport_ = MakeLink("UrlEmailSupport", QStringLiteral("mailto:") + QString::fromUtf8(cfg::kSupportEmail));
  urlEmailSuggest_ = MakeLink("UrlEmailSuggest", QStringLiteral("mailto:") + QString::fromUtf8(cfg::kSuggestEmail));
}

FlatGlyphButton* ToolbarPanel::MakeButton(const char* name, const QIcon& glyph, const QString& hint, int x) {
  auto* button = new FlatGlyphButton(glyph, hint, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(x, 4, 25, 24);
  return button;
}

// Never shown: they only carry the targets that the link commands open.
HyperlinkLabel* ToolbarPanel::MakeLink(const char* name, const QString& url) {
  auto* link = new HyperlinkLabel(QString::fromLatin1(name), this);
  link->setObjectName(QString::fromLatin1(name));
  link->setUrl(url);
  link->hide();
  return link;
}
