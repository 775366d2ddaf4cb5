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

class SpreadGridView : public QWidget, public FormScalable {
  Q_OBJECT

 public:
  static constexpr int kColCount = 8;
  static constexpr int kDefaultColWidth = 75;
  static constexpr int kDefaultRowHeight = 20;
  static constexpr int kDefaultRowCount = 12;

  explicit SpreadGridView(QWidget* parent = nullptr);

  int ColCount() const { return kColCount; }
  int RowCount() const { return static_cast<int>(cells_.front().size()); }
  // Rows added are empty; the fixed row stays.
  void SetRowCount(int rows);

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);

  // Widths in design pixels; the form scaler stretches them.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);

  // (column, row) of the selected cell.
  QPoint Selection() const { return selection_; }
  void SetSelection(int col, int row);

  // Background of body cells: the cell's own colour, else its column's, else
  // its row's, else the grid's. Header cells are never coloured.
  void SetCellColour(int col, int row, const QColor& colour);
  void SetColumnColour(int col, const QColor& colour);
  void SetRowColour(int row, const QColor& colour);
  QColor CellColour(int col, int row) const;
  bool IsFixed(int col, int row) const { return col == 0 || row == 0; }

  void SetSelectedColours(const QColor& background, const QColor& text);
  QColor SelectedBackground() const { return selectedBackground_; }
  QColor SelectedText() const { return selectedText_; }

  // Shown in the status line while the mouse rests over the grid.
  QString Hint() const { return hint_; }
  void SetHint(const QString& hint);

  // In widget coordinates at the current scale.
  QRect CellRect(int col, int row) const;
  std::optional<QPoint> CellAt(QPoint position) const;

  void ApplyScale(double scaleX, double scaleY) override;
  QSize sizeHint() const override;

 signals:
  // A body cell was clicked with the left button, or the current cell was
  // moved with the keyboard. Header cells never raise it.
  void clicked();
  void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  static constexpr int kBorder = 2;
  using Edges = std::array<int, kColCount + 1>;
  Edges ColumnEdges() const;
  QRect CellRect(const Edges& edges, int col, int row) const;
  int RowTop(int row) const;
  int ScaledRowHeight() const;
  void PaintCell(class QPainter& painter, int col, int row, const QRect& rect) const;
  bool MoveCurrent(int col, int row);

  std::vector<std::vector<QString>> cells_;  // [col][row]
  std::vector<int> colWidths_;
  QPoint selection_{1, 1};
  std::map<std::pair<int, int>, QColor> cellColours_;
  std::map<int, QColor> columnColours_;
  std::map<int, QColor> rowColours_;
  QColor selectedBackground_{Qt::yellow};
  QColor selectedText_{Qt::red};
  QString hint_;
  double scaleX_ = 1;
  double scaleY_ = 1;
  bool selecting_ = false;
};
