// SPDX-License-Identifier: MIT
#include "hyperlinklabel.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QUrl>

HyperlinkLabel::HyperlinkLabel(const QString& caption, QWidget* parent) : HyperlinkLabel(caption, QString(), parent) {}

HyperlinkLabel::HyperlinkLabel(const QString& caption, const QString& url, QWidget* parent)
    : QLabel(parent), caption_(caption), url_(url) {
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // From the keyboard only: a click must not move the focus.
  setFocusPolicy(Qt::TabFocus);
  QPalette colours = palette();
  colours.setColor(QPalette::Link, QColor(0, 0, 255));
  setPalette(colours);
  // The link's own address is not used: a blank one opens the caption.
  connect(this, &QLabel::linkActivated, this, &HyperlinkLabel::click);
  showLink();
}

void HyperlinkLabel::setCaption(const QString& caption) {
  caption_ = caption;
  showLink();
}

void HyperlinkLabel::setUrl(const QString& url) {
  url_ = url;
  showLink();
}

QString HyperlinkLabel::target() const {
  const QString url = url_.trimmed();
  return url.isEmpty() ? caption_.trimmed() : url;
}

void HyperlinkLabel::click() {
  emit clicked();
  const QString address = target();
  if (address.isEmpty()) return;
  // fromUserInput keeps "mailto:" and "https:" targets and reads a bare
  // "www." caption as a web address, the way a shell open would.
  QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

// Never sized, the label has no room to fit the caption to yet.
void HyperlinkLabel::showLink() {
  const QString shown = testAttribute(Qt::WA_Resized)
                            ? fontMetrics().elidedText(caption_, Qt::ElideRight, contentsRect().width())
                            : caption_;
  const QString href = target().isEmpty() ? QStringLiteral("#") : target();
  setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), shown.toHtmlEscaped()));
  setToolTip(shown == caption_ ? QString() : caption_);
}

// A hidden label hears of its size only when it is shown.
void HyperlinkLabel::showEvent(QShowEvent* event) {
  showLink();
  QLabel::showEvent(event);
}

void HyperlinkLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  showLink();
}

// A label takes the focus before its link does; the link gets it at once,
// so that the first Enter opens it and the next Tab leaves the label.
void HyperlinkLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  QLabel::focusNextPrevChild(event->reason() != Qt::BacktabFocusReason);
}

void HyperlinkLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) showLink();
}
