// SPDX-License-Identifier: MIT
#pragma once
// Listens to what the program tells assistive technology. Qt passes its
// events on only while a screen reader is active; the platform's
// accessibility (which the offscreen platform provides as a stub) is
// switched on for the test, and the events come to a recorder instead of
// the desktop.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QHash>
#include <QStringList>

namespace accessibleevents {

// Each event as "type", "type cell row,column" for a table cell, "type
// item n" for a child of any other control, or "type rows a-b columns c-d"
// for a change of a table.
inline QStringList& recorded() {
  static QStringList events;
  return events;
}

// The name of each notification that showed, in order: what a screen
// reader spoke of the windows' announcements.
inline QStringList& announced() {
  static QStringList names;
  return names;
}

// What a screen reader that keeps each name it has been told (as the
// desktop's accessibility library does for its clients) spoke of the
// announcements: a name is read afresh only when it was never told or is
// told to have changed.
inline QStringList& heard() {
  static QStringList names;
  return names;
}

inline void record(QAccessibleEvent* event) {
  static QHash<QAccessible::Id, QString> kept;
  QAccessibleInterface* object = event->accessibleInterface();
  if (object && event->type() == QAccessible::NameChanged)
    kept.insert(QAccessible::uniqueId(object), object->text(QAccessible::Name));
  if (event->type() == QAccessible::ObjectShow && object && object->role() == QAccessible::Notification) {
    announced() << object->text(QAccessible::Name);
    const QAccessible::Id id = QAccessible::uniqueId(object);
    if (!kept.contains(id)) kept.insert(id, object->text(QAccessible::Name));
    heard() << kept.value(id);
  }
  QString line = QString::number(int(event->type()));
  if (event->type() == QAccessible::TableModelChanged) {
    const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
    line += QStringLiteral(" rows %1-%2 columns %3-%4")
                .arg(change->firstRow())
                .arg(change->lastRow())
                .arg(change->firstColumn())
                .arg(change->lastColumn());
  } else if (event->accessibleInterface() && event->accessibleInterface()->tableCellInterface()) {
    const QAccessibleTableCellInterface* cell = event->accessibleInterface()->tableCellInterface();
    line += QStringLiteral(" cell %1,%2").arg(cell->rowIndex()).arg(cell->columnIndex());
  } else if (event->child() >= 0) {
    line += QStringLiteral(" item %1").arg(event->child());
  }
  recorded() << line;
}

// True when the platform has accessibility to switch on.
inline bool listen() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  QPlatformAccessibility* accessibility = integration ? integration->accessibility() : nullptr;
  if (!accessibility) return false;
  QAccessible::installUpdateHandler(&record);
  accessibility->setActive(true);
  return QAccessible::isActive();
}

inline QString described(QAccessible::Event type, const QString& detail = QString()) {
  return detail.isEmpty() ? QString::number(int(type)) : QString::number(int(type)) + u' ' + detail;
}

}  // namespace accessibleevents
