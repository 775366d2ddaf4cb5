// SPDX-License-Identifier: MIT
#pragma once
// A flat tool-bar button that shows only its glyph and a bevel under the
// mouse. It never takes the focus, so clicking it leaves the focused input
// alone: no exit event runs.

#include <QIcon>
#include <QString>
#include <QToolButton>

class FlatGlyphButton : public QToolButton {
  Q_OBJECT

 public:
  explicit FlatGlyphButton(const QIcon& glyph, const QString& hint, QWidget* parent = nullptr);

  // The tooltip and the status-line text.
  QString hint() const { return toolTip(); }
  void setHint(const QString& hint);
};
