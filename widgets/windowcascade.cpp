// SPDX-License-Identifier: MIT
#include "windowcascade.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

// Enough for every window the program opens at once; beyond that a window
// shares a spot.
constexpr int kMaxSteps = 24;

QPoint inside(QPoint corner, const QSize& frameSize, const QRect& area) {
  corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frameSize.width())));
  corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frameSize.height())));
  return corner;
}

// Where the other windows of the program stand, by their frames.
QList<QPoint> takenCorners(const QWidget& placed) {
  QList<QPoint> taken;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = other->windowType();
    if (other == &placed || !other->isVisible() || (type != Qt::Window && type != Qt::Dialog)) continue;
    taken << other->frameGeometry().topLeft();
  }
  return taken;
}

}  // namespace

QPoint WindowCascade::topLeft(const QRect& parentFrame, int step, const QSize& frameSize, const QRect& area,
                              const QList<QPoint>& taken) {
  const QPoint first = inside(parentFrame.topLeft() + QPoint(step, step), frameSize, area);
  for (int k = 1; k <= kMaxSteps; ++k) {
    const QPoint corner = inside(parentFrame.topLeft() + QPoint(k * step, k * step), frameSize, area);
    // A window whose left edge is on that line takes the spot, even where
    // the work area has pushed it up: their title bars would be one above
    // the other.
    const bool onTheLine = std::any_of(taken.begin(), taken.end(), [&](const QPoint& other) {
      return std::abs(other.x() - corner.x()) < std::max(1, step / 2);
    });
    if (!onTheLine) return corner;
  }
  return first;
}

void WindowCascade::place(QWidget& window, const QWidget& parent) {
  const QWidget& owner = *parent.window();
  const QRect frame = owner.frameGeometry();
  // The height of the owner's title bar, so that the new window leaves it in
  // sight; a guess from the font before any window manager has framed it.
  const int titleBar = owner.geometry().top() - frame.top();
  const int step = titleBar > 0 ? titleBar : owner.fontMetrics().height() * 2;
  const QSize frameSize = window.size() + (frame.size() - owner.size());
  const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : frame;
  // Before the window is shown, a move places its frame.
  window.move(topLeft(frame, step, frameSize, area, takenCorners(window)));
}
