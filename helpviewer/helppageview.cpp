// SPDX-License-Identifier: MIT
#include "helppageview.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace {

bool inHelpFile(const QUrl& url) { return url.scheme() == QLatin1String("qthelp"); }

}  // namespace

HelpPageView::HelpPageView(QHelpEngineCore* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
}

QVariant HelpPageView::loadResource(int type, const QUrl& name) {
  if (!inHelpFile(name)) return QTextBrowser::loadResource(type, name);
  const QByteArray data = engine_->fileData(name);
  // Pages and style sheets are written in UTF-8; left as bytes, the text
  // document would guess the encoding.
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) return QString::fromUtf8(data);
  return data;
}

void HelpPageView::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  if (!name.isRelative() && !inHelpFile(name)) {
    QDesktopServices::openUrl(name);
    return;
  }
  QTextBrowser::doSetSource(name, type);
}
