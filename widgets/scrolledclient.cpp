// SPDX-License-Identifier: MIT
#include "scrolledclient.h"

#include <QMainWindow>
#include <QScrollArea>

#include "desktopscale.h"

// Wraps the central widget in a scroll area when the window's minimum size exceeds the work area
// in either direction. A client already wrapped is left alone, so a second call changes nothing
// and returns false.
bool ScrolledClient::fitToWorkArea(QMainWindow& window) {
  const QSize area = DesktopScale::workArea(&window);
  const QSize needed = window.minimumSizeHint();
  QWidget* client = window.centralWidget();
  const bool tooLarge = needed.width() > area.width() || needed.height() > area.height();
  if (!client || !tooLarge || qobject_cast<QScrollArea*>(client)) return false;
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("clientScrollArea"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // Taken out first, because setCentralWidget deletes the widget it replaces.
  window.takeCentralWidget();
  scroll->setWidget(client);
  window.setCentralWidget(scroll);
  window.resize(window.size().boundedTo(area));
  return true;
}
