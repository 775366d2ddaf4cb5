// SPDX-License-Identifier: MIT
#include "desktopscale.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// A title bar and the borders of the usual window managers, in logical
// pixels; the real frame is known only once a window is shown.
const QSize kFrame(16, 48);

const QScreen* screenOf(const QWidget* window) {
  if (window && window->screen()) return window->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

double DesktopScale::fontFactor() {
  const QFont desktop = QApplication::font();
  double points = desktop.pointSizeF();
  if (points <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    points = QFontInfo(desktop).pixelSize() * 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0);
  }
  return std::max(1.0, points / kDesignDesktopPoints);
}

QSize DesktopScale::workArea(const QWidget* window) {
  const QScreen* screen = screenOf(window);
  if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return (screen->availableGeometry().size() - kFrame).expandedTo(QSize(1, 1));
}

double DesktopScale::forDesign(const QSize& design, const QWidget* window) {
  if (design.isEmpty()) return 1;
  const QSize area = workArea(window);
  const double room = std::min(double(area.width()) / design.width(), double(area.height()) / design.height());
  return std::min(fontFactor(), room);
}

QSize DesktopScale::bounded(const QSize& size, const QWidget* window) { return size.boundedTo(workArea(window)); }
