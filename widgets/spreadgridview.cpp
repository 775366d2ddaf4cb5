// SPDX-License-Identifier: MIT
#include "spreadgridview.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "clickfocus.h"
#include "contrastcolour.h"
#include "textfit.h"

namespace {

// Keeps, paints and navigates a small table of text cells. Geometry comes from the design widths
// and two scale factors: columnEdges and rowTop turn them into pixels, and painting, hit testing
// and tool tips all build on these, so they agree on where a cell is. Mouse and keyboard both
// change the selection through setSelection, which repaints the two cells concerned and tells
// assistive technology. The clicked signal comes from the input handlers only, so a selection set
// by code does not raise it.
constexpr int kLine = 1;
const QColor kBodyLine(192, 192, 192);

}  // namespace

SpreadGridView::SpreadGridView(QWidget* parent)
    : QWidget(parent), cells_(kColCount), colWidths_(kColCount, kDefaultColWidth) {
  // The columns are created without rows; rowCount is 0 until this call.
  setRowCount(kDefaultRowCount);
  // Reached by clicking only, never by Tab; ClickFocus takes it so that an
  // input with an out-of-range value can keep it.
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, move events arrive only while a button is held, and mouseMoved would miss
  // plain hovering.
  setMouseTracking(true);
  // Qt then does not erase the background first, so paintEvent has to cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpreadGridView::setRowCount(int rows) {
  // At least the header row stays.
  rows = std::max(rows, 1);
  for (auto& column : cells_) column.resize(rows);
  // A selection below the new end moves up to the last row: with row 9 selected, setRowCount(5)
  // leaves row 4. If only the header row is left, the selection lies in it, which is why other
  // methods test isFixed before they treat it as a body cell.
  selection_.setY(std::min(selection_.y(), rows - 1));
  update();
}

QString SpreadGridView::cell(int col, int row) const {
  if (col < 0 || col >= kColCount || row < 0 || row >= rowCount()) return {};
  return cells_[col][row];
}

void SpreadGridView::setCell(int col, int row, const QString& text) {
  if (col < 0 || col >= kColCount || row < 0 || row >= rowCount()) return;
  if (cells_[col][row] == text) return;
  cells_[col][row] = text;
  update(cellRect(col, row));
}

int SpreadGridView::colWidth(int col) const { return col >= 0 && col < kColCount ? colWidths_[col] : 0; }

void SpreadGridView::setColWidth(int col, int width) {
  if (col < 0 || col >= kColCount || colWidths_[col] == width) return;
  // A negative width is stored as 0. At scale 1 such a column still takes its one-pixel line, but
  // its cell rectangle is empty and paintCell skips it.
  colWidths_[col] = std::max(width, 0);
  update();
}

void SpreadGridView::setSelection(int col, int row) {
  if (col < 0 || col >= kColCount || row < 0 || row >= rowCount()) return;
  if (selection_ == QPoint(col, row)) return;
  const QRect old = cellRect(selection_.x(), selection_.y());
  selection_ = QPoint(col, row);
  update(old);
  update(cellRect(col, row));
  notifyCurrentCell();
}

void SpreadGridView::notifyTableRebuilt() {
  if (!QAccessible::isActive()) return;
  // Rows and columns of the table that assistive technology sees: the body.
  QAccessibleTableModelChangeEvent change(this, QAccessibleTableModelChangeEvent::DataChanged);
  change.setFirstRow(0);
  // Last body row, counted from 0 and included: with 12 grid rows the body has rows 0 to 10.
  change.setLastRow(rowCount() - 2);
  change.setFirstColumn(0);
  change.setLastColumn(kColCount - 2);
  QAccessible::updateAccessibility(&change);
  QAccessibleEvent shown(this, QAccessible::VisibleDataChanged);
  QAccessible::updateAccessibility(&shown);
}

void SpreadGridView::notifyCurrentCell() {
  if (!QAccessible::isActive() || isFixed(selection_.x(), selection_.y())) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  // The table interface counts body cells only, so one is taken off both coordinates; its cellAt
  // adds it again.
  QAccessibleInterface* cell = table && table->tableInterface()
                                   ? table->tableInterface()->cellAt(selection_.y() - 1, selection_.x() - 1)
                                   : nullptr;
  if (!cell) return;
  QAccessibleEvent selected(cell, QAccessible::Selection);
  QAccessible::updateAccessibility(&selected);
  // The focus is reported only while the grid has it. focusInEvent calls this method again, so a
  // cell selected earlier is announced when the focus arrives.
  if (!hasFocus()) return;
  QAccessibleEvent focused(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focused);
}

void SpreadGridView::setColumnColour(int col, const QColor& colour) {
  columnColours_[col] = colour;
  update();
}

void SpreadGridView::setRowColour(int row, const QColor& colour) {
  // Not checked against the row count: a colour for a row that does not exist yet shows once the
  // row is added, and one for row 0 is never used, as cellColour treats headers first.
  rowColours_[row] = colour;
  update();
}

bool SpreadGridView::hasOwnColour(int col, int row) const {
  if (isFixed(col, row)) return false;
  return columnColours_.count(col) || rowColours_.count(row);
}

QColor SpreadGridView::cellColour(int col, int row) const {
  if (isFixed(col, row)) return palette().color(QPalette::Button);
  if (auto it = columnColours_.find(col); it != columnColours_.end()) return it->second;
  if (auto it = rowColours_.find(row); it != rowColours_.end()) return it->second;
  return palette().color(QPalette::Base);
}

void SpreadGridView::setHint(const QString& hint) {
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
SpreadGridView::Edges SpreadGridView::columnEdges() const {
  Edges edges{};
  int sum = 0;
  for (int col = 0; col <= kColCount; ++col) {
    // At scale 1.1 with the default widths the sums 0, 76, 152 and 228 give the edges 2, 86, 169
    // and 253, so columns are 84, 83 and 84 pixels apart and rounding errors do not add up. The
    // last pass stores only the right end.
    edges[col] = kBorder + static_cast<int>(std::lround(sum * scaleX_));
    if (col < kColCount) sum += colWidths_[col] + kLine;
  }
  return edges;
}

int SpreadGridView::rowTop(int row) const {
  // Row numbers up to rowCount() are useful here: that one gives the bottom of the table, at scale
  // 1 with 12 rows 2 + 12 * 21 = 254.
  return kBorder + static_cast<int>(std::lround(row * (kDefaultRowHeight + kLine) * scaleY_));
}

QRect SpreadGridView::cellRect(int col, int row) const { return cellRect(columnEdges(), col, row); }

QRect SpreadGridView::cellRect(const Edges& edges, int col, int row) const {
  if (col < 0 || col >= kColCount || row < 0 || row >= rowCount()) return {};
  const int top = rowTop(row);
  // The line is taken off after scaling, so it stays one pixel wide at any scale.
  return QRect(edges[col], top, edges[col + 1] - edges[col] - kLine, rowTop(row + 1) - top - kLine);
}

std::optional<QPoint> SpreadGridView::cellAt(QPoint position) const {
  const Edges edges = columnEdges();
  for (int col = 0; col < kColCount; ++col) {
    // The ranges include the line after a cell, so there are no gaps between cells: at scale 1, x
    // = 77 is the line right of the first column and still belongs to it. The outer border belongs
    // to no cell.
    if (position.x() < edges[col] || position.x() >= edges[col + 1]) continue;
    for (int row = 0; row < rowCount(); ++row) {
      if (position.y() >= rowTop(row) && position.y() < rowTop(row + 1)) return QPoint(col, row);
    }
  }
  return std::nullopt;
}

void SpreadGridView::applyScale(double scaleX, double scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  update();
}

// The last edge and row top already contain the left and top border, so one more is added for the
// far side: 612 by 256 by default.
QSize SpreadGridView::sizeHint() const { return QSize(columnEdges().back() + kBorder, rowTop(rowCount()) + kBorder); }

void SpreadGridView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Also covers the area beyond the last column and row when the widget is larger than its table.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const Edges edges = columnEdges();
  // The lines are not drawn singly: the table area is filled with the line colours, and the cells
  // painted over it leave one-pixel gaps. The cells must therefore come after the fills.
  const int bottom = rowTop(rowCount());
  // Grid lines: dark between the header cells, light in the body.
  painter.fillRect(QRect(kBorder, kBorder, edges.back() - kBorder, bottom - kBorder), kBodyLine);
  painter.fillRect(QRect(kBorder, kBorder, edges[1] - kBorder, bottom - kBorder), palette().color(QPalette::Dark));
  painter.fillRect(QRect(kBorder, kBorder, edges.back() - kBorder, rowTop(1) - kBorder),
                   palette().color(QPalette::Dark));
  for (int col = 0; col < kColCount; ++col) {
    for (int row = 0; row < rowCount(); ++row) paintCell(painter, col, row, cellRect(edges, col, row));
  }
  // Drawn last and without a fill brush, so it adds the sunken frame and leaves the cells visible.
  qDrawWinPanel(&painter, rect(), palette(), true);
}

void SpreadGridView::paintCell(QPainter& painter, int col, int row, const QRect& rect) const {
  if (rect.isEmpty()) return;
  const bool fixed = isFixed(col, row);
  const bool selected = !fixed && selection_ == QPoint(col, row);
  // With the focus, the selected cell keeps its normal colours and gets a focus frame; without it,
  // the selection colours mark the cell instead.
  const bool marked = selected && hasFocus();
  QColor background = cellColour(col, row);
  // A colour of the cell's own (the yellow cross) keeps its text readable
  // also under a dark palette, whose text is light.
  QColor text = hasOwnColour(col, row) ? ContrastColour::textOn(background) : palette().color(QPalette::Text);
  if (selected && !marked) {
    background = kSelectedBackground;
    text = kSelectedText;
  }
  painter.fillRect(rect, background);
  // Light edges above and left, darker ones below and right make headers look raised.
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
  TextFit::draw(painter, textRect(rect), Qt::AlignCenter | Qt::TextSingleLine, cells_[col][row],
                TextFit::readableMinimum(font().pixelSize()));
  if (marked) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect.adjusted(1, 1, -1, -1);
    option.backgroundColor = background;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

QRect SpreadGridView::textRect(const QRect& cell) { return cell.adjusted(2, 0, -2, 0); }

// Uses the same inner width, font and minimum size as paintCell, so that the tool tip appears for
// the cells drawn elided.
TextFit::Fitted SpreadGridView::fittedCell(int col, int row) const {
  return TextFit::fit(cell(col, row), font(), textRect(cellRect(col, row)).width(),
                      TextFit::readableMinimum(font().pixelSize()), this);
}

QString SpreadGridView::cellToolTip(int col, int row) const {
  return fittedCell(col, row).elided ? cell(col, row).trimmed() : QString();
}

bool SpreadGridView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::optional<QPoint> at = cellAt(help->pos());
  const QString tip = at ? cellToolTip(at->x(), at->y()) : QString();
  if (tip.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // The cell's rectangle lets Qt hide the tip as soon as the mouse leaves that cell.
    QToolTip::showText(help->globalPos(), tip, this, cellRect(at->x(), at->y()));
  }
  return true;
}

bool SpreadGridView::moveCurrent(int col, int row) {
  // Keeps keyboard moves out of the headers. At the last column, Right is clamped back to column
  // 7, which counts as no move, so clicked is not emitted.
  col = std::clamp(col, 1, kColCount - 1);
  row = std::clamp(row, 1, std::max(1, rowCount() - 1));
  if (QPoint(col, row) == selection_) return false;
  setSelection(col, row);
  return true;
}

void SpreadGridView::mousePressEvent(QMouseEvent* event) {
  // Cleared on every press, so a press that ends early below cannot lead to a clicked signal on
  // release.
  selecting_ = false;
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QPoint> cell = cellAt(event->position().toPoint());
  // When the focus is not given up elsewhere, the click must not change the selection either.
  if (!ClickFocus::take(this)) return;
  update(cellRect(selection_.x(), selection_.y()));
  if (!cell || isFixed(cell->x(), cell->y())) return;
  // A message box raised by the focus change took the release with it.
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  setSelection(cell->x(), cell->y());
  selecting_ = true;
}

void SpreadGridView::mouseReleaseEvent(QMouseEvent* event) {
  // The release counts wherever the mouse is by then; clicked stands for the cell chosen by the
  // press.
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
  const int lastRow = rowCount() - 1;
  const bool control = event->modifiers() & Qt::ControlModifier;
  bool moved = false;
  switch (event->key()) {
    case Qt::Key_Left: moved = moveCurrent(at.x() - 1, at.y()); break;
    case Qt::Key_Right: moved = moveCurrent(at.x() + 1, at.y()); break;
    case Qt::Key_Up: moved = moveCurrent(at.x(), at.y() - 1); break;
    case Qt::Key_Down: moved = moveCurrent(at.x(), at.y() + 1); break;
    case Qt::Key_Home: moved = control ? moveCurrent(1, 1) : moveCurrent(1, at.y()); break;
    case Qt::Key_End: moved = control ? moveCurrent(kColCount - 1, lastRow) : moveCurrent(kColCount - 1, at.y()); break;
    // There is no page size: Page Up and Page Down go straight to the first and last body row.
    case Qt::Key_PageUp: moved = moveCurrent(at.x(), 1); break;
    case Qt::Key_PageDown: moved = moveCurrent(at.x(), lastRow); break;
    // Returns before the accept below, so that keys the grid does not use can go on to the parent.
    default: QWidget::keyPressEvent(event); return;
  }
  // Accepted even when nothing moved, so an arrow key at the edge does not reach the parent.
  event->accept();
  if (moved) emit clicked();
}

void SpreadGridView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The selected cell is drawn differently with and without the focus, so it is repainted here and
  // in focusOutEvent.
  update(cellRect(selection_.x(), selection_.y()));
  notifyCurrentCell();
}

void SpreadGridView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update(cellRect(selection_.x(), selection_.y()));
}
