// SPDX-License-Identifier: MIT
#pragma once
// Keeps a window's place and size in the settings as it moves and resizes,
// and puts it back there when the window is made again, no larger than the
// screen it comes back on.

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QWidget;

class WindowGeometry : public QObject {
  Q_OBJECT

 public:
  enum class Restore { Place, SizeOnly };

  // Restores the window's kept place, if any, and keeps it from now on;
  // true when a place was restored. SizeOnly is for a window of which
  // several may be open: each new one takes the last size, and the window
  // system places it. The keeper lives as the window's child.
  static bool keep(QWidget* window, const QString& name, Restore restore = Restore::Place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowGeometry(QWidget* window, const QString& name);
  void save();
  // The available area of the screen a place lies on, or else the primary one.
  static QRect availableArea(const QRect& place);
  // A restored size no larger than the screen, the window still on it.
  static void fitToScreen(QWidget* window);

  QWidget* window_;
  QString name_;
  // A drag sends a stream of moves; the place is written once it settles.
  QTimer settle_;
};
