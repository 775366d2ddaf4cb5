// SPDX-License-Identifier: MIT
#include "hyperlinklabel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace {

const QColor kLinkColour(0, 0, 255);
const QColor kPressedColour(128, 0, 128);

}  // namespace

HyperlinkLabel::HyperlinkLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(caption);
  setCursor(Qt::PointingHandCursor);
  // From the keyboard only: a click must not move the focus.
  setFocusPolicy(Qt::TabFocus);
  setTextColour(kLinkColour);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
}

QString HyperlinkLabel::target() const {
  const QString url = url_.trimmed();
  return url.isEmpty() ? text().trimmed() : url;
}

void HyperlinkLabel::click() {
  emit clicked();
  const QString address = target();
  if (address.isEmpty()) return;
  // fromUserInput keeps "mailto:" and "https:" targets and reads a bare
  // "www." caption as a web address, the way a shell open would.
  QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    colourBeforePress_ = textColour();
    setTextColour(kPressedColour);
  }
  QLabel::mousePressEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !colourBeforePress_.isValid()) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  setTextColour(colourBeforePress_);
  colourBeforePress_ = QColor();
  // Like a button, releasing outside the label cancels the click.
  if (rect().contains(event->position().toPoint())) click();
}

void HyperlinkLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("Copy"));
  connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(text()); });
  menu.exec(event->globalPos());
}

// A font set from outside (the dialogs give their links Arial 8) must not
// lose the underline that marks the label as a link.
void HyperlinkLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && !font().underline()) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
  }
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event) {
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (plain) {
        click();
        event->accept();
        return;
      }
      break;
    default: break;
  }
  QLabel::keyPressEvent(event);
}

void HyperlinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = contentsRect();
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void HyperlinkLabel::setTextColour(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, colour);
  setPalette(palette);
}

QColor HyperlinkLabel::textColour() const { return palette().color(QPalette::WindowText); }
