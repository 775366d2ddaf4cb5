/*
 * Draws a small spreadsheet grid with header cells, coloured body cells and one selected cell, and
 * reports clicks and key moves. Texts are held by column, then row. ColumnEdges and RowTop are the
 * only source of positions, so painting, hit testing and partial updates agree at any scale. Mouse
 * and keyboard both change the selection through SetSelection, which emits nothing itself; the
 * event handlers emit clicked afterwards, so a selection set by the program stays silent.
 */
#include "spreadgridview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

#include "clickfocus.h"

namespace {

constexpr int kLine = 1;
const QColor kBodyLine(192, 192, 192);

}  // namespace

SpreadGridView::SpreadGridView(QWidget* parent)
    : QWidget(parent), cells_(kColCount), colWidths_(kColCount, kDefaultColWidth) {
  SetRowCount(kDefaultRowCount);
  // Reached by clicking only, never by Tab; ClickFocus takes it so that an
  // input with an out-of-range value can keep it.
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  // Promises Qt that paintEvent covers every pixel, so the background is not erased first; the
  // fill at its start keeps that promise.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpreadGridView::SetRowCount(int rows) {
  rows = std::max(rows, 1);
  // Shrinking drops the texts of the removed rows, and rows added later start empty. Colours are
  // kept apart and stay.
  for (auto& column : cells_) column.resize(rows);
  // Keeps the selection inside the grid: going from 20 rows to 5 moves it from row 12 to row 4.
  selection_.setY(std::min(selection_.y(), rows - 1));
  update();
}

QString SpreadGridView::Cell(int col, int row) const {
  if (col < 0 || col >= kColCount || row < 0 || row >= RowCount()) return {};
  return cells_[col][row];
}

void SpreadGridView::SetCell(int col, int row, const QString& text) {
  if (col < 0 || col >= kColCount || row < 0 || row >= RowCount()) return;
  if (cells_[col][row] == text) return;
  cells_[col][row] = text;
  update(CellRect(col, row));
}

int SpreadGridView::ColWidth(int col) const {
  return col >= 0 && col < kColCount ? colWidths_[col] : 0;
}

void SpreadGridView::SetColWidth(int col, int width) {
  if (col < 0 || col >= kColCount || colWidths_[col] == width) return;
  colWidths_[col] = std::max(width, 0);
  update();
}

void SpreadGridView::SetSelection(int col, int row) {
  if (col < 0 || col >= kColCount || row < 0 || row >= RowCount()) return;
  if (selection_ == QPoint(col, row)) return;
  // Both the cell left and the cell entered need repainting, so the old place is taken before the
  // selection changes.
  const QRect old = CellRect(selection_.x(), selection_.y());
  selection_ = QPoint(col, row);
  update(old);
  update(CellRect(col, row));
}

void SpreadGridView::SetCellColour(int col, int row, const QColor& colour) {
  // Not checked against the row count, so a colour may be set before its row exists.
  cellColours_[{col, row}] = colour;
  update();
}

void SpreadGridView::SetColumnColour(int col, const QColor& colour) {
  columnColours_[col] = colour;
  update();
}

void SpreadGridView::SetRowColour(int row, const QColor& colour) {
  rowColours_[row] = colour;
  update();
}

// The narrowest setting wins: a cell's own colour, then its column's, then its row's, then the
// palette's base. Header cells ignore all three.
QColor SpreadGridView::CellColour(int col, int row) const {
  if (IsFixed(col, row)) return palette().color(QPalette::Button);
  if (auto it = cellColours_.find({col, row}); it != cellColours_.end()) return it->second;
  if (auto it = columnColours_.find(col); it != columnColours_.end()) return it->second;
  if (auto it = rowColours_.find(row); it != rowColours_.end()) return it->second;
  return palette().color(QPalette::Base);
}

void SpreadGridView::SetSelectedColours(const QColor& background, const QColor& text) {
  selectedBackground_ = background;
  selectedText_ = text;
  update();
}

void SpreadGridView::SetHint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  setStatusTip(hint);
  // The status line learns of a hint on entering; a hint that changes while
  // the mouse is already here is passed on at once.
  if (underMouse()) {
    QStatusTipEvent tip(hint);
    QCoreApplication::sendEvent(this, &tip);
  }
}

// Left edge of every column and the right end, with a one-pixel line after
// each cell; rounding the running sum keeps the columns flush when scaled.
SpreadGridView::Edges SpreadGridView::ColumnEdges() const {
  Edges edges{};
  int sum = 0;
  for (int col = 0; col <= kColCount; ++col) {
    // With widths of 64 and a scale of 1.5 the sums 0, 65 and 130 give 0, 98 and 195 past the
    // border, so the columns take 98 and 97 pixels without a gap.
    edges[col] = kBorder + static_cast<int>(std::lround(sum * scaleX_));
    if (col < kColCount) sum += colWidths_[col] + kLine;
  }
  return edges;
}

int SpreadGridView::RowTop(int row) const {
  // All rows share one height, so no running sum is needed. Passing RowCount() gives the bottom
  // end of the grid.
  return kBorder + static_cast<int>(std::lround(row * (kDefaultRowHeight + kLine) * scaleY_));
}

QRect SpreadGridView::CellRect(int col, int row) const { return CellRect(ColumnEdges(), col, row); }

// Takes the edges from the caller, so that paintEvent computes them once for all cells.
QRect SpreadGridView::CellRect(const Edges& edges, int col, int row) const {
  if (col < 0 || col >= kColCount || row < 0 || row >= RowCount()) return {};
  const int top = RowTop(row);
  // The line is taken off after scaling, so it stays one pixel wide at any scale: edges at 98 and
  // 195 leave a cell of 96.
  return QRect(edges[col], top, edges[col + 1] - edges[col] - kLine, RowTop(row + 1) - top - kLine);
}

std::optional<QPoint> SpreadGridView::CellAt(QPoint position) const {
  const Edges edges = ColumnEdges();
  for (int col = 0; col < kColCount; ++col) {
    // The ranges run from one edge up to the next, so a point on a line belongs to the cell left
    // of or above it. The border and the space past the last cell give no result.
    if (position.x() < edges[col] || position.x() >= edges[col + 1]) continue;
    for (int row = 0; row < RowCount(); ++row) {
      if (position.y() >= RowTop(row) && position.y() < RowTop(row + 1)) return QPoint(col, row);
    }
  }
  return std::nullopt;
}

void SpreadGridView::ApplyScale(double scaleX, double scaleY) {
  // The stored column widths keep their design values; the factors are applied only when edges are
  // computed, so repeated scaling does not add up.
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  update();
}

QSize SpreadGridView::sizeHint() const {
  // The last edge already includes the left and top border, so only the right and bottom one are
  // added.
  return QSize(ColumnEdges().back() + kBorder, RowTop(RowCount()) + kBorder);
}

void SpreadGridView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const Edges edges = ColumnEdges();
  const int bottom = RowTop(RowCount());
  // Grid lines: dark between the header cells, light in the body.
  painter.fillRect(QRect(kBorder, kBorder, edges.back() - kBorder, bottom - kBorder), kBodyLine);
  painter.fillRect(QRect(kBorder, kBorder, edges[1] - kBorder, bottom - kBorder), palette().color(QPalette::Dark));
  painter.fillRect(QRect(kBorder, kBorder, edges.back() - kBorder, RowTop(1) - kBorder),
                   palette().color(QPalette::Dark));
  // The area now holds only line colours. The cells are painted over it and leave one pixel free
  // to the right and below, which shows as the grid lines.
  for (int col = 0; col < kColCount; ++col) {
    for (int row = 0; row < RowCount(); ++row) PaintCell(painter, col, row, CellRect(edges, col, row));
  }
  // No fill is passed, so this draws just the sunken frame and leaves the cells intact.
  qDrawWinPanel(&painter, rect(), palette(), true);
}

void SpreadGridView::PaintCell(QPainter& painter, int col, int row, const QRect& rect) const {
  // A column of width 0 ends up here: at scale 1 its edges are one pixel apart, which is all line.
  if (rect.isEmpty()) return;
  const bool fixed = IsFixed(col, row);
  const bool selected = !fixed && selection_ == QPoint(col, row);
  // With the focus, the selected cell keeps its own colours and gets a focus frame; without it,
  // the selected colours mark the cell instead.
  const bool marked = selected && hasFocus();
  QColor background = CellColour(col, row);
  QColor text = palette().color(QPalette::Text);
  if (selected && !marked) {
    background = selectedBackground_;
    text = selectedText_;
  }
  painter.fillRect(rect, background);
  if (fixed) {
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
  }
  painter.setPen(text);
  painter.setFont(font());
  painter.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine, cells_[col][row]);
  if (marked) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect.adjusted(1, 1, -1, -1);
    option.backgroundColor = background;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

bool SpreadGridView::MoveCurrent(int col, int row) {
  // Keeps the selection off the header column and row. Left in column 1 is clamped back to 1 and
  // answers false, which tells keyPressEvent that there is nothing to report.
  col = std::clamp(col, 1, kColCount - 1);
  row = std::clamp(row, 1, std::max(1, RowCount() - 1));
  if (QPoint(col, row) == selection_) return false;
  SetSelection(col, row);
  return true;
}

void SpreadGridView::mousePressEvent(QMouseEvent* event) {
  // Cleared first, so a press that is refused or misses the body leaves no click waiting for the
  // release.
  selecting_ = false;
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QPoint> cell = CellAt(event->position().toPoint());
  // If the focus is refused, the selection stays as it was.
  if (!ClickFocus::Take(this)) return;
  update(CellRect(selection_.x(), selection_.y()));
  // A press on a header or beside the cells still takes the focus, but selects nothing.
  if (!cell || IsFixed(cell->x(), cell->y())) return;
  SetSelection(cell->x(), cell->y());
  selecting_ = true;
}

void SpreadGridView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a press that selected a cell counts. Where the button is released does not matter, as the
  // selection was made on the press.
  if (event->button() != Qt::LeftButton || !selecting_) return;
  selecting_ = false;
  emit clicked();
}

void SpreadGridView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mouseMoved(event->modifiers(), at.x(), at.y());
}

void SpreadGridView::keyPressEvent(QKeyEvent* event) {
  const QPoint at = selection_;
  const int lastRow = RowCount() - 1;
  const bool control = event->modifiers() & Qt::ControlModifier;
  bool moved = false;
  switch (event->key()) {
    case Qt::Key_Left: moved = MoveCurrent(at.x() - 1, at.y()); break;
    case Qt::Key_Right: moved = MoveCurrent(at.x() + 1, at.y()); break;
    case Qt::Key_Up: moved = MoveCurrent(at.x(), at.y() - 1); break;
    case Qt::Key_Down: moved = MoveCurrent(at.x(), at.y() + 1); break;
    case Qt::Key_Home: moved = control ? MoveCurrent(1, 1) : MoveCurrent(1, at.y()); break;
    case Qt::Key_End: moved = control ? MoveCurrent(kColCount - 1, lastRow) : MoveCurrent(kColCount - 1, at.y()); break;
    // Page Up and Page Down go straight to the first and last body row.
    case Qt::Key_PageUp: moved = MoveCurrent(at.x(), 1); break;
    case Qt::Key_PageDown: moved = MoveCurrent(at.x(), lastRow); break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // The key is used up even at the edge of the grid, but clicked is emitted only after a real
  // move.
  event->accept();
  if (moved) emit clicked();
}

// The selected cell looks different with and without the focus, so gaining or losing it repaints
// that one cell.
void SpreadGridView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update(CellRect(selection_.x(), selection_.y()));
}

void SpreadGridView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update(CellRect(selection_.x(), selection_.y()));
}
