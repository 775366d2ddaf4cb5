// SPDX-License-Identifier: MIT
#include "windowgeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "appsettings.h"

// An event filter on the window restarts a single-shot timer at a move or resize while the window
// is visible, and the end of that timer, or the window being hidden, writes the geometry through
// AppSettings. Callers enter through keep(), which attaches the filter as a child of the window
// and then applies what was kept under the same name. A restored size is cut to the available area
// of the screen its place lies on. Restoring and saving share the name as their key, so two
// windows given one name share one kept place.
WindowGeometry::WindowGeometry(QWidget* window, const QString& name) : QObject(window), window_(window), name_(name) {
  setObjectName(name + QStringLiteral("Geometry"));
  settle_.setSingleShot(true);
  settle_.setInterval(400);
  connect(&settle_, &QTimer::timeout, this, &WindowGeometry::save);
  window->installEventFilter(this);
}

bool WindowGeometry::keep(QWidget* window, const QString& name, Restore restore) {
  new WindowGeometry(window, name);
  const QByteArray kept = AppSettings::geometry(name);
  if (kept.isEmpty()) return false;
  if (restore == Restore::SizeOnly) {
    // The hidden probe takes the whole kept state, place included, so that the real window
    // receives nothing but the size.
    QWidget probe;
    if (probe.restoreGeometry(kept)) {
      window->resize(probe.size().boundedTo(availableArea(probe.geometry()).size()));
      return true;
    }
  } else if (window->restoreGeometry(kept)) {
    fitToScreen(window);
    return true;
  }
  AppSettings::warnIgnored(name + QStringLiteral("/geometry"), tr("not the place of a window"));
  return false;
}

QRect WindowGeometry::availableArea(const QRect& place) {
  const QScreen* screen = QGuiApplication::screenAt(place.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : place;
}

// Qt puts an off-screen place back on the screen, but takes any size: a
// kept size larger than the screen would make a window of that size, its
// pixels and all, and be kept again as it is.
void WindowGeometry::fitToScreen(QWidget* window) {
  const QRect area = availableArea(window->geometry());
  const QSize size = window->size().boundedTo(area.size());
  if (size == window->size()) return;
  window->resize(size);
  QRect place = window->geometry();
  // QRect::right() is left + width - 1, hence the + 1: a width of 1000 in an area from 0 to 1919
  // may start at 920 at most and then ends at 1919.
  place.moveLeft(std::clamp(place.left(), area.left(), area.right() - place.width() + 1));
  place.moveTop(std::clamp(place.top(), area.top(), area.bottom() - place.height() + 1));
  window->move(place.topLeft());
}

bool WindowGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        // Moves and resizes before the window is shown, such as those of keep() itself, are not
        // the user's and start no write.
        if (window_->isVisible()) settle_.start();
        break;
      // A hidden window may be destroyed before the 400 ms are over, so the place is written at
      // once.
      case QEvent::Hide: save(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowGeometry::save() {
  // Cancels a pending write, which would repeat this one after a hide.
  settle_.stop();
  AppSettings::setGeometry(name_, window_->saveGeometry());
}
