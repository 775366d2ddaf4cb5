// SPDX-License-Identifier: MIT
#pragma once
// How the spread grid draws its cells: flat body cells with a light line
// right and below, raised header cells with a dark one, each text centred
// and fitted by TextFit. The current cell is red on yellow while the grid
// lacks the focus and keeps its colours inside a focus frame while it has
// it; a cell with a background of its own (the yellow cross) keeps its
// text readable under any palette.

#include <QStyledItemDelegate>

#include "textfit.h"

class SpreadGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr QColor kSelectedBackground{255, 255, 0};
  static constexpr QColor kSelectedText{255, 0, 0};

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // A header cell over its whole section, the line after it included.
  static void paintHeaderCell(QPainter& painter, const QRect& section, const QString& text, const QFont& font,
                              const QPalette& palette);
  // What a cell of `section` draws its text with.
  static TextFit::Fitted fit(const QString& text, const QRect& section, const QFont& font, const QWidget* widget);
  // The cell inside its section, the one-pixel line right and below left out.
  static QRect cellRect(const QRect& section) { return section.adjusted(0, 0, -1, -1); }

 private:
  static QRect textRect(const QRect& cell) { return cell.adjusted(2, 0, -2, 0); }
  static void drawText(QPainter& painter, const QRect& cell, const QString& text, const QFont& font);
};
