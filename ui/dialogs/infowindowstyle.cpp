// SPDX-License-Identifier: MIT
#include "infowindowstyle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "desktopscale.h"
#include "formscaler.h"
#include "pixelfont.h"

QFont InfoWindowStyle::font() { return PixelFont::arial(11); }

void InfoWindowStyle::apply(QDialog& dialog, const QString& caption, const QSize& clientSize) {
  dialog.setWindowTitle(caption);
  // CustomizeWindowHint drops the default title bar hints, leaving just the title. Setting flags
  // hides a visible widget, so apply() belongs before the window is shown.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setFont(font());
  dialog.setFixedSize(clientSize);
}

// Every control is placed by its design bounds, so all of them scale by the
// same factor as the window; one that keeps its own font gets it scaled, the
// others inherit the window's. Fonts round down, so that a text fitted to
// its control at the design size still fits it scaled.
void InfoWindowStyle::fitToDesktop(QDialog& dialog) {
  constexpr auto kRounding = FormScaler::PixelRounding::Down;
  const double factor = DesktopScale::forDesign(dialog.size(), &dialog);
  if (std::abs(factor - 1) < 0.01) return;
  for (QWidget* control : dialog.findChildren<QWidget*>()) {
    if (control->isWindow()) continue;
    control->setGeometry(FormScaler::scaled(control->geometry(), factor, factor));
    if (control->testAttribute(Qt::WA_SetFont))
      control->setFont(FormScaler::scaledFont(control->font(), factor, kRounding));
    if (auto* picture = qobject_cast<QLabel*>(control); picture && !picture->pixmap().isNull())
      picture->setScaledContents(true);
  }
  dialog.setFont(FormScaler::scaledFont(dialog.font(), factor, kRounding));
  dialog.setFixedSize(FormScaler::scaled(QRect(QPoint(), dialog.size()), factor, factor).size());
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
