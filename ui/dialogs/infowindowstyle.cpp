// SPDX-License-Identifier: MIT
#include "infowindowstyle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QShortcut>

#include "pixelfont.h"

QFont InfoWindowStyle::font() { return PixelFont::arial(11); }

void InfoWindowStyle::apply(QDialog& dialog, const QString& caption, const QSize& clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setFont(font());
  dialog.setFixedSize(clientSize);
}

QPushButton* InfoWindowStyle::addCloseButton(QDialog& dialog, const QString& caption, const QRect& bounds) {
  auto* closeButton = new QPushButton(caption, &dialog);
  closeButton->setObjectName(QStringLiteral("closeButton"));
  closeButton->setGeometry(bounds);
  closeButton->setDefault(true);
  closeButton->setFocus();
  //: The key that presses a Close button, whose caption shows no letter.
  closeButton->setShortcut(QKeySequence(QCoreApplication::translate("InfoWindowStyle", "Alt+C")));
  auto* closeKey = new QShortcut(QKeySequence::Close, &dialog);
  QObject::connect(closeKey, &QShortcut::activated, closeButton, &QAbstractButton::click);
  return closeButton;
}
