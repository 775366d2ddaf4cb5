// SPDX-License-Identifier: MIT
#include "windowgeometry.h"

#include <QEvent>
#include <QWidget>

#include "appsettings.h"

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
    QWidget probe;
    if (probe.restoreGeometry(kept)) {
      window->resize(probe.size());
      return true;
    }
  } else if (window->restoreGeometry(kept)) {
    return true;
  }
  AppSettings::warnIgnored(name + QStringLiteral("/geometry"), tr("not the place of a window"));
  return false;
}

bool WindowGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        if (window_->isVisible()) settle_.start();
        break;
      case QEvent::Hide: save(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowGeometry::save() {
  settle_.stop();
  AppSettings::setGeometry(name_, window_->saveGeometry());
}
