// SPDX-License-Identifier: MIT
#pragma once
// Makes the program's painted controls known to assistive technology: the
// radio groups with their items, and the
// hyperlink labels as links. Installed once, before any window exists.
//
// It also stands guard in front of Qt's own interfaces of item views and
// texts (GuardedTableAccessible, GuardedTextAccessible), since any client
// on the accessibility bus can send them rows, columns and offsets that
// Qt 6.4 does not check. Factories installed last are asked first, so the
// guard is asked before Qt's own factory for every widget.

class QAccessibleInterface;
class QObject;
class QString;

class AccessibleFactories {
 public:
  static void install();

 private:
  static QAccessibleInterface* guarded(const QString& className, QObject* object);
};
