// SPDX-License-Identifier: MIT
#pragma once
// The main window's controls as the tests reach them: by object name, the
// way a user or an accessibility tool finds them, not through accessors of
// the window.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <QToolButton>

#include "announcer.h"
#include "hyperlinklabel.h"
#include "inputpanel.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadgridview.h"
#include "statusline.h"

namespace parts {

// Finds a window's descendants by class and object name through one shared template, which ends
// the test program when nothing matches, so callers use the result without a null check. The
// one-line helpers only fix the class and the name. The window keeps ownership, so a pointer is
// good only while that window lives. Focus and announcements are read differently, and both can
// come back empty.
template <typename T>
T* named(const QObject& window, const char* name) {
  // The search goes through all levels, and name and class must both match: a control that keeps
  // its name but no longer derives from T is not found.
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("The main window has no %s", name);
  return found;
}

inline InputPanel* inputPanel(const QObject& w) { return named<InputPanel>(w, "inputPanel"); }
inline NumericEdit* loanInput(const QObject& w) { return named<NumericEdit>(w, "loanInput"); }
inline NumericEdit* yearsInput(const QObject& w) { return named<NumericEdit>(w, "yearsInput"); }
inline NumericEdit* rateInput(const QObject& w) { return named<NumericEdit>(w, "rateInput"); }
inline NumericEdit* paymentInput(const QObject& w) { return named<NumericEdit>(w, "paymentInput"); }
// The item index is the mode number: clicking item 3 gives mode 3, the term table.
inline RadioGroup* modeSelector(const QObject& w) { return named<RadioGroup>(w, "modeSelector"); }
inline RadioGroup* loanStepSelector(const QObject& w) { return named<RadioGroup>(w, "loanStepSelector"); }
inline RadioGroup* rateStepSelector(const QObject& w) { return named<RadioGroup>(w, "rateStepSelector"); }
inline RadioGroup* paymentStepSelector(const QObject& w) { return named<RadioGroup>(w, "paymentStepSelector"); }
// Cells are addressed column first, and row 0 and column 0 hold the headers, so cell(4, 6) is the
// fourth value across and the sixth down.
inline SpreadGridView* spreadGrid(const QObject& w) { return named<SpreadGridView>(w, "spreadGrid"); }
inline StatusLine* statusLine(const QObject& w) { return named<StatusLine>(w, "statusLine"); }
// The control that has the focus; for a selector, the group rather than
// its checked button.
inline QWidget* focusedControl() {
  QWidget* focus = QApplication::focusWidget();
  // A click focuses the item's button, whose direct parent is the group. With no focus at all,
  // null is returned.
  if (focus && qobject_cast<RadioGroup*>(focus->parentWidget())) return focus->parentWidget();
  return focus;
}
// What the window last had a screen reader speak: its announcer's name
// for assistive technology; empty before the first announcement.
inline QString announcement(const QObject& w) {
  // A missing announcer is a normal state here, so this avoids named(), which would abort.
  const auto* announcer = w.findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
  if (!announcer) return {};
  return QAccessible::queryAccessibleInterface(const_cast<Announcer*>(announcer))->text(QAccessible::Name);
}
// Looked up as a plain QWidget, so the name alone decides.
inline QWidget* client(const QObject& w) { return named<QWidget>(w, "client"); }
inline QWidget* toolbar(const QObject& w) { return named<QWidget>(w, "toolbar"); }
inline QToolButton* printButton(const QObject& w) { return named<QToolButton>(w, "printButton"); }
inline QToolButton* disclaimerButton(const QObject& w) { return named<QToolButton>(w, "disclaimerButton"); }
inline QToolButton* helpButton(const QObject& w) { return named<QToolButton>(w, "helpButton"); }
inline QToolButton* exitButton(const QObject& w) { return named<QToolButton>(w, "exitButton"); }
inline HyperlinkLabel* homePageLink(const QObject& w) { return named<HyperlinkLabel>(w, "homePageLink"); }
inline HyperlinkLabel* suggestionPageLink(const QObject& w) { return named<HyperlinkLabel>(w, "suggestionPageLink"); }
inline HyperlinkLabel* supportMailLink(const QObject& w) { return named<HyperlinkLabel>(w, "supportMailLink"); }
inline HyperlinkLabel* suggestionMailLink(const QObject& w) { return named<HyperlinkLabel>(w, "suggestionMailLink"); }
inline QMenu* popupMenu(const QObject& w) { return named<QMenu>(w, "popupMenu"); }
// An action is found only if the window is among its QObject ancestors; showing it in a menu is
// not enough.
inline QAction* action(const QObject& w, const char* name) { return named<QAction>(w, name); }
inline QAction* printAction(const QObject& w) { return action(w, "printAction"); }
// A separate object from printAction, since an object has one name; check both when the enabled
// state matters.
inline QAction* popupPrintAction(const QObject& w) { return action(w, "popupPrintAction"); }

}  // namespace parts
