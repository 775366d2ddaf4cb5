// SPDX-License-Identifier: MIT
#pragma once
// The spread table's view: 8 columns of text cells with one fixed header row
// and column, a one-cell selection drawn in its own colours while the grid
// lacks the focus, and background colours per body column and row.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "formscalable.h"
#include "textfit.h"

class SpreadGridView : public QWidget, public FormScalable {
  Q_OBJECT

 public:
  static constexpr int kColCount = 8;
  static constexpr int kDefaultColWidth = 75;
  static constexpr int kDefaultRowHeight = 20;
  static constexpr int kDefaultRowCount = 12;

  explicit SpreadGridView(QWidget* parent = nullptr);

  int colCount() const { return kColCount; }
  int rowCount() const { return static_cast<int>(cells_.front().size()); }
  // Rows added are empty; the fixed row stays.
  void setRowCount(int rows);

  QString cell(int col, int row) const;
  void setCell(int col, int row, const QString& text);

  // Widths in design pixels; the form scaler stretches them.
  int colWidth(int col) const;
  void setColWidth(int col, int width);

  // (column, row) of the selected cell.
  QPoint selection() const { return selection_; }
  void setSelection(int col, int row);

  // Background of body cells: the column's colour, else the row's, else the
  // grid's. Header cells are never coloured.
  void setColumnColour(int col, const QColor& colour);
  void setRowColour(int row, const QColor& colour);
  QColor cellColour(int col, int row) const;
  // Whether the body cell has a colour of its own, its column's or its row's.
  bool hasOwnColour(int col, int row) const;
  bool isFixed(int col, int row) const { return col == 0 || row == 0; }

  // The selection's colours while the grid lacks the focus: red on yellow.
  QColor selectedBackground() const { return kSelectedBackground; }
  QColor selectedText() const { return kSelectedText; }

  // The cells have been written anew (a build or a sample layout):
  // assistive technology hears of it as one change of the whole table.
  void notifyTableRebuilt();

  // Shown in the status line while the mouse rests over the grid.
  QString hint() const { return hint_; }
  void setHint(const QString& hint);

  // In widget coordinates at the current scale.
  QRect cellRect(int col, int row) const;
  std::optional<QPoint> cellAt(QPoint position) const;

  // What a cell draws: its text in a smaller size or elided where it is
  // wider than the cell (TextFit).
  TextFit::Fitted fittedCell(int col, int row) const;
  // The whole text of a cell that is drawn elided; empty for one that fits.
  QString cellToolTip(int col, int row) const;

  void applyScale(double scaleX, double scaleY) override;
  QSize sizeHint() const override;

 signals:
  // A body cell was clicked with the left button, or the current cell was
  // moved with the keyboard. Header cells never raise it.
  void clicked();
  void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  static constexpr int kBorder = 2;
  static constexpr QColor kSelectedBackground{255, 255, 0};
  static constexpr QColor kSelectedText{255, 0, 0};
  using Edges = std::array<int, kColCount + 1>;
  Edges columnEdges() const;
  QRect cellRect(const Edges& edges, int col, int row) const;
  int rowTop(int row) const;
  int scaledRowHeight() const;
  static QRect textRect(const QRect& cell);
  void paintCell(class QPainter& painter, int col, int row, const QRect& rect) const;
  bool moveCurrent(int col, int row);
  // Tells assistive technology which cell is current now.
  void notifyCurrentCell();

  std::vector<std::vector<QString>> cells_;  // [col][row]
  std::vector<int> colWidths_;
  QPoint selection_{1, 1};
  std::map<int, QColor> columnColours_;
  std::map<int, QColor> rowColours_;
  QString hint_;
  double scaleX_ = 1;
  double scaleY_ = 1;
  bool selecting_ = false;
};
